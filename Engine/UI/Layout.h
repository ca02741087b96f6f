#pragma once

namespace Engine {

class Entity;

/// Lays out one interface tree from the top: each element's size fitter and layout group act,
/// then its children are placed and laid out in turn.
void LayOutTree(Entity& root);

}  // namespace Engine

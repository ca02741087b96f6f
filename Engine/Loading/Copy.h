#pragma once

namespace Engine {

class Entity;
class Scene;

/// Copies an entity tree into a scene under `parent`. References and wires that pointed inside the
/// original now point at the matching objects of the copy. The copy does not wake here: that is the
/// caller's step once it stands where it belongs.
Entity& CopyEntity(const Entity& original, Scene& into, Entity* parent);

}  // namespace Engine

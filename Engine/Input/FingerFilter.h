#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Input/Finger.h"

namespace Engine {

class Entity;
template <class T>
class Type;

/// Which of this frame's fingers a gesture listens to. A plain record, so a component holds it as
/// a field and data files write it:
///
///     _useRotate: {ignoreStartedOverInterface: true, requiredFingerCount: 1}
struct FingerFilter {
    /// Passes over fingers that went down on the interface, so dragging a slider turns no camera.
    bool ignoreStartedOverInterface = true;
    /// When not 0, the fingers pass only while exactly this many of them pass the other tests.
    int requiredFingerCount = 0;
    /// When not empty, only the mouse's finger passes, and only in a frame where all these
    /// buttons are held.
    std::vector<MouseButton> requiredMouseButtons;
    /// Nothing in the game selects entities, so this is kept for the owner's use and filters nothing.
    Ref<Entity> requiredSelectable;

    /// This frame's fingers that pass, in the order they went down.
    std::vector<Finger> GetFingers() const;
    void SetRequiredSelectable(Entity& entity);

    static void Describe(Type<FingerFilter>& type);
};

}  // namespace Engine

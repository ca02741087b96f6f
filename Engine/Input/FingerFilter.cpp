/*
 * Narrows the fingers Input shows for this frame to those one gesture should hear, testing each
 * finger alone first and then the number left.
 */
#include "Engine/Input/FingerFilter.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Input/Input.h"
#include "Engine/Types/Type.h"

namespace Engine {

void FingerFilter::Describe(Type<FingerFilter>& type) {
    type.Field("ignoreStartedOverInterface", &FingerFilter::ignoreStartedOverInterface)
        .Field("requiredFingerCount", &FingerFilter::requiredFingerCount)
        .Field("requiredMouseButtons", &FingerFilter::requiredMouseButtons)
        .Field("requiredSelectable", &FingerFilter::requiredSelectable);
}

std::vector<Finger> FingerFilter::GetFingers() const {
    const bool buttonsHeld = std::all_of(requiredMouseButtons.begin(), requiredMouseButtons.end(),
                                         [](MouseButton b) { return Input::GetMouseButton(b); });
    std::vector<Finger> fingers;
    for (const Finger& finger : Input::GetFingers()) {
        if (ignoreStartedOverInterface && finger.startedOverInterface) continue;
        if (!requiredMouseButtons.empty() && !(finger.mouse && buttonsHeld)) continue;
        fingers.push_back(finger);
    }
    // Counted after the other tests: with a count of 1, a finger on a slider and one on the scene
    // still let the scene's finger through, while two on the scene let none through. A negative
    // count matches no size, so nothing passes.
    if (requiredFingerCount != 0 && fingers.size() != static_cast<size_t>(requiredFingerCount))
        fingers.clear();
    return fingers;
}

void FingerFilter::SetRequiredSelectable(Entity& entity) {
    requiredSelectable = &entity;
}

}  // namespace Engine

/*
 * Keeps an outline on the entity of interest in two ways: one component polls with a ray from a
 * routine, the other waits for found and lost calls. Both remember the outline they took last and
 * switch it off before taking another.
 */
#include "QuestEngine/World/Combat/OutlineSelectors.h"

#include "Engine/Flow/Wait.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

void TargetOutlineSelector::Describe(Engine::Type<TargetOutlineSelector>& type) {
    type.Field("RateDetectSeconds", &TargetOutlineSelector::RateDetectSeconds)
        .Field("DetectRange", &TargetOutlineSelector::DetectRange)
        .Field("detectMask", &TargetOutlineSelector::detectMask)
        .Field("outline", &TargetOutlineSelector::outline);
}

Engine::Routine TargetOutlineSelector::Detect() {
    // The wait is built once, so a changed rate counts only after the routine is started again;
    // the range is read at each pass.
    const Engine::Seconds wait(RateDetectSeconds.Value());
    while (true) {
        if (outline) outline->SetEnabled(false);
        const Engine::Transform& self = GetTransform();
        const auto hit =
            Engine::Physics::Raycast(self.Position(), self.Forward(), DetectRange.Value(), detectMask);
        // A ray that meets nothing leaves `outline` on the last one, already switched off; a hit
        // on an entity without an Outline empties it.
        if (hit) {
            outline = hit->collider->GetEntity().GetComponent<Engine::Outline>();
            if (outline) outline->SetEnabled(true);
        }
        co_await wait;
    }
}

// Data may call: OnTargetFound(entity), OnTargetLost(entity).
void OutlineTargetSelector::Describe(Engine::Type<OutlineTargetSelector>& type) {
    type.Field("_currentOutline", &OutlineTargetSelector::_currentOutline)
        .Operation("OnTargetFound", &OutlineTargetSelector::OnTargetFound)
        .Operation("OnTargetLost", &OutlineTargetSelector::OnTargetLost);
}

void OutlineTargetSelector::OnTargetFound(Engine::Entity* target) {
    if (_currentOutline) _currentOutline->SetEnabled(false);
    _currentOutline = GameCore::Checked(target).GetComponent<Engine::Outline>();
    if (_currentOutline) _currentOutline->SetEnabled(true);
}

// The reference is kept, so a second loss in a row just switches the same outline off again.
void OutlineTargetSelector::OnTargetLost(Engine::Entity*) {
    if (_currentOutline) _currentOutline->SetEnabled(false);
}

}  // namespace QuestEngine

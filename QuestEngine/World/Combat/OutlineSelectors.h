#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Render/Outline.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"

namespace QuestEngine {

/// Outlines whatever lies straight ahead of its entity within `DetectRange`, looking again every
/// `RateDetectSeconds` while enabled. Disabling it leaves the outline that is on as it is.
class TargetOutlineSelector : public Engine::Component {
public:
    static void Describe(Engine::Type<TargetOutlineSelector>& type);

    void Enabled() override { _detecting = StartRoutine(Detect()); }
    void Disabled() override { StopRoutine(_detecting); }

    Engine::Outline* CurrentOutline() const { return outline.Get(); }

private:
    Engine::Routine Detect();

    GameCore::FloatReference RateDetectSeconds{1.0f};
    GameCore::FloatReference DetectRange{10.0f};
    uint32_t detectMask = 0;
    Engine::Ref<Engine::Outline> outline;
    Engine::RoutineHandle _detecting;
};

/// Outlines the target found, and takes the outline off when a target is lost.
class OutlineTargetSelector : public Engine::Component {
public:
    static void Describe(Engine::Type<OutlineTargetSelector>& type);

    /// The outline of the target found before goes off first, so that only one is ever on.
    void OnTargetFound(Engine::Entity* target);
    /// Whichever target was lost, the outline last taken goes off.
    void OnTargetLost(Engine::Entity* target);

private:
    Engine::Ref<Engine::Outline> _currentOutline;
};

}  // namespace QuestEngine

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Routine.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// Reports each change of a stat as the difference from the value seen before: negative for a loss.
class OnStatValueChnaged : public Engine::Component {
public:
    static void Describe(Engine::Type<OnStatValueChnaged>& type);

    void FirstFrame() override { StartRoutine(Follow()); }
    void Destroyed() override;
    void OnValueChanged(float value);

private:
    /// Starts from the value the stat has at the end of the first frame, once the bars loaded it.
    Engine::Routine Follow();

    Engine::Ref<StatType> _stat;
    float _currentValue = 0;
    GameCore::WiredEventFloat _onValueChanged;
    bool _listening = false;
};

}  // namespace QuestEngine

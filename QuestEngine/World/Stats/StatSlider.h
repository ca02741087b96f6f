#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// A stat's bar with "value/max" in whole numbers. Its first frame is where a scene loads the stat's
/// stored level.
class StatSlider : public Engine::Component {
public:
    static void Describe(Engine::Type<StatSlider>& type);

    void FirstFrame() override { _stat->InitializeOnEnableScene(); }
    /// Wired to the stat's value event.
    void OnValueCanged(float value);

private:
    Engine::Ref<StatType> _stat;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Label> _text;
    GameCore::WiredEventFloat _onValueCanged;
};

}  // namespace QuestEngine

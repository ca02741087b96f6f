#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "QuestEngine/World/Level/ExperienceController.h"

namespace QuestEngine {

/// The experience bar: the fraction of the current level and "experience/threshold", or "REACHED MAX
/// LEVEL". Enabling it also completes a level-up that credited experience has made due.
class ExperienceSlider : public Engine::Component {
public:
    static void Describe(Engine::Type<ExperienceSlider>& type);

    void Woken() override { _slider = GetEntity().GetComponent<Engine::Slider>(); }
    void Enabled() override;
    void Disabled() override;
    void OnExperianceChanged(float fraction);

private:
    Engine::Ref<ExperienceController> ctrl;
    Engine::Ref<Engine::Label> _experiensValues;
    Engine::Ref<Engine::Slider> _slider;
};

}  // namespace QuestEngine

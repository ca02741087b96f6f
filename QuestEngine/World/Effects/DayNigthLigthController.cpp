/*
 * Drives the sun with two endless tweens, started together and left to run without any work per
 * frame.
 */
#include "QuestEngine/World/Effects/DayNigthLigthController.h"

#include "Engine/Core/Entity.h"
#include "Engine/Render/LightTweens.h"

namespace QuestEngine {

void DayNigthLigthController::Describe(Engine::Type<DayNigthLigthController>& type) {
    type.Field("_nightColor", &DayNigthLigthController::_nightColor)
        .Field("_duration", &DayNigthLigthController::_duration);
}

void DayNigthLigthController::FirstFrame() {
    _light = GetEntity().GetComponent<Engine::Sun>();
    Engine::Sun& light = *_light;
    // Yoyo plays every second loop backwards. Both tweens share one duration and so stay in step:
    // at 60 seconds it is darkest, at 120 bright again.
    Engine::Tweens::Intensity(light, 0, _duration).SetLoops(-1, Engine::LoopType::Yoyo);
    Engine::Tweens::LightColor(light, _nightColor, _duration).SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace QuestEngine

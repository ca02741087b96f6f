#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sun.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace QuestEngine {

/// Day and night: from the first frame the sun on its entity dims to nothing and turns to the night
/// colour over the duration, then brightens back over as long again, for as long as the sun is
/// there. A whole day so lasts twice the duration.
class DayNigthLigthController : public Engine::Component {
public:
    static void Describe(Engine::Type<DayNigthLigthController>& type);

    void FirstFrame() override;

private:
    Engine::Ref<Engine::Sun> _light;
    Engine::Color _nightColor;
    float _duration = 60;  // seconds
};

}  // namespace QuestEngine

#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// Fades a graphic in (alpha 1) or out (alpha 0). The forms given a callback call it at the end;
/// those given only a time raise the component's own completion events instead.
class FadeInOut : public Engine::Component {
public:
    static void Describe(Engine::Type<FadeInOut>& type);

    void Fade_In(std::function<void()> onComplete) { Fade(1, _time, std::move(onComplete)); }
    void Fade_In(float time, std::function<void()> onComlete) { Fade(1, time, std::move(onComlete)); }
    void Fade_In(float time);
    void Fade_Out(std::function<void()> onComplete) { Fade(0, _time, std::move(onComplete)); }
    void Fade_Out(float time, std::function<void()> onComplete) { Fade(0, time, std::move(onComplete)); }
    void Fade_Out(float time);

private:
    void Fade(float alpha, float time, std::function<void()> onComplete);

    Engine::Ref<Engine::Graphic> _graphic;
    float _time = 0.5f;
    WiredEvent _onCompleteFadeIn;
    WiredEvent _onCompleteFadeOut;
};

}  // namespace GameCore

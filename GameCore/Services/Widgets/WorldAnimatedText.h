#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Tween.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace QuestEngine {

/// A number that rises `_distance` units from where its label stood and fades in over `_duration`
/// seconds (a coin count over a creature, a hit).
class WorldAnimatedText : public Engine::Component {
public:
    static void Describe(Engine::Type<WorldAnimatedText>& type);

    void Show(int count);
    void Show(float count);
    void Show(std::string value);

    void Woken() override;
    /// Ends the rise at once; its completion still tells `_onCompleted`.
    void Disabled() override;

private:
    std::string _format = "{0}";
    Engine::Ref<Engine::Label> _text;
    float _distance = 2;
    float _duration = 0.5f;
    GameCore::WiredEvent _onCompleted;
    Engine::Vector3 _startPosition{0};
    Engine::TweenHandle _tween;
};

}  // namespace QuestEngine

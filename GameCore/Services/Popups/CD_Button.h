#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/References.h"

namespace QuestEngine {

/// A button that rests after each press: it cannot be pressed for `cdTime` seconds, while an image
/// over it fills from empty to full.
class CD_Button : public Engine::Component {
public:
    static void Describe(Engine::Type<CD_Button>& type);

    void Woken() override;
    /// Ignored while resting.
    void StartCD();

private:
    void EndCD();

    Engine::Ref<Engine::Selectable> selectable;
    Engine::Ref<Engine::UIImage> fill;
    GameCore::FloatReference cdTime{1.0f};
    GameCore::WiredEvent OnStartCD;
    GameCore::WiredEvent OnEndCD;
    bool started = false;
};

}  // namespace QuestEngine

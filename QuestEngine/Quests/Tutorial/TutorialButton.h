#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/PointerEvents.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace QuestEngine {

/// Put by a tutorial step on the button it caught: a click on the button also raises `onClick`.
class TutorialButton : public Engine::Component, public Engine::IPointerClick {
public:
    static void Describe(Engine::Type<TutorialButton>& type);

    Engine::Callback<>::HandlerId AddListener(Engine::Object* owner, std::function<void()> callback) {
        return onClick.AddListener(owner, std::move(callback));
    }
    void RemoveListener(Engine::Callback<>::HandlerId callback) { onClick.RemoveListener(callback); }
    /// Takes this component off its button at the end of the frame.
    void Delete();

    void PointerClick(Engine::PointerEventData&) override { onClick.Invoke(); }

private:
    GameCore::WiredEvent onClick;
};

}  // namespace QuestEngine

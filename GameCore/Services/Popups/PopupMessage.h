#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"

namespace GameCore {

/// Puts a message into the label of its own entity, such as a popup's text.
class PopupMessage : public Engine::Component {
public:
    static void Describe(Engine::Type<PopupMessage>& type);

    void Woken() override;
    void ShowMessage(std::string message);

private:
    Engine::Ref<Engine::Label> _text;
};

}  // namespace GameCore

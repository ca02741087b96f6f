#pragma once
#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/UI/InputField.h"
#include "Engine/Values/Color.h"

namespace QuestEngine {

/// A name is valid when it holds at least one ASCII letter anywhere.
bool IsValidName(const std::string& name);
/// Shows the confirm button for a valid name that is not empty, and the field's text in white when
/// the name is valid, else in the colour of an invalid name.
void ShowNameCheck(const std::string& name, Engine::InputField& field, Engine::Entity& done,
                   Engine::Color invalid);

}  // namespace QuestEngine

/*
 * Turns colour text into a reference's value, written to the linked variable or the constant.
 */
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore {

void ColorReference::Parse(const std::string& htmlString) {
    Engine::Color color = Engine::Color::Clear;
    if (!Engine::ParseHtmlColor(htmlString, color)) color = Engine::Color::Clear;
    SetValue(color);
}

}  // namespace GameCore

/*
 * Gives the two genders their names for data and lets a text set the gender variable. A text is
 * tried first as the number 0 or 1, then as the word MALE, and whatever is left ends as FEMALE.
 */
#include "QuestEngine/World/Records/Gender.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Engine/Data/Enums.h"

namespace QuestEngine {
namespace {

bool SameText(const std::string& a, const std::string& b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    // Taking both ends makes texts of different length unequal, so "MAL" does not match "MALE".
    // The casts are needed because toupper is undefined for a negative char.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

void GenderVariable::RegisterEnums() {
    Engine::Enums::Add<Gender>("QuestEngine.Gender", {{"FEMALE", Gender::FEMALE}, {"MALE", Gender::MALE}});
}

void GenderVariable::Describe(Engine::Type<GenderVariable>& type) {
    using Self = GenderVariable;
    type.Base<GameCore::SavableVariable<Gender>>()
        .Field("_ignoreCase", &Self::_ignoreCase)
        .Field("onValueChanged", &Self::onValueChanged)
        .Operation("SetValue", static_cast<void (Self::*)(Self*)>(&Self::SetValue))
        .Operation("SetValue", static_cast<void (Self::*)(std::string)>(&Self::SetValue));
}

void GenderVariable::SetValue(std::string text) {
    Gender parsed = Gender::FEMALE;
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "1" gives MALE, while "1x" and "2" go on to the word
    // test and end as FEMALE.
    if (error == std::errc() && end == text.data() + text.size() && (number == 0 || number == 1)) {
        parsed = static_cast<Gender>(number);
    } else if (SameText(text, "MALE", _ignoreCase)) {
        parsed = Gender::MALE;
    }
    _value = parsed;
}

}  // namespace QuestEngine

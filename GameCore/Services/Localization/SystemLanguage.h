#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace GameCore {

/// The languages a device can be set to, written by name in data files, in the stored setting and
/// in the first line of the translations table.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

namespace Languages {
void Register();
/// The language of exactly that name (case included), or none.
std::optional<SystemLanguage> Parse(std::string_view name);
std::string Name(SystemLanguage language);
/// The device's language.
SystemLanguage System();
}  // namespace Languages

}  // namespace GameCore

/*
 * Ties the language enum to its text names through the engine's enum registry. Register fills the
 * registry with pairs of name and value; Parse and Name then translate in the two directions,
 * finding the enum by its typeid. System sends the engine's name for the device language through
 * Parse. No table is kept here, so Register has to run before the others are used.
 */
#include "GameCore/Services/Localization/SystemLanguage.h"

#include "Engine/App/Locale.h"
#include "Engine/Data/Enums.h"

namespace GameCore::Languages {

void Register() {
    using L = SystemLanguage;
    // Names are spelled exactly like their enumerators. A language added to the enum needs a pair
    // here too, or Parse has nothing to match it with. Renaming an entry makes data files and
    // stored settings that hold the old name stop parsing.
    Engine::Enums::Add<SystemLanguage>("GameCore.SystemLanguage",
                                       {{"Afrikaans", L::Afrikaans},
                                        {"Arabic", L::Arabic},
                                        {"Basque", L::Basque},
                                        {"Belarusian", L::Belarusian},
                                        {"Bulgarian", L::Bulgarian},
                                        {"Catalan", L::Catalan},
                                        {"Chinese", L::Chinese},
                                        {"Czech", L::Czech},
                                        {"Danish", L::Danish},
                                        {"Dutch", L::Dutch},
                                        {"English", L::English},
                                        {"Estonian", L::Estonian},
                                        {"Faroese", L::Faroese},
                                        {"Finnish", L::Finnish},
                                        {"French", L::French},
                                        {"German", L::German},
                                        {"Greek", L::Greek},
                                        {"Hebrew", L::Hebrew},
                                        {"Hungarian", L::Hungarian},
                                        {"Icelandic", L::Icelandic},
                                        {"Indonesian", L::Indonesian},
                                        {"Italian", L::Italian},
                                        {"Japanese", L::Japanese},
                                        {"Korean", L::Korean},
                                        {"Latvian", L::Latvian},
                                        {"Lithuanian", L::Lithuanian},
                                        {"Norwegian", L::Norwegian},
                                        {"Polish", L::Polish},
                                        {"Portuguese", L::Portuguese},
                                        {"Romanian", L::Romanian},
                                        {"Russian", L::Russian},
                                        {"SerboCroatian", L::SerboCroatian},
                                        {"Slovak", L::Slovak},
                                        {"Slovenian", L::Slovenian},
                                        {"Spanish", L::Spanish},
                                        {"Swedish", L::Swedish},
                                        {"Thai", L::Thai},
                                        {"Turkish", L::Turkish},
                                        {"Ukrainian", L::Ukrainian},
                                        {"Vietnamese", L::Vietnamese},
                                        {"ChineseSimplified", L::ChineseSimplified},
                                        {"ChineseTraditional", L::ChineseTraditional},
                                        {"Unknown", L::Unknown}});
}

std::optional<SystemLanguage> Parse(std::string_view name) {
    int64_t value = 0;
    // An unregistered name gives nullopt, which differs from the registered name "Unknown": that
    // one parses to SystemLanguage::Unknown.
    if (!Engine::Enums::Parse(typeid(SystemLanguage), name, value, nullptr)) return std::nullopt;
    // The registry deals in int64_t, so the value is cast back: "Arabic" arrives as 1, because the
    // enumerators count up from Afrikaans at 0.
    return static_cast<SystemLanguage>(value);
}

std::string Name(SystemLanguage language) {
    return Engine::Enums::Text(typeid(SystemLanguage), static_cast<int64_t>(language));
}

SystemLanguage System() {
    // The qualified call is the engine's function, not the enum of the same name. A device
    // language without a registered name becomes Unknown, so callers need not handle an empty
    // optional.
    return Parse(Engine::SystemLanguage()).value_or(SystemLanguage::Unknown);
}

}  // namespace GameCore::Languages

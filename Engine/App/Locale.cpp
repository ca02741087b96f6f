/*
 * Turns the POSIX locale variables into a language name and a country code. Both public functions
 * read the environment afresh on each call through one helper, then take their own part of the
 * text: the leading letters for the language, the two characters after the underscore for the
 * country. With only LANG=pt_BR.UTF-8 set, they give "Portuguese" and "BR".
 */
#include "Engine/App/Locale.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>

namespace Engine {
namespace {

// The first locale variable that holds a real locale: "ru_RU.UTF-8", "de_DE@euro", "pt_BR".
std::string LocaleText() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view text(value);
        // A plain C locale ends the search instead of passing to the next variable: LC_ALL=C with
        // LANG=de_DE gives an empty text, and so English and US.
        if (text == "C" || text == "POSIX" || text.starts_with("C.")) return {};
        return std::string(text);
    }
    return {};
}

// ISO 639-1 code to the language's name.
const std::map<std::string, std::string, std::less<>>& LanguageNames() {
    static const std::map<std::string, std::string, std::less<>> names{
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},        {"hu", "Hungarian"},     {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},     {"lt", "Lithuanian"},
        {"lv", "Latvian"},       {"nb", "Norwegian"},     {"nl", "Dutch"},      {"nn", "Norwegian"},
        {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"},
    };
    return names;
}

}  // namespace

std::string SystemLanguage() {
    const std::string locale = LocaleText();
    std::string code;
    for (char c : locale) {
        // Stops at the first character that is not a letter, so "de_DE@euro" gives "de". An empty
        // locale gives an empty code, which the table does not hold.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = LanguageNames().find(code);
    if (it == LanguageNames().end()) return "English";
    // The table's "Chinese" only marks the code as known; the name returned is chosen here by
    // region.
    if (code == "zh") {
        // Traditional characters in Taiwan and Hong Kong, simplified elsewhere.
        const bool traditional =
            locale.find("_TW") != std::string::npos || locale.find("_HK") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    return it->second;
}

std::string CountryCode() {
    const std::string locale = LocaleText();
    const size_t underscore = locale.find('_');
    // Two characters must follow the underscore: in "en_U" it stands at 2, and 2 + 3 exceeds the
    // size of 4, so the answer is US.
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return "US";
    std::string country = locale.substr(underscore + 1, 2);
    for (char& c : country) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "US";
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return country;
}

}  // namespace Engine

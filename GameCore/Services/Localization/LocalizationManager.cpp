/*
 * Looks up texts by key in the current language and fills its tables from tab-separated text. The
 * lists keys and translations are the stored form; Keys and Translations turn them into maps on
 * first use and keep those. A lookup goes from the key to an index and from there to an item in
 * the language's list, and a miss gives the undefined text instead of an error. The chosen
 * language lives in the engine's settings, not in this object.
 */
#include "GameCore/Services/Localization/LocalizationManager.h"

#include <set>
#include <stdexcept>

#include "Engine/Loading/Template.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {
namespace {

constexpr std::string_view languageKey = "Language";

// The result is a view into the argument, so the text behind it must outlive it. Text made of
// white space alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Empty parts are kept: a tab on either side of nothing still makes a cell. Even an empty text
// gives one empty part, so callers may read the first part without a check.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string LineBreaks(std::string text) {
    // The search goes on behind the newline just put in, so "a<br><br>b" ends up with two line
    // breaks.
    for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
        text.replace(at, 4, "\n");
    return text;
}

}  // namespace

void LocalizationKey::Describe(Engine::Type<LocalizationKey>& type) {
    type.Field("key", &LocalizationKey::key).Field("index", &LocalizationKey::index);
}

void LanguageItems::Describe(Engine::Type<LanguageItems>& type) {
    type.Field("Lang", &LanguageItems::Lang).Field("Items", &LanguageItems::Items);
}

void LocalizationManager::Describe(Engine::Type<LocalizationManager>& type) {
    SingletonData::Describe(type);
    type.Field("Languges", &LocalizationManager::Languges)
        .Field("keys", &LocalizationManager::keys)
        .Field("translations", &LocalizationManager::translations)
        .Field("TranslationPathFolder", &LocalizationManager::TranslationPathFolder)
        .Field("TranslationsFilename", &LocalizationManager::TranslationsFilename)
        .Operation("SetLanguage", &LocalizationManager::SetLanguage)
        .Operation("ResetDefault", &LocalizationManager::ResetDefault)
        .Operation("ParseTranslations", &LocalizationManager::ParseTranslations)
        .Operation("Localize", &LocalizationManager::Localize)
        .Property("currentLanguage", &LocalizationManager::currentLanguage,
                  &LocalizationManager::SetcurrentLanguage)
        .Property("undefinedTranslation", &LocalizationManager::undefinedTranslation);
}

LocalizationManager::LocalizationManager()
    : UndefinedTranslations{{SystemLanguage::English, "Undefined Translations!!!"},
                            {SystemLanguage::Russian, "Перевод не найден"}} {}

// The stored setting comes first, then the device's language if there are texts for it, then
// English. A stored name that does not parse is passed over like a missing one. The fallback is
// not saved, so it is worked out again on each call until a language is set.
SystemLanguage LocalizationManager::currentLanguage() {
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    if (settings.HasKey(languageKey)) {
        if (auto stored = Languages::Parse(settings.GetString(languageKey))) return *stored;
    }
    const SystemLanguage device = Languages::System();
    return HasTexts(device) ? device : SystemLanguage::English;
}

void LocalizationManager::SetcurrentLanguage(SystemLanguage language) {
    Engine::Runtime::Current().GetSettings().SetString(languageKey, Languages::Name(language));
}

// The setting is written before the event is raised, so a listener that calls Localize already
// gets the new language.
void LocalizationManager::SetLanguage(SystemLanguage language) {
    SetcurrentLanguage(language);
    if (!OnLanguageChanged.Empty()) OnLanguageChanged.Invoke();
}

std::string LocalizationManager::undefinedTranslation() {
    // A language without a wording of its own gets the English one.
    auto found = UndefinedTranslations.find(currentLanguage());
    return found != UndefinedTranslations.end() ? found->second : "Undefined Translations!!!";
}

// Asks only whether the language has a list; an empty list counts too.
bool LocalizationManager::HasTexts(SystemLanguage language) {
    return Translations().contains(language);
}

std::string LocalizationManager::Localize(const std::string& str, bool debug) {
    if (debug) Engine::Log::Info(Engine::Format("str = {0}", str), Path());
    if (str.empty()) return undefinedTranslation();
    auto texts = Translations().find(currentLanguage());
    if (debug) {
        DebugStringExtensions::Log(texts != Translations().end() ? &texts->second : nullptr, true);
    }
    if (texts == Translations().end()) return undefinedTranslation();
    auto index = Keys().find(str);
    if (index == Keys().end()) return undefinedTranslation();
    if (debug) Engine::Log::Info(Engine::Format("indexOfTranslation = {0}", index->second), Path());
    const std::vector<std::string>& items = texts->second;
    // The index comes from data and the lists may differ in length, so both ends are checked
    // before the access.
    if (index->second < 0 || static_cast<size_t>(index->second) >= items.size())
        return undefinedTranslation();
    const std::string& text = items[static_cast<size_t>(index->second)];
    if (debug) Engine::Log::Info(Engine::Format("translations[indexOfTranslation] = {0}", text), Path());
    // An empty item means that the key is known but has no text in this language.
    return text.empty() ? undefinedTranslation() : text;
}

// The map is stored only once it is complete. A key found twice throws before that, so the next
// call builds it again and throws again.
const std::unordered_map<std::string, int>& LocalizationManager::Keys() {
    if (!_keys) {
        auto built = std::make_unique<std::unordered_map<std::string, int>>();
        for (const LocalizationKey& entry : keys) {
            if (!built->emplace(entry.key, entry.index).second)
                throw std::runtime_error("the translations hold the key '" + entry.key + "' twice");
        }
        _keys = std::move(built);
    }
    return *_keys;
}

const std::map<SystemLanguage, std::vector<std::string>>& LocalizationManager::Translations() {
    if (!_translations) {
        auto built = std::make_unique<std::map<SystemLanguage, std::vector<std::string>>>();
        // emplace keeps the first list of a language and passes over a later one, whereas a
        // repeated key throws.
        for (const LanguageItems& language : translations)
            built->emplace(language.Lang, language.Items);
        _translations = std::move(built);
    }
    return *_translations;
}

void LocalizationManager::ParseTranslations() {
    auto& table = Engine::Runtime::Current().Assets().Load<Engine::TextAsset>("translations");
    ParseCSV(table.Text(), "translations");
}

// The first line names the languages from its second cell on; each later line holds a key and then
// its texts in the same order. Faults in the table are thrown as std::runtime_error, while an
// empty text is only logged and leaves the tables as they were.
void LocalizationManager::ParseCSV(const std::string& text, std::string_view file) {
    if (text.empty()) {
        Engine::Log::Error(Engine::Format("file {0} is empty", file), Path());
        return;
    }
    const std::vector<std::string> lines = Split(text, '\n');
    // Lines are counted from 0 here and shown from 1, so fault(0, ...) points at the header.
    auto fault = [&](size_t line, const std::string& what) {
        return std::runtime_error(Engine::Format("{0}:{1}: {2}", file, line + 1, what));
    };

    std::vector<SystemLanguage> languages;
    // The first header cell must hold some text. Trim would take a leading tab away, and the first
    // language would then slide into the cell that the loop skips.
    const std::vector<std::string> header = Split(Trim(lines[0]), '\t');
    for (size_t cell = 1; cell < header.size(); ++cell) {
        const auto language = Languages::Parse(header[cell]);
        if (!language) throw fault(0, "'" + header[cell] + "' is no language");
        if (std::find(languages.begin(), languages.end(), *language) != languages.end())
            throw fault(0, "the language " + header[cell] + " has two columns");
        languages.push_back(*language);
    }

    // Every language gets a text for every key, so each key's index finds its own texts; a cell
    // left out stays empty and reads as undefined.
    std::vector<LocalizationKey> newKeys;
    std::vector<LanguageItems> newTranslations;
    for (SystemLanguage language : languages)
        newTranslations.push_back({language, {}});
    std::map<std::string, size_t, std::less<>> firstLine;
    for (size_t i = 1; i < lines.size(); ++i) {
        // Trim also removes the \r of Windows line ends and any tabs at the end, so texts missing
        // there simply make fewer cells.
        const std::string_view line = Trim(lines[i]);
        if (line.empty()) continue;
        const std::vector<std::string> cells = Split(line, '\t');
        // Split gives at least one cell, so the subtraction cannot wrap below zero. Too few texts
        // are accepted, too many are not.
        if (cells.size() - 1 > languages.size())
            throw fault(i, Engine::Format("{0} texts for {1} languages", cells.size() - 1, languages.size()));
        const auto [seen, added] = firstLine.emplace(cells[0], i);
        if (!added)
            throw fault(i,
                        Engine::Format("the key '{0}' is on line {1} already", cells[0], seen->second + 1));
        // The index counts the keys so far, not the lines, so blank lines leave no gap. A key on
        // the first line after the header gets 0, and one that follows a blank line after it gets
        // 1, matching its place in each Items list.
        newKeys.push_back({cells[0], static_cast<int>(newKeys.size())});
        // With three languages and a line of a key and one text, the first list gets the text and
        // the other two get empty strings.
        for (size_t j = 0; j < languages.size(); ++j)
            newTranslations[j].Items.push_back(j + 1 < cells.size() ? LineBreaks(cells[j + 1])
                                                                    : std::string());
    }
    // Reached only when no line was at fault, so a table that throws leaves these three lists
    // untouched.
    Languges = std::move(languages);
    keys = std::move(newKeys);
    translations = std::move(newTranslations);
}

namespace LocalizatorExtention {
std::string localized(const std::string& str, bool debug) {
    return LocalizationManager::instance().Localize(str, debug);
}
}  // namespace LocalizatorExtention

}  // namespace GameCore

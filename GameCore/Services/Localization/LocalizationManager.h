#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Singletons/SingletonData.h"
#include "GameCore/Foundation/Variables/IResetable.h"
#include "GameCore/Services/Localization/SystemLanguage.h"

namespace GameCore {

/// A key of the table and the place of its texts in every language's list.
struct LocalizationKey {
    static void Describe(Engine::Type<LocalizationKey>& type);
    bool operator==(const LocalizationKey&) const = default;
    std::string key;
    int index = 0;
};

/// One language's texts, one per key, in key order; an empty text is a cell the table left out.
struct LanguageItems {
    static void Describe(Engine::Type<LanguageItems>& type);
    bool operator==(const LanguageItems&) const = default;
    SystemLanguage Lang = SystemLanguage::English;
    std::vector<std::string> Items;
};

/// The interface's texts in every language, imported while authoring from the tab-separated table
/// Resources/translations.tsv (`alpaca-author run '$Data/LocalizationManager' ParseTranslations`) and
/// kept in this asset. The language is the stored setting "Language", else the device's.
class LocalizationManager : public SingletonData<LocalizationManager>, public IResetable {
public:
    static void Describe(Engine::Type<LocalizationManager>& type);

    LocalizationManager();

    void ResetDefault() override {}

    /// The stored choice; with none stored (or a name that is no language), the device's language
    /// when the table has texts for it, else English.
    SystemLanguage currentLanguage();
    /// Stores the name under "Language" without flushing.
    void SetcurrentLanguage(SystemLanguage language);
    /// Stores the language and tells OnLanguageChanged.
    void SetLanguage(SystemLanguage language);

    /// The key's text in the current language, or the undefined text: for an empty or unknown key,
    /// a language the table lacks (there is no falling back to another) or a cell the table left
    /// out. With `debug` each step is logged.
    std::string Localize(const std::string& str, bool debug = false);
    /// The undefined text of the current language.
    std::string undefinedTranslation();

    /// Imports the text asset "translations".
    void ParseTranslations();
    /// Imports a table: a first line naming the languages after one cell, then a key and its
    /// texts per line, cells apart by tabs, "<br>" for a line break. Blank lines are passed over.
    /// A repeated key, a name that is no language or a cell too many throws std::runtime_error
    /// with the line's number and leaves the table as it was; an empty text logs and does nothing.
    void ParseCSV(const std::string& text, std::string_view file = "translations");

    const std::unordered_map<std::string, int>& Keys();
    const std::map<SystemLanguage, std::vector<std::string>>& Translations();

    const std::vector<SystemLanguage>& Languages() const { return Languges; }
    const std::vector<LocalizationKey>& KeyList() const { return keys; }
    const std::vector<LanguageItems>& TranslationList() const { return translations; }

    /// Told after SetLanguage.
    Engine::Callback<> OnLanguageChanged;

private:
    bool HasTexts(SystemLanguage language);

    std::vector<SystemLanguage> Languges;
    std::vector<LocalizationKey> keys;
    std::vector<LanguageItems> translations;
    std::string TranslationPathFolder;
    std::string TranslationsFilename;

    // Built on the first lookup of a run; a later import in the same run does not rebuild them.
    std::unique_ptr<std::unordered_map<std::string, int>> _keys;
    std::unique_ptr<std::map<SystemLanguage, std::vector<std::string>>> _translations;
    std::map<SystemLanguage, std::string> UndefinedTranslations;
};

/// Localizes any text through the one LocalizationManager.
namespace LocalizatorExtention {
std::string localized(const std::string& str, bool debug = false);
}

}  // namespace GameCore

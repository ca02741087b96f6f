#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "QuestEngine/World/Records/Gender.h"

namespace QuestEngine {

class SkinData;

/// One animal the player owns, the player's own or one of the herd: shared by its container and the
/// animal's components. Stored as compact JSON with the members in declaration order.
class AnimalData {
public:
    static void Describe(Engine::Type<AnimalData>& type);

    AnimalData() = default;
    explicit AnimalData(std::string name) : Name(std::move(name)) {}
    /// So that a quoted name is not taken for the young flag.
    explicit AnimalData(const char* name) : AnimalData(std::string(name)) {}
    /// A random gender, named from the given names of that gender.
    explicit AnimalData(bool isChild);
    AnimalData(QuestEngine::Gender gender, bool isChild);
    AnimalData(std::string name, QuestEngine::Gender gender, bool isChild)
        : Name(std::move(name)), IsChild(isChild), Gender(gender) {}

    /// A tamed record wearing `skin`, which is also its one bought skin.
    static std::shared_ptr<AnimalData> Tame(std::string name, QuestEngine::Gender gender, SkinData* skin,
                                            bool isChild);
    /// The record the text holds; none for the empty text and for null. Throws Engine::JsonError for a
    /// text that is not a record.
    static std::shared_ptr<AnimalData> FromJson(const std::string& json);
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
    // Name and CurrentSkin as data reads them, null as the empty text.
    std::string NameText() const { return Name.value_or(""); }
    std::string CurrentSkinText() const { return CurrentSkin.value_or(""); }

    /// Wears the skin and adds its name to the bought ones (again, if it is there already).
    void BoughtSkin(SkinData* skin);

    /// Null in JSON until named.
    std::optional<std::string> Name;
    bool IsTamed = false;
    bool IsChild = false;
    QuestEngine::Gender Gender = QuestEngine::Gender::MALE;
    std::optional<std::string> CurrentSkin = std::string("Default");
    std::vector<std::string> BoughtSkins;
};

/// The record's JSON text, as debug lines show a record.
std::string PayloadText(const std::shared_ptr<AnimalData>& data);

using WiredEventAllyData = Engine::WiredEvent<std::shared_ptr<AnimalData>>;
using GameEventAllyData = GameCore::TypedGameEvent<std::shared_ptr<AnimalData>>;
using GameEventListenerAllyData = GameCore::TypedGameEventListener<std::shared_ptr<AnimalData>>;

}  // namespace QuestEngine

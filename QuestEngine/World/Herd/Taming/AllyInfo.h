#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Records/AnimalData.h"

namespace QuestEngine {

/// The herd: its records in taming order, stored as a JSON array under "TamedAllies", and the grown
/// and young counts, which store themselves under their own names. Slots open by player level: entry
/// i of an unlock list is the level that opens slot i + 1.
class AllyInfo : public Engine::Asset {
public:
    static void Describe(Engine::Type<AllyInfo>& type);

    int AllyCount() const { return _allyCount->Value(); }
    int ChildCount() const { return _childCount->Value(); }
    int MaxCountAllies() const { return static_cast<int>(_unlockAllayLevells.size()); }
    int MaxCountChilds() const { return static_cast<int>(_unlockChildLevells.size()); }
    const std::vector<std::shared_ptr<AnimalData>>& TamedAllies() const { return _tameAllies; }

    /// Whether one more grown member fits; with `sendEvents` a refusal says why.
    bool CanGetAlly(bool sendEvents);
    bool CanGetChild(bool sendEnvents);

    /// Appends the record, counts it as grown or young, and stores the list, so that the stored
    /// count never runs ahead of the stored records.
    void AddAlly(std::shared_ptr<AnimalData> ally);
    /// A new grown record with a drawn gender and name.
    void AddAlly();
    /// A new young record with a drawn gender and name.
    void AddChild();
    void AddAllyCount();
    void AddChildCount();
    /// Only the counts: the list stays as it is.
    void RemoveAllyCount();
    void RemoveChildCount();
    /// Takes a dead member's record out of the list and stores the list; nothing for a record the
    /// herd does not hold.
    void RemoveAlly(const std::shared_ptr<AnimalData>& ally);

    /// Reads the stored list ("[]" when none is stored). A damaged text is reported and the list
    /// held stays.
    void Load();
    /// Writes the list to the settings, which flush it with their next write to disk.
    void Save();

private:
    static constexpr const char* storageKey = "TamedAllies";

    bool CanGet(int count, const std::vector<int>& unlockLevels, bool sendEvents,
                GameCore::WiredEventInt& cantAdd, GameCore::WiredEvent& meetToLimit);

    Engine::Ref<GameCore::IntVariable> _playerLevel;
    Engine::Ref<GameCore::IntVariable> _allyCount;
    Engine::Ref<GameCore::IntVariable> _childCount;
    std::vector<int> _unlockAllayLevells;
    std::vector<int> _unlockChildLevells;
    GameCore::WiredEventInt _onCantAddAlly;
    GameCore::WiredEventInt _onCantAddChild;
    GameCore::WiredEvent _onAllyCountMeetToLimit;
    GameCore::WiredEvent _onChildCountMeetToLimit;
    GameCore::WiredEvent _onAllyAdded;
    GameCore::WiredEvent _onChildAdded;
    std::vector<std::shared_ptr<AnimalData>> _tameAllies;
};

}  // namespace QuestEngine

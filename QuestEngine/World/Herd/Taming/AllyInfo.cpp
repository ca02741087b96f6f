/*
 * Decides whether the herd has room, and keeps its records and its two counts. New members go
 * through AddAlly(record), which appends, counts and then saves; the overloads without a record
 * only build one first. The counts are variables apart from the list, so taking a member out needs
 * both RemoveAlly for the record and the matching count removal. Load replaces the list and leaves
 * the counts alone.
 */
#include "QuestEngine/World/Herd/Taming/AllyInfo.h"

#include <algorithm>
#include <string>

#include "Engine/Json/Json.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// What data may call:
//   CanGetAlly(send), CanGetChild(send)    whether one more member fits
//   AddAlly(record), AddAlly(), AddChild() count a member and store the list
//   AddAllyCount(), AddChildCount()        count only, with the added events
//   RemoveAllyCount(), RemoveChildCount()  uncount only
//   RemoveAlly(record)                     a dead member leaves the list
//   Load(), Save()
// and read AllyCount, ChildCount, MaxCountAllies, MaxCountChilds, TamedAllies.

void AllyInfo::Describe(Engine::Type<AllyInfo>& type) {
    using Self = AllyInfo;
    type.Field("_playerLevel", &Self::_playerLevel)
        .Field("_allyCount", &Self::_allyCount)
        .Field("_childCount", &Self::_childCount)
        .Field("_unlockAllayLevells", &Self::_unlockAllayLevells)
        .Field("_unlockChildLevells", &Self::_unlockChildLevells)
        .Field("_onCantAddAlly", &Self::_onCantAddAlly)
        .Field("_onCantAddChild", &Self::_onCantAddChild)
        .Field("_onAllyCountMeetToLimit", &Self::_onAllyCountMeetToLimit)
        .Field("_onChildCountMeetToLimit", &Self::_onChildCountMeetToLimit)
        .Field("_onAllyAdded", &Self::_onAllyAdded)
        .Field("_onChildAdded", &Self::_onChildAdded)
        .Operation("CanGetAlly", &Self::CanGetAlly)
        .Operation("CanGetChild", &Self::CanGetChild)
        .Operation("AddAlly", static_cast<void (Self::*)(std::shared_ptr<AnimalData>)>(&Self::AddAlly))
        .Operation("AddAlly", static_cast<void (Self::*)()>(&Self::AddAlly))
        .Operation("AddChild", &Self::AddChild)
        .Operation("AddAllyCount", &Self::AddAllyCount)
        .Operation("AddChildCount", &Self::AddChildCount)
        .Operation("RemoveAllyCount", &Self::RemoveAllyCount)
        .Operation("RemoveChildCount", &Self::RemoveChildCount)
        .Operation("RemoveAlly", &Self::RemoveAlly)
        .Operation("Load", &Self::Load)
        .Operation("Save", &Self::Save)
        .Property("AllyCount", &Self::AllyCount)
        .Property("ChildCount", &Self::ChildCount)
        .Property("MaxCountAllies", &Self::MaxCountAllies)
        .Property("MaxCountChilds", &Self::MaxCountChilds)
        .Property("TamedAllies", &Self::TamedAllies);
}

bool AllyInfo::CanGetAlly(bool sendEvents) {
    return CanGet(AllyCount(), _unlockAllayLevells, sendEvents, _onCantAddAlly, _onAllyCountMeetToLimit);
}

bool AllyInfo::CanGetChild(bool sendEnvents) {
    return CanGet(ChildCount(), _unlockChildLevells, sendEnvents, _onCantAddChild, _onChildCountMeetToLimit);
}

// A count below zero (an edited save) asks for the first slot's level.
bool AllyInfo::CanGet(int count, const std::vector<int>& unlockLevels, bool sendEvents,
                      GameCore::WiredEventInt& cantAdd, GameCore::WiredEvent& meetToLimit) {
    // With unlock levels {1, 5, 10} and one member held, the next slot needs level 5: a player at
    // level 4 is refused and cantAdd carries 5, while level 5 is accepted. With three members held
    // the limit branch below answers instead. The size is cast to int to keep the comparison
    // signed; as unsigned, a negative count would look huge and land in that branch.
    if (count < static_cast<int>(unlockLevels.size())) {
        const int needLevel = unlockLevels[static_cast<size_t>(std::max(count, 0))];
        if (_playerLevel->Value() >= needLevel) return true;
        if (sendEvents) cantAdd.Invoke(needLevel);
        return false;
    }
    // No slot is left to unlock, so this event carries no level.
    if (sendEvents) meetToLimit.Invoke();
    return false;
}

void AllyInfo::AddAlly(std::shared_ptr<AnimalData> ally) {
    // Read before std::move empties `ally`. The check stands ahead of the append because Save
    // dereferences each entry of the list.
    const bool young = GameCore::Checked(ally.get()).IsChild;
    _tameAllies.push_back(std::move(ally));
    if (young) {
        AddChildCount();
    } else {
        AddAllyCount();
    }
    Save();
}

void AllyInfo::AddAlly() {
    // Passing false makes a grown record, so the call ends in AddAllyCount; AddChild passes true
    // and ends in AddChildCount.
    AddAlly(std::make_shared<AnimalData>(false));
}

void AllyInfo::AddChild() {
    AddAlly(std::make_shared<AnimalData>(true));
}

// Tests no limit: callers ask CanGetAlly first, as AllyController::TryMakeTame does. The value is
// set before the event, so listeners that read AllyCount get the new number.
void AllyInfo::AddAllyCount() {
    _allyCount->SetValue(GameCore::IntegerMath::Add(_allyCount->Value(), 1));
    _onAllyAdded.Invoke();
}

void AllyInfo::AddChildCount() {
    _childCount->SetValue(GameCore::IntegerMath::Add(_childCount->Value(), 1));
    _onChildAdded.Invoke();
}

// Unlike adding, removing raises no event of this class.
void AllyInfo::RemoveAllyCount() {
    _allyCount->SetValue(GameCore::IntegerMath::Subtract(_allyCount->Value(), 1));
}

void AllyInfo::RemoveChildCount() {
    _childCount->SetValue(GameCore::IntegerMath::Subtract(_childCount->Value(), 1));
}

void AllyInfo::RemoveAlly(const std::shared_ptr<AnimalData>& ally) {
    // Compares shared pointers, so the very same record object is needed and an equal copy is not
    // found. Load creates new objects, so a record obtained before a Load no longer matches
    // afterwards.
    auto found = std::find(_tameAllies.begin(), _tameAllies.end(), ally);
    if (!ally || found == _tameAllies.end()) return;
    _tameAllies.erase(found);
    Save();
}

void AllyInfo::Load() {
    const std::string stored = Engine::Runtime::Current().GetSettings().GetString(storageKey, "[]");
    // Filled apart from _tameAllies and moved in at the end: if the third of five items fails, the
    // two already read are dropped and the herd held stays whole.
    std::vector<std::shared_ptr<AnimalData>> records;
    try {
        const Engine::Json list = Engine::Json::Parse(stored);
        // Valid JSON of the wrong shape is thrown as a JsonError too, so it takes the same path as
        // text that cannot be parsed.
        if (!list.IsArray()) throw Engine::JsonError("the herd is a JSON array of records");
        for (const Engine::Json& item : list.Items()) {
            // FromJson takes text, so each parsed item is written back to text first.
            std::shared_ptr<AnimalData> record = AnimalData::FromJson(item.Dump());
            if (!record) throw Engine::JsonError("each of the herd's items is a record");
            records.push_back(std::move(record));
        }
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error(std::string("the stored herd is damaged and was not read: ") + error.what(),
                           Path());
        return;
    }
    // Replaces rather than appends, so loading twice does not double the herd.
    _tameAllies = std::move(records);
}

void AllyInfo::Save() {
    std::string list = "[";
    for (const std::shared_ptr<AnimalData>& record : _tameAllies) {
        // A length above 1 means that a record already follows the bracket. Records A and B give
        // "[A,B]", and an empty herd gives "[]", the same text Load falls back to.
        if (list.size() > 1) list += ',';
        list += record->ToJson();
    }
    Engine::Runtime::Current().GetSettings().SetString(storageKey, list + "]");
}

}  // namespace QuestEngine

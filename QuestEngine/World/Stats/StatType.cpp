/*
 * Keeps a stat's value within the maximum of its current level, tells listeners about changes and
 * stores the level. Value changes made through the methods meet in SetCurrent_value, which clamps,
 * writes and raises the events; the increase, decrease, refresh and level methods all end there.
 * The level picks the row of the per-level tables, so it has to be set before a maximum or price
 * is read. Load changes the level without raising events, and InitializeOnEnableScene adds the
 * first report for listeners. Only the level goes to the settings, not the value.
 */
#include "QuestEngine/World/Stats/StatType.h"

#include <algorithm>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

void StatType::Describe(Engine::Type<StatType>& type) {
    using Self = StatType;
    // The casts choose one overload of each name, since the address of an overloaded method is
    // ambiguous by itself. Writes through the Current_value and Level properties go through the
    // setters, with their clamping and events.
    type.Field("current_value", &Self::current_value)
        .Field("level", &Self::level)
        .Field("_maxLevel", &Self::_maxLevel)
        .Field("_pricesByLevel", &Self::_pricesByLevel)
        .Field("_maxValuesByLevel", &Self::_maxValuesByLevel)
        .Field("_fillImage", &Self::_fillImage)
        .Field("_onStatIsEmpty", &Self::_onStatIsEmpty)
        .Field("_onValueChanged", &Self::_onValueChanged)
        .Field("_onPercentageChanged", &Self::_onPercentageChanged)
        .Field("_onUpgradeMaxValue", &Self::_onUpgradeMaxValue)
        .Field("_onUpgraded", &Self::_onUpgraded)
        .Field("debug", &Self::debug)
        .Property("Current_value", &Self::Current_value, &Self::SetCurrent_value)
        .Property("Level", &Self::Level, &Self::SetLevel)
        .Property("Max_value", &Self::Max_value)
        .Property("Percentage", &Self::Percentage)
        .Property("UpgradePrice", &Self::UpgradePrice)
        .Property("FullUpgraded", &Self::FullUpgraded)
        .Operation("Increace", static_cast<void (Self::*)(int)>(&Self::Increace))
        .Operation("Increace", static_cast<void (Self::*)(float)>(&Self::Increace))
        .Operation("Increace", static_cast<void (Self::*)(GameCore::IntVariable*)>(&Self::Increace))
        .Operation("Increace", static_cast<void (Self::*)(GameCore::FloatVariable*)>(&Self::Increace))
        .Operation("Decreace", static_cast<void (Self::*)(int)>(&Self::Decreace))
        .Operation("Decreace", static_cast<void (Self::*)(float)>(&Self::Decreace))
        .Operation("Decreace", static_cast<void (Self::*)(GameCore::IntVariable*)>(&Self::Decreace))
        .Operation("Decreace", static_cast<void (Self::*)(GameCore::FloatVariable*)>(&Self::Decreace))
        .Operation("Refresh", &Self::Refresh)
        .Operation("Upgrade", &Self::Upgrade)
        .Operation("InitializeOnEnableScene", &Self::InitializeOnEnableScene)
        .Operation("Load", &Self::Load)
        .Operation("SaveValues", &Self::SaveValues)
        .Operation("ResetDefault", &Self::ResetDefault);
}

// Levels count from 1 and table entries from 0, so level 3 reads index 2. The table must have an
// entry for the current level.
template <class T>
T StatType::Entry(const Engine::Ref<GameCore::NumberRuntimeSet<T>>& table) const {
    return GameCore::Checked(table.Get())[level.Value() - 1];
}

float StatType::Max_value() const {
    return Entry(_maxValuesByLevel);
}

float StatType::Current_value() const {
    return std::clamp(current_value.Value(), 0.0f, Max_value());
}

float StatType::Percentage() const {
    return current_value.Value() / Max_value();
}

int StatType::UpgradePrice() const {
    return Entry(_pricesByLevel);
}

// The empty event comes first, then the value, then the fraction. With a maximum of 100 and a
// value of 30, taking 50 asks for -20, stores 0 and raises all three; taking 50 again finds 0
// already stored and raises nothing.
void StatType::SetCurrent_value(float value) {
    const float max = Max_value();
    if (debug) {
        Engine::Log::Info(Engine::Format("value : {0}", value), Path());
        Engine::Log::Info(Engine::Format("Max_value : {0}", max), Path());
    }
    const float clamped = std::clamp(value, 0.0f, max);
    if (debug) Engine::Log::Info(Engine::Format("dirtyValue : {0}", clamped), Path());
    // The comparison uses the stored value, not the clamped getter: a stored 120 under a maximum
    // of 100 is still brought down to 100 and reported.
    const float raw = current_value.Value();
    if (debug) Engine::Log::Info(Engine::Format("isDirty : {0}", clamped == raw), Path());
    if (clamped == raw) return;
    current_value.SetValue(clamped);
    if (current_value.Value() == 0) _onStatIsEmpty.Invoke();
    if (debug) Engine::Log::Info(Engine::Format("current_value = {0}", current_value.Value()), Path());
    _onValueChanged.Invoke(clamped);
    _onPercentageChanged.Invoke(current_value.Value() / Max_value());
}

// The level is written first because both Max_value calls read the row it selects. Going from a
// maximum of 100 to 150 raises the maximum event with 150, then refills to 150. If the stat
// already holds the new maximum, the refill raises no value event.
void StatType::SetLevel(int value) {
    level.SetValue(std::clamp(value, 1, topLevel));
    _onUpgradeMaxValue.Invoke(Max_value());
    SetCurrent_value(Max_value());
    SaveValues();
}

// The variable overloads only read the number and pass it on, so clamping and events are the same
// as for a plain amount.
void StatType::Increace(GameCore::IntVariable* amount) {
    Increace(GameCore::Checked(amount).Value());
}

void StatType::Increace(GameCore::FloatVariable* amount) {
    Increace(GameCore::Checked(amount).Value());
}

void StatType::Decreace(GameCore::IntVariable* amount) {
    Decreace(GameCore::Checked(amount).Value());
}

void StatType::Decreace(GameCore::FloatVariable* amount) {
    Decreace(GameCore::Checked(amount).Value());
}

void StatType::Upgrade() {
    SetLevel(level.Value() + 1);
    _onUpgraded.Invoke(this);
}

// The events are raised directly because SetCurrent_value stays silent when the value has not
// changed, and listeners need a starting state.
void StatType::InitializeOnEnableScene() {
    Load();
    _onValueChanged.Invoke(current_value.Value());
    _onPercentageChanged.Invoke(current_value.Value() / Max_value());
}

void StatType::Load() {
    // The present level is handed over as the default for a key with no entry.
    const int stored = Engine::Runtime::Current().GetSettings().GetInt(LevelKey(), level.Value());
    // A stored level beyond the tables (an old or edited save) would index past them.
    int highest = topLevel;
    // A missing or empty table leaves the limit at 10. With 8 maxima, a stored 12 becomes 8; a
    // stored 0 becomes 1.
    if (_maxValuesByLevel && !_maxValuesByLevel->IsEmpty())
        highest = std::min(highest, _maxValuesByLevel->Count());
    level.SetValue(std::clamp(stored, 1, highest));
}

// The key is built from the asset's name, so two stats of the same name would share one entry, and
// renaming an asset makes it look under another key.
void StatType::SaveValues() {
    Engine::Runtime::Current().GetSettings().SetInt(LevelKey(), level.Value());
}

void StatType::ResetDefault() {
    SetLevel(1);
    SetCurrent_value(Max_value());
}

}  // namespace QuestEngine

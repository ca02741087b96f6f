#pragma once
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Sprite.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Sets/NumberRuntimeSet.h"
#include "GameCore/Foundation/Variables/IResetable.h"
#include "GameCore/Foundation/Variables/References.h"

namespace QuestEngine {

class StatType;
using WiredEventStatType = Engine::WiredEvent<StatType*>;

/// One upgradable stat of the player's animal (health, energy, food): a value between 0 and the
/// maximum of its level, and a level from 1 to 10 stored under the asset's name + "Level". The
/// per-level tables give the maximum and the price of the next upgrade.
class StatType : public Engine::Asset, public GameCore::IResetable {
public:
    static void Describe(Engine::Type<StatType>& type);

    /// The value clamped to [0, Max_value].
    float Current_value() const;
    /// Clamps, and when that changes the value raises the value and fraction events (and the empty
    /// event at 0).
    void SetCurrent_value(float value);
    float Max_value() const;
    /// The raw value over the maximum, unclamped.
    float Percentage() const;
    int UpgradePrice() const;
    bool FullUpgraded() const { return level.Value() >= _maxLevel.Value(); }
    int Level() const { return level.Value(); }
    /// Clamps to [1, 10], refills to the new maximum and stores the level.
    void SetLevel(int value);
    Engine::Sprite* FillImage() const { return _fillImage.Get(); }
    GameCore::WiredEventFloat& OnValueChanged() { return _onValueChanged; }
    WiredEventStatType& OnUpgraded() { return _onUpgraded; }

    void Increace(int amount) { SetCurrent_value(Current_value() + static_cast<float>(amount)); }
    void Increace(float amount) { SetCurrent_value(Current_value() + amount); }
    void Increace(GameCore::IntVariable* amount);
    void Increace(GameCore::FloatVariable* amount);
    void Decreace(int amount) { SetCurrent_value(Current_value() - static_cast<float>(amount)); }
    void Decreace(float amount) { SetCurrent_value(Current_value() - amount); }
    void Decreace(GameCore::IntVariable* amount);
    void Decreace(GameCore::FloatVariable* amount);
    void Refresh() { SetCurrent_value(Max_value()); }
    /// One level up (no further than 10), then raises the upgraded event.
    void Upgrade();
    /// Loads the level, then reports the value and fraction as they are.
    void InitializeOnEnableScene();
    /// Reads the stored level, brought into the range of the tables; nothing is raised.
    void Load();
    void SaveValues();
    /// Level 1 (stored) and a full stat.
    void ResetDefault() override;

private:
    static constexpr int topLevel = 10;

    std::string LevelKey() const { return Name() + "Level"; }
    /// The entry of a per-level table for the current level.
    template <class T>
    T Entry(const Engine::Ref<GameCore::NumberRuntimeSet<T>>& table) const;

    GameCore::FloatReference current_value{100};
    GameCore::IntReference level{1};
    GameCore::IntReference _maxLevel{10};
    Engine::Ref<GameCore::IntRuntimeSet> _pricesByLevel;
    Engine::Ref<GameCore::FloatRuntimeSet> _maxValuesByLevel;
    Engine::Ref<Engine::Sprite> _fillImage;
    GameCore::WiredEvent _onStatIsEmpty;
    GameCore::WiredEventFloat _onValueChanged;
    GameCore::WiredEventFloat _onPercentageChanged;
    GameCore::WiredEventFloat _onUpgradeMaxValue;
    WiredEventStatType _onUpgraded;
    bool debug = false;
};

using GameEventStatType = GameCore::TypedGameEvent<StatType*>;
using GameEventListenerStatType = GameCore::TypedGameEventListener<StatType*>;

}  // namespace QuestEngine

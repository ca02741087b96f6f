#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/References.h"
#include "QuestEngine/Quests/Requirements/IRequirement.h"

namespace QuestEngine {

/// A requirement that shows itself green while it holds and red while it does not.
class ARequirement : public Engine::Component, public IRequirement {
public:
    static void Describe(Engine::Type<ARequirement>& type);

    bool IsSatisfied() const override = 0;
    RewardIcons Icon() override = 0;
    std::string Description() override = 0;
    Engine::Color SatisfactionColor() const;

protected:
    /// The text in bold, in the satisfaction colour.
    std::string Colored(const std::string& text) const;
    /// The authored icon pairs as the dictionary the offer reads.
    static RewardIcons IconsOf(const std::vector<RewardIconData>& icons);

private:
    GameCore::ColorReference _satisfiedColor{Engine::Color::Green};
    GameCore::ColorReference _notSatisfiedColor{Engine::Color::Red};
};

/// The player's level at least the needed one; its text is the needed level.
class LevelRequirement : public ARequirement {
public:
    static void Describe(Engine::Type<LevelRequirement>& type);

    bool IsSatisfied() const override;
    RewardIcons Icon() override { return IconsOf(_icon); }
    std::string Description() override;

private:
    Engine::Ref<GameCore::IntVariable> _playerlevel;
    GameCore::IntReference _neededLevel{1};
    std::vector<RewardIconData> _icon;
};

/// The herd at least so many.
class AllyCountRequirement : public ARequirement {
public:
    static void Describe(Engine::Type<AllyCountRequirement>& type);

    bool IsSatisfied() const override;
    RewardIcons Icon() override { return IconsOf(_icon); }
    /// "Need AllyCount from N", the number coloured.
    std::string Description() override;

private:
    Engine::Ref<GameCore::IntVariable> _allyCount;
    std::vector<RewardIconData> _icon;
    GameCore::IntReference _neededAllyCount{0};
};

}  // namespace QuestEngine

/*
 * Decides whether level and ally-count requirements hold and turns the result into coloured text
 * and icons. Each kind supplies IsSatisfied, and ARequirement builds SatisfactionColor and Colored
 * on top of it, so a kind's Description follows its own test. Nothing is cached: the variables are
 * read again on each call, and _playerlevel and _allyCount must be set before either the test or
 * the text is asked for.
 */
#include "QuestEngine/Quests/Requirements/Requirements.h"

#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace QuestEngine {

// Data may read the properties IsSatisfied and Description of every requirement.
void ARequirement::Describe(Engine::Type<ARequirement>& type) {
    type.Field("_satisfiedColor", &ARequirement::_satisfiedColor)
        .Field("_notSatisfiedColor", &ARequirement::_notSatisfiedColor)
        .Property("IsSatisfied", &ARequirement::IsSatisfied)
        .Property("Description", &ARequirement::Description);
}

Engine::Color ARequirement::SatisfactionColor() const {
    return IsSatisfied() ? _satisfiedColor.Value() : _notSatisfiedColor.Value();
}

std::string ARequirement::Colored(const std::string& text) const {
    return GameCore::StringExtensions::ToColor(text, SatisfactionColor());
}

// When two pairs share a type, the later one wins. The map holds plain pointers and does not own
// what they point to.
RewardIcons ARequirement::IconsOf(const std::vector<RewardIconData>& icons) {
    RewardIcons byType;
    for (const RewardIconData& pair : icons)
        byType[pair.type] = pair.data.Get();
    return byType;
}

void LevelRequirement::Describe(Engine::Type<LevelRequirement>& type) {
    type.Base<ARequirement>()
        .Field("_playerlevel", &LevelRequirement::_playerlevel)
        .Field("_neededLevel", &LevelRequirement::_neededLevel)
        .Field("_icon", &LevelRequirement::_icon);
}

bool LevelRequirement::IsSatisfied() const {
    // The bound is inclusive: a needed level of 5 is met at 5 and not at 4.
    return _playerlevel->Value() >= _neededLevel.Value();
}

std::string LevelRequirement::Description() {
    return Colored(std::to_string(_neededLevel.Value()));
}

void AllyCountRequirement::Describe(Engine::Type<AllyCountRequirement>& type) {
    type.Base<ARequirement>()
        .Field("_allyCount", &AllyCountRequirement::_allyCount)
        .Field("_icon", &AllyCountRequirement::_icon)
        .Field("_neededAllyCount", &AllyCountRequirement::_neededAllyCount);
}

bool AllyCountRequirement::IsSatisfied() const {
    // With the default need of 0, a count of 0 already satisfies this.
    return _allyCount->Value() >= _neededAllyCount.Value();
}

std::string AllyCountRequirement::Description() {
    return "Need AllyCount from " + Colored(std::to_string(_neededAllyCount.Value()));
}

}  // namespace QuestEngine

/*
 * Chooses a view template for a requirement and fills the view's widgets from it.
 * RequrimentViewFactory asks the view inside each template whether it takes the requirement, and
 * returns the template entity rather than the view. RequrimentView::Init then casts the
 * requirement and calls the typed Init here, which reads colour, text, icon or levels once, so
 * later changes show only after another Init.
 */
#include "QuestEngine/Quests/Requirements/RequirementViews.h"

namespace QuestEngine {

void LevelRequirementView::Describe(Engine::Type<LevelRequirementView>& type) {
    type.Field("_neededLevel", &LevelRequirementView::_neededLevel)
        .Field("_levelText", &LevelRequirementView::_levelText);
}

void LevelRequirementView::Init(LevelRequirement& requirement) {
    const Engine::Color color = requirement.SatisfactionColor();
    _neededLevel->SetColor(color);
    _levelText->SetColor(color);
    _neededLevel->SetText(requirement.Description());
}

void StatRequrimentView::Describe(Engine::Type<StatRequrimentView>& type) {
    type.Field("_iconType", &StatRequrimentView::_iconType)
        .Field("_icon", &StatRequrimentView::_icon)
        .Field("_currentLevelIndicators", &StatRequrimentView::_currentLevelIndicators)
        .Field("_neededLevelIndicators", &StatRequrimentView::_neededLevelIndicators);
}

namespace {
void Light(const std::vector<Engine::Ref<Engine::UIImage>>& indicators, Engine::Sprite* sprite, int level) {
    // Visits the whole row, so a view filled again with a lower level turns its extra indicators
    // off. The index is cast to int to keep the comparison signed: a level of -1 lights none.
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        indicators[i]->SetSprite(sprite);
        indicators[i]->GetEntity().SetActive(level >= static_cast<int>(i));
    }
}
}  // namespace

void StatRequrimentView::Init(StatRequirement& requirement) {
    const RewardIcons icons = requirement.Icon();
    const auto icon = icons.find(_iconType);
    // A size class the requirement has no icon for clears the sprite. The native size is set
    // afterwards because it depends on the sprite.
    _icon->SetSprite(icon == icons.end() ? nullptr : icon->second);
    _icon->SetNativeSize();
    Light(_currentLevelIndicators, requirement.FillImage(), requirement.CurentLevel());
    Light(_neededLevelIndicators, requirement.FillImage(), requirement.NeededLevel());
}

void RequrimenViewTemplateProvider::Describe(Engine::Type<RequrimenViewTemplateProvider>& type) {
    type.Field("_template", &RequrimenViewTemplateProvider::_template);
}

IRequirementView* RequrimenViewTemplateProvider::View() const {
    return _template ? _template->GetComponent<IRequirementView>() : nullptr;
}

void RequrimentViewFactory::Describe(Engine::Type<RequrimentViewFactory>& type) {
    type.Field("_providers", &RequrimentViewFactory::_providers);
}

Engine::Entity* RequrimentViewFactory::GetTemplate(IRequirement* requirement) const {
    // List order matters: the match is a dynamic_cast, so a view for a base kind placed early also
    // takes the derived kinds. A null requirement matches no view.
    for (const RequrimenViewTemplateProvider& provider : _providers) {
        IRequirementView* view = provider.View();
        if (view && view->IsMyRequriment(requirement)) return provider.Template();
    }
    return nullptr;
}

}  // namespace QuestEngine

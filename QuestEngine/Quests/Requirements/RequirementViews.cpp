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
    for (const RequrimenViewTemplateProvider& provider : _providers) {
        IRequirementView* view = provider.View();
        if (view && view->IsMyRequriment(requirement)) return provider.Template();
    }
    return nullptr;
}

}  // namespace QuestEngine

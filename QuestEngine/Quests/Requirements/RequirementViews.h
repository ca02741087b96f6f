#pragma once
#include <stdexcept>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "QuestEngine/Quests/Requirements/Requirements.h"
#include "QuestEngine/Quests/Requirements/StatRequirements.h"

namespace QuestEngine {

/// A row of the mission offer that shows one kind of requirement.
class IRequirementView {
public:
    virtual ~IRequirementView() = default;
    virtual void Init(IRequirement* requirement) = 0;
    virtual bool IsMyRequriment(IRequirement* requirement) const = 0;
};

/// A view of requirements of kind TRequirement; handed another kind, Init throws.
template <class TRequirement>
class RequrimentView : public Engine::Component, public IRequirementView {
public:
    void Init(IRequirement* requirement) final {
        auto* typed = dynamic_cast<TRequirement*>(requirement);
        if (!typed) throw std::invalid_argument("the requirement is not of the kind this view shows");
        Init(*typed);
    }
    bool IsMyRequriment(IRequirement* requirement) const final {
        return dynamic_cast<TRequirement*>(requirement) != nullptr;
    }

protected:
    virtual void Init(TRequirement& requirement) = 0;
};

/// Both labels in the satisfaction colour; the needed level shows the requirement's text.
class LevelRequirementView : public RequrimentView<LevelRequirement> {
public:
    static void Describe(Engine::Type<LevelRequirementView>& type);

protected:
    void Init(LevelRequirement& requirement) override;

private:
    Engine::Ref<Engine::Label> _neededLevel;
    Engine::Ref<Engine::Label> _levelText;
};

/// The requirement's icon at its own size, and the stat's level and the needed one as rows of the stat's fill
/// sprite. A level of N lights the indicators 0 to N, so N + 1 of them where the row is long enough.
class StatRequrimentView : public RequrimentView<StatRequirement> {
public:
    static void Describe(Engine::Type<StatRequrimentView>& type);

protected:
    void Init(StatRequirement& requirement) override;

private:
    RewardIconType _iconType = RewardIconType::Middle;
    Engine::Ref<Engine::UIImage> _icon;
    std::vector<Engine::Ref<Engine::UIImage>> _currentLevelIndicators;
    std::vector<Engine::Ref<Engine::UIImage>> _neededLevelIndicators;
};

/// One view template; its view is the template's requirement-view component.
struct RequrimenViewTemplateProvider {
    static void Describe(Engine::Type<RequrimenViewTemplateProvider>& type);

    Engine::Entity* Template() const { return _template.Get(); }
    /// Null when the template is missing or holds no view.
    IRequirementView* View() const;

    Engine::Ref<Engine::Entity> _template;
};

/// Picks the view template for a requirement: the first provider whose view takes its kind.
struct RequrimentViewFactory {
    static void Describe(Engine::Type<RequrimentViewFactory>& type);

    /// Null when no provider takes it.
    Engine::Entity* GetTemplate(IRequirement* requirement) const;

    std::vector<RequrimenViewTemplateProvider> _providers;
};

}  // namespace QuestEngine

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "QuestEngine/World/Damage/DamageEvents.h"
#include "QuestEngine/World/Herd/Dashboards/IDashboardElement.h"

namespace QuestEngine {

/// A bar that follows the health of the described entity, easing to each new fraction. It listens
/// to one source at a time, and only while it is enabled once it has one.
class DashboardHealhbar : public Engine::Component, public IDashboardElement {
public:
    static void Describe(Engine::Type<DashboardHealhbar>& type);

    /// Full again, and listening, when it has a source.
    void Enabled() override;
    void Disabled() override;

    void InitByContext(IContextHolder* contextHoder) override;
    /// Listens to this source in place of any other; the same source again changes nothing.
    void InitByHelthable(IHealthable* healthable);
    /// Eases the fill from where it is to the fraction over `_updateSpeedSeconds`.
    void SetValue(float value);
    /// The fill, set at once. (The data property is "Value"; the C++ names differ from the easing
    /// SetValue.)
    float GetValue() const;
    void SetFill(float value);

private:
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<Engine::UIImage> _fillImage;
    float _updateSpeedSeconds = 0.5f;
    Engine::Ref<IHealthable> _healthable;
    bool _subscribed = false;
};

}  // namespace QuestEngine

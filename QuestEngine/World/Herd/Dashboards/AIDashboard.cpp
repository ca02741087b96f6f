#include "QuestEngine/World/Herd/Dashboards/AIDashboard.h"

#include <vector>

#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Herd/Dashboards/IDashboardElement.h"

namespace CreatureAI {

// What data may call: InitByParent(); read ContextHolder.

void AIDashboard::Describe(Engine::Type<AIDashboard>& type) {
    type.Field("_initOnStart", &AIDashboard::_initOnStart)
        .Operation("InitByParent", &AIDashboard::InitByParent)
        .Property("ContextHolder", &AIDashboard::ContextHolder);
}

void AIDashboard::Enabled() {
    if (_contextHolder) Init(_contextHolder.Get());
}

void AIDashboard::FirstFrame() {
    if (_initOnStart) InitByParent();
}

void AIDashboard::InitByParent() {
    _contextHolder = GetEntity().GetComponentInParent<QuestEngine::IContextHolder>();
    Init(_contextHolder.Get());
}

// Without a holder every element gets none: a dashboard belongs under an animal.
void AIDashboard::Init(QuestEngine::IContextHolder* contextHolder) {
    std::vector<QuestEngine::IDashboardElement*> elements;
    GetEntity().GetComponentsInChildren(elements);
    for (QuestEngine::IDashboardElement* element : elements)
        element->InitByContext(contextHolder);
}

}  // namespace CreatureAI

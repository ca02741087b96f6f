/*
 * Has the dashboard look up its context holder again and refill its elements whenever a record
 * arrives; the record itself is not handed to the dashboard.
 */
#include "QuestEngine/World/Herd/Dashboards/AllyDasboardInitializer.h"

#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Herd/Dashboards/AIDashboard.h"

namespace QuestEngine {

// What data may call: Init(record); read Data.

void AllyDasboardInitializer::Describe(Engine::Type<AllyDasboardInitializer>& type) {
    type.Operation("Init", &AllyDasboardInitializer::Init).Property("Data", &AllyDasboardInitializer::Data);
}

void AllyDasboardInitializer::Init(std::shared_ptr<AnimalData> data) {
    _data = std::move(data);
    // An entity with no dashboard just keeps the record.
    if (auto* dashboard = GetEntity().GetComponentInChildren<CreatureAI::AIDashboard>())
        dashboard->InitByParent();
}

}  // namespace QuestEngine

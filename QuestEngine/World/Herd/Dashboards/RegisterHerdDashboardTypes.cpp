/*
 * Registers the herd dashboard components, each under a string made of its namespace and class
 * name.
 */
#include "QuestEngine/World/Herd/Dashboards/RegisterHerdDashboardTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Herd/Dashboards/AIDashboard.h"
#include "QuestEngine/World/Herd/Dashboards/AllyDasboardInitializer.h"
#include "QuestEngine/World/Herd/Dashboards/AllyStatSetter.h"
#include "QuestEngine/World/Herd/Dashboards/DashboardElements.h"
#include "QuestEngine/World/Herd/Dashboards/DashboardHealhbar.h"
#include "QuestEngine/World/Herd/Dashboards/PlayerTargetFromAllyProvider.h"

namespace QuestEngine {

void RegisterHerdDashboardTypes() {
    using Engine::Register;
    Register<CreatureAI::AIDashboard>("CreatureAI.AIDashboard");
    // The base DashboardRecordElement has no entry, as its pure virtual InitByData means it cannot
    // be instantiated; a new element derived from it needs a line of its own.
    Register<DashboardNameText>("QuestEngine.DashboardNameText");
    Register<DashboardAgeIcon>("QuestEngine.DashboardAgeIcon");
    Register<DashoardGenderIcon>("QuestEngine.DashoardGenderIcon");
    Register<DashboardHealhbar>("QuestEngine.DashboardHealhbar");
    // This class lives in CreatureAI although it shares a header with the QuestEngine elements, so
    // its string carries that prefix. The strings are plain literals: renaming a class does not
    // change them.
    Register<CreatureAI::DashboardCreatureNameText>("CreatureAI.DashboardCreatureNameText");
    Register<AllyDasboardInitializer>("QuestEngine.AllyDasboardInitializer");
    Register<AllyStatSetter>("QuestEngine.AllyStatSetter");
    Register<PlayerTargetFromAllyProvider>("QuestEngine.PlayerTargetFromAllyProvider");
}

}  // namespace QuestEngine

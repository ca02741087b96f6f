/*
 * Registers the pool, its settings and variables and the components of pooled instances, each
 * under a fixed text name.
 */
#include "GameCore/Services/Pool/RegisterPoolTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Pool/PoolObject.h"

namespace GameCore {

void RegisterPoolTypes() {
    using Engine::Register;
    Register<PoolSetteings>("GameCore.PoolSetteings");
    Register<PoolSettingsData>("GameCore.PoolSettingsData");
    Register<PoolData>("GameCore.PoolData");
    Register<Pool>("GameCore.Pool");
    Register<SpawnedObject>("GameCore.SpawnedObject");
    // These two instantiations come before PoolVariable, whose Describe names
    // ComponentVariable<Pool> as its base.
    Register<SavableVariable<Engine::Ref<Pool>>>("GameCore.SavableVariable<Pool>");
    Register<ComponentVariable<Pool>>("GameCore.ComponentVariable<Pool>");
    Register<PoolVariable>("GameCore.PoolVariable");
    Register<PoolVariableSetter>("GameCore.PoolVariableSetter");
    Register<PoolObject>("GameCore.PoolObject");
    Register<PoolComponentHelper>("GameCore.PoolComponentHelper");
    Register<AutoPushTimer>("GameCore.AutoPushTimer");
    // Carries the QuestEngine prefix, in line with its C++ namespace, while the names above begin
    // with GameCore.
    Register<QuestEngine::CustomDelayDespawnProvider>("QuestEngine.CustomDelayDespawnProvider");
}

}  // namespace GameCore

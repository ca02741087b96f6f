#include "GameCore/Services/Actions/RegisterActionTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Actions/ApplyTransformAction.h"
#include "GameCore/Services/Actions/CompositeActions.h"
#include "GameCore/Services/Actions/DelayAction.h"
#include "GameCore/Services/Actions/EntityConverter.h"
#include "GameCore/Services/Actions/ForceActions.h"
#include "GameCore/Services/Actions/PlayAudodestructSoundAction.h"
#include "GameCore/Services/Actions/SpawnAction.h"
#include "GameCore/Services/Actions/TriggerActions.h"

namespace GameCore {

void RegisterActionTypes() {
    using Engine::Register;
    Register<GameAction>("GameCore.GameAction");
    Register<AddForceAction>("GameCore.AddForceAction");
    Register<AddForceInRandomDirection>("GameCore.AddForceInRandomDirection");
    Register<AddForceToObjectDirection>("GameCore.AddForceToObjectDirection");
    Register<AddForeceByVector>("GameCore.AddForeceByVector");
    Register<EntityActivator>("GameCore.EntityActivator");
    Register<ListAction>("GameCore.ListAction");
    Register<RepaeatAction>("GameCore.RepaeatAction");
    Register<RepeatWhileAction>("GameCore.RepeatWhileAction");
    Register<SpawnAction>("GameCore.SpawnAction");
    Register<PlayAudodestructSoundAction>("GameCore.PlayAudodestructSoundAction");

    Register<LayersAction>("GameCore.LayersAction");
    Register<TriggerLayersActions>("GameCore.TriggerLayersActions");
    Register<TagAction>("GameCore.TagAction");
    Register<TagActionInside>("GameCore.TagActionInside");
    Register<TriggerTagActions>("GameCore.TriggerTagActions");
    Register<TypeAction>("GameCore.TypeAction");

    Register<DelayAction>("GameCore.DelayAction");
    Register<BoolEntity>("GameCore.BoolEntity");
    Register<EntityActivatorDeactivator>("GameCore.EntityActivatorDeactivator");
    Register<ApplyTransformAction>("ApplyTransformAction");
    Register<Interractor>("GameCore.Interractor");
    Register<QuestEngine::EntityToAnimalConverter>("QuestEngine.EntityToAnimalConverter");
    Register<QuestEngine::EntityToAnimalAIDriverConverter>("QuestEngine.EntityToAnimalAIDriverConverter");
}

}  // namespace GameCore

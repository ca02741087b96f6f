/*
 * Registers the detection types, masks first and then the components, after adding the Logic enum
 * that three of the masks use in their fields.
 */
#include "GameCore/Services/Detection/RegisterDetectionTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Types/Register.h"
#include "GameCore/Services/Detection/DetectionMasks.h"
#include "GameCore/Services/Detection/RadiusDetectors.h"

namespace GameCore {

void RegisterDetectionTypes() {
    using Engine::Register;
    // The names are case-sensitive strings paired with the values by hand, so a new enumerator
    // needs its own entry here.
    Engine::Enums::Add<Logic>("Logic", {{"And", Logic::And}, {"OR", Logic::OR}});
    Register<ADetectionMask>("GameCore.ADetectionMask");
    Register<LayerDetectionMask>("GameCore.LayerDetectionMask");
    Register<TagDetectionMask>("GameCore.TagDetectionMask");
    Register<LayerTagDetectionMask>("GameCore.LayerTagDetectionMask");
    Register<LayersTagsDetectionMask>("GameCore.LayersTagsDetectionMask");
    Register<LogicDetectionMask>("GameCore.LogicDetectionMask");

    // Neither radius detector describes IRadiusDetector as a base, and that interface is not
    // registered here.
    Register<ColliderRadiusDetector>("GameCore.ColliderRadiusDetector");
    Register<DistanceTrigger>("GameCore.DistanceTrigger");
    Register<DistanceTriggerRadiusDetector>("GameCore.DistanceTriggerRadiusDetector");
    Register<CollisionDetector>("GameCore.CollisionDetector");
    Register<QuestEngine::DistanceAction>("QuestEngine.DistanceAction");
}

}  // namespace GameCore

/*
 * Enters the set assets, the entity collection and two setter types in the engine's type registry,
 * each under a fixed text name. The entity collection is registered alongside the sets although it
 * is a plain asset with no RuntimeSet base.
 */
#include "GameCore/Foundation/Sets/RegisterSetTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Sets/AudioClipRuntimeSet.h"
#include "GameCore/Foundation/Sets/EntityRuntimeConstCollection.h"
#include "GameCore/Foundation/Sets/NumberRuntimeSet.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSetValueSetter.h"
#include "GameCore/Foundation/Sets/ValueRuntimeSets.h"

namespace GameCore {

void RegisterSetTypes() {
    // The int and float sets are instances of one template, yet separate types, so each needs an
    // entry and a name of its own.
    Engine::Register<IntRuntimeSet>("GameCore.IntRuntimeSet");
    Engine::Register<FloatRuntimeSet>("GameCore.FloatRuntimeSet");
    Engine::Register<ColorRuntimeSet>("GameCore.ColorRuntimeSet");
    Engine::Register<BoolVariableRuntimeSet>("GameCore.BoolVariableRuntimeSet");
    Engine::Register<IntVariableRuntimeSet>("GameCore.IntVariableRuntimeSet");
    Engine::Register<AudioClipRuntimeSet>("GameCore.AudioClipRuntimeSet");
    Engine::Register<TransformRuntimeSet>("GameCore.TransformRuntimeSet");
    Engine::Register<TransformRuntimeSetValueSetter>("GameCore.TransformRuntimeSetValueSetter");
    Engine::Register<EntityRuntimeConstCollection>("GameCore.EntityRuntimeConstCollection");
    Engine::Register<EntityRuntimeConstCollectionSetter>("GameCore.EntityRuntimeConstCollectionSetter");
}

}  // namespace GameCore

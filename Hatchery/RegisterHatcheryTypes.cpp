/*
 * Registers four engine types by name; the default selector and ring picker have no Describe and
 * are built directly by a Spawner.
 */
#include "Hatchery/RegisterHatcheryTypes.h"

#include "Engine/Types/Register.h"
#include "Hatchery/Pool.h"
#include "Hatchery/Spawner.h"

namespace Hatchery {

void RegisterHatcheryTypes() {
    Engine::Register<Poolable>("Hatchery.Poolable");
    Engine::Register<SectorPositionPicker>("Hatchery.SectorPositionPicker");
    Engine::Register<Spawner>("Hatchery.Spawner");
    Engine::Register<SpawnerProxy>("Hatchery.SpawnerProxy");
}

}  // namespace Hatchery

#include "GameCore/Services/InterfaceParticles/RegisterInterfaceParticleTypes.h"

#include "Engine/Types/Register.h"

namespace GameCore {

void RegisterInterfaceParticleTypes() {}

}  // namespace GameCore

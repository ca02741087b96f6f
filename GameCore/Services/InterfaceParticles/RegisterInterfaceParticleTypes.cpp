/*
 * Registers the gradient, its key and the particle system. The curve needs no entry here, as its
 * codec is a template specialisation chosen at compile time.
 */
#include "GameCore/Services/InterfaceParticles/RegisterInterfaceParticleTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/InterfaceParticles/ColorGradient.h"
#include "GameCore/Services/InterfaceParticles/UIParticleSystem.h"

namespace GameCore {

void RegisterInterfaceParticleTypes() {
    using Engine::Register;
    Register<ColorGradient::Key>("GameCore.ColorGradient.Key");
    Register<ColorGradient>("GameCore.ColorGradient");
    Register<::UIParticleSystem>("UIParticleSystem");
}

}  // namespace GameCore

/*
 * Builds a small turn from axis, speed and frame time each frame and combines it with the entity's
 * rotation. The axis is the only state that the SetAxis operations change, so a new one takes
 * effect at the next frame.
 */
#include "GameCore/Services/Visuals/Rotator.h"

#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"

namespace GameCore {

void Rotator::Describe(Engine::Type<Rotator>& type) {
    using Self = Rotator;
    type.Base<TransformObject>()
        .Field("axis", &Self::axis)
        .Field("speed", &Self::speed)
        .Field("space", &Self::space)
        .Operation("SetAxisRandom", &Self::SetAxisRandom)
        .Operation("SetAxis_forward", &Self::SetAxis_forward)
        .Operation("SetAxis_back", &Self::SetAxis_back)
        .Operation("SetAxis_right", &Self::SetAxis_right)
        .Operation("SetAxis_left", &Self::SetAxis_left)
        .Operation("SetAxis_up", &Self::SetAxis_up)
        .Operation("SetAxis_down", &Self::SetAxis_down);
}

void Rotator::SetAxisRandom() {
    axis = Engine::Runtime::Current().GetRandom().InsideUnitSphere();
}

void Rotator::EveryFrame() {
    // With axis (0, 1, 0), speed 10 and a frame of 0.02 seconds, this is 0.2 degrees about y.
    const Engine::Quaternion turn = Engine::Euler(axis * speed * Engine::Time::DeltaTime());
    // The order of the product picks the axes: the turn on the right acts in the entity's own
    // axes, on the left in the world's. Swapping the factors would swap the two modes.
    if (space == Space::Self)
        SetLocalRotation(LocalRotation() * turn);
    else
        SetRotation(turn * Rotation());
}

}  // namespace GameCore

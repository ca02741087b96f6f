/*
 * Reads two key pairs each frame, joins them into one direction and shifts the entity along it by
 * rate and frame time.
 */
#include "GameCore/Services/Visuals/KeyboardMover.h"

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"

namespace GameCore {

void KeyboardMover::MoveAxis::Describe(Engine::Type<MoveAxis>& type) {
    type.Field("Positive", &MoveAxis::Positive).Field("Negative", &MoveAxis::Negative);
}

KeyboardMover::MoveAxis::operator float() const {
    // Holding both keys gives 1 - 1 = 0, so neither key wins over the other.
    return (Engine::Input::GetKey(Positive) ? 1.0f : 0.0f) - (Engine::Input::GetKey(Negative) ? 1.0f : 0.0f);
}

void KeyboardMover::Describe(Engine::Type<KeyboardMover>& type) {
    using Self = KeyboardMover;
    type.Field("MoveRate", &Self::MoveRate)
        .Field("Horizontal", &Self::Horizontal)
        .Field("Vertical", &Self::Vertical);
}

void KeyboardMover::EveryFrame() {
    const Engine::Vector3 direction(static_cast<float>(Horizontal), static_cast<float>(Vertical), 0.0f);
    // The return must come before normalize, which would divide by a length of zero.
    if (direction == Engine::Vector3(0.0f)) return;  // nothing held, or each axis cancelled out
    // Two axes at once give (1, 1, 0), which normalize shortens to about (0.71, 0.71, 0). At a
    // rate of 5 and a frame of 0.02 seconds the move is 0.1 units either way.
    GetTransform().Translate(glm::normalize(direction) * Engine::Time::DeltaTime() * MoveRate.Value());
}

}  // namespace GameCore

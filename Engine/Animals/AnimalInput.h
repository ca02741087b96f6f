#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace Engine {

class Animal;

/// The keyboard's hold on an Animal (its own entity's unless `animal` is set): the axes
/// "Horizontal" and "Vertical" move it relative to the camera, Left Shift runs, Space attacks.
/// It passes a move only while a move key is held and once when the last is let go, so that
/// another input (the on-screen stick) can drive the animal while the keys rest.
class AnimalInput : public Component {
public:
    static void Describe(Type<AnimalInput>& type);

    void Woken() override;
    void Disabled() override;
    void EveryFrame() override;

private:
    Ref<Animal> _animal;
    bool _moving = false;
    bool _running = false;
};

}  // namespace Engine

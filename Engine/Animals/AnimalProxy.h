#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class Animal;

/// A data asset that holds one animal, the player's, so that scenes and assets reach it without
/// a path. An Animal with this proxy in its `proxy` field puts itself in when enabled.
class AnimalProxy : public Asset {
public:
    static void Describe(Type<AnimalProxy>& type);

    /// Null while none is held or the one held is gone.
    Animal* GetAnimal() const { return _animal.Get(); }
    /// Raises onChanged when the animal is another one.
    void SetAnimal(Animal* animal);

private:
    Ref<Animal> _animal;
    WiredEvent<Animal*> _onChanged;
};

}  // namespace Engine

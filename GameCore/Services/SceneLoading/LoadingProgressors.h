#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Slider.h"

namespace GameCore {

/// Shows a loading progress from 0 to 1; a loading scene wires its progress to `Value`.
class ILoadingProgressor {
public:
    virtual ~ILoadingProgressor() = default;
    virtual float Value() = 0;
    virtual void SetValue(float value) = 0;
};

/// The base of the loading displays that sit on an entity.
class ALoadingProgressor : public Engine::Component, public ILoadingProgressor {
public:
    static void Describe(Engine::Type<ALoadingProgressor>& type);

    float Value() override = 0;
    void SetValue(float value) override = 0;
};

/// The progress as the value of the slider on its own entity (the slider clamps it to its range).
class SliderProgressor : public ALoadingProgressor {
public:
    static void Describe(Engine::Type<SliderProgressor>& type);

    /// Both throw Engine::DeadReference while the entity has no slider.
    float Value() override;
    void SetValue(float value) override;
    /// Looked up on the own entity whenever the kept one is missing or gone.
    Engine::Slider* slider();
    void SetSlider(Engine::Slider* slider) { _slider = slider; }

private:
    Engine::Ref<Engine::Slider> _slider;
};

/// The progress as a row of tiles: of n tiles, the first value x n (rounded half to even) are shown.
class LoadingTiledGridFill : public ALoadingProgressor {
public:
    static void Describe(Engine::Type<LoadingTiledGridFill>& type);

    /// The share of tiles shown; 0 without tiles.
    float Value() override;
    void SetValue(float value) override;

    std::vector<Engine::Ref<Engine::Entity>> Tiles;
};

}  // namespace GameCore

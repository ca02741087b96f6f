/*
 * Maps one progress value onto two kinds of display. The slider display hands it straight to a
 * slider, while the tiled one turns it into a number of active tiles and reads it back by counting
 * them.
 */
#include "GameCore/Services/SceneLoading/LoadingProgressors.h"

#include <cmath>

#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

void ALoadingProgressor::Describe(Engine::Type<ALoadingProgressor>& type) {
    type.Property("Value", &ALoadingProgressor::Value, &ALoadingProgressor::SetValue);
}

void SliderProgressor::Describe(Engine::Type<SliderProgressor>& type) {
    type.Base<ALoadingProgressor>()
        .Field("_slider", &SliderProgressor::_slider)
        .Property("slider", &SliderProgressor::slider, &SliderProgressor::SetSlider);
}

Engine::Slider* SliderProgressor::slider() {
    if (!_slider) _slider = GetEntity().GetComponent<Engine::Slider>();
    return _slider.Get();
}

float SliderProgressor::Value() {
    return Checked(slider()).Value();
}

void SliderProgressor::SetValue(float value) {
    Checked(slider()).SetValue(value);
}

void LoadingTiledGridFill::Describe(Engine::Type<LoadingTiledGridFill>& type) {
    type.Base<ALoadingProgressor>().Field("Tiles", &LoadingTiledGridFill::Tiles);
}

float LoadingTiledGridFill::Value() {
    // Guards the division below against a size of zero.
    if (Tiles.empty()) return 0;
    int shown = 0;
    for (const Engine::Ref<Engine::Entity>& tile : Tiles)
        shown += tile->ActiveSelf() ? 1 : 0;
    // This is the rounded share, not the value last set: 0.5 on 5 tiles reads back as 0.4.
    return static_cast<float>(shown) / static_cast<float>(Tiles.size());
}

void LoadingTiledGridFill::SetValue(float value) {
    // Compared as floats, so a value that is not a number shows no tile instead of overflowing.
    const float count = std::nearbyint(value * static_cast<float>(Tiles.size()));
    // With 5 tiles, 0.5 gives 2.5, rounded to 2, so tiles 0 and 1 show. A negative value hides the
    // whole row and one above 1 shows it.
    for (size_t i = 0; i < Tiles.size(); ++i)
        Tiles[i]->SetActive(static_cast<float>(i) < count);
}

}  // namespace GameCore

/*
 * Implements the slider display of the global namespace, a separate type from GameCore's class of
 * the same name, and describes the image display, whose accessors sit in the header.
 */
#include "GameCore/Services/SceneLoading/Progressors.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

void SliderProgressor::Describe(Engine::Type<SliderProgressor>& type) {
    type.Field("_slider", &SliderProgressor::_slider)
        .Property("Value", &SliderProgressor::Value, &SliderProgressor::SetValue)
        .Property("slider", &SliderProgressor::slider, &SliderProgressor::SetSlider);
}

Engine::Slider* SliderProgressor::slider() {
    if (!_found) {
        _slider = GetEntity().GetComponent<Engine::Slider>();
        // The flag turns true once a slider is really there, so a call that finds none leaves the
        // next one to look again.
        _found = static_cast<bool>(_slider);
    }
    return _slider.Get();
}

float SliderProgressor::Value() {
    return GameCore::Checked(slider()).Value();
}

void SliderProgressor::SetValue(float value) {
    GameCore::Checked(slider()).SetValue(value);
}

void ImageFillProgressor::Describe(Engine::Type<ImageFillProgressor>& type) {
    type.Field("_image", &ImageFillProgressor::_image)
        .Property("Value", &ImageFillProgressor::Value, &ImageFillProgressor::SetValue);
}

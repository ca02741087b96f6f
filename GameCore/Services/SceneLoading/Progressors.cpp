#include "GameCore/Services/SceneLoading/Progressors.h"

#include "Engine/Core/Entity.h"

void SliderProgressor::Describe(Engine::Type<SliderProgressor>& type) {
    type.Field("_slider", &SliderProgressor::_slider)
        .Property("Value", &SliderProgressor::Value, &SliderProgressor::SetValue)
        .Property("slider", &SliderProgressor::slider, &SliderProgressor::SetSlider);
}

Engine::Slider* SliderProgressor::slider() {
    if (!_found) {
        _slider = GetEntity().GetComponent<Engine::Slider>();
        _found = static_cast<bool>(_slider);
    }
    return _slider.Get();
}

void ImageFillProgressor::Describe(Engine::Type<ImageFillProgressor>& type) {
    type.Field("_image", &ImageFillProgressor::_image)
        .Property("Value", &ImageFillProgressor::Value, &ImageFillProgressor::SetValue);
}

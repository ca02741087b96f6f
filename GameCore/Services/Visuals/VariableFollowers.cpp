/*
 * Copies variable values into UI elements by reading them every frame, so no change event has to
 * be wired.
 */
#include "GameCore/Services/Visuals/VariableFollowers.h"

#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

void SliderSetter::Describe(Engine::Type<SliderSetter>& type) {
    type.Field("Slider", &SliderSetter::Slider).Field("Variable", &SliderSetter::Variable);
}

void SliderSetter::EveryFrame() {
    // Does nothing until both references are set, and the slider then keeps the value it has.
    if (Slider && Variable) Slider->SetValue(Variable->Value());
}

void ImageFillSetter::Describe(Engine::Type<ImageFillSetter>& type) {
    using Self = ImageFillSetter;
    type.Field("Variable", &Self::Variable)
        .Field("Min", &Self::Min)
        .Field("Max", &Self::Max)
        .Field("Image", &Self::Image);
}

// With Min 0, Max 200 and Variable 50, the fill amount is 0.25.
void ImageFillSetter::EveryFrame() {
    // InverseLerp reads 0 when Min equals Max, where the plain ratio would be 0 / 0.
    Checked(Image.Get()).SetFillAmount(Engine::InverseLerp(Min.Value(), Max.Value(), Variable.Value()));
}

}  // namespace GameCore

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Slider.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore {

/// Keeps a slider at a float variable's value, every frame.
class SliderSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<SliderSetter>& type);
    void EveryFrame() override;

private:
    Engine::Ref<Engine::Slider> Slider;
    Engine::Ref<FloatVariable> Variable;
};

/// Fills an image by where `Variable` lies between `Min` and `Max`, every frame: empty at Min or
/// below, whole at Max or above, and empty when the two are equal.
class ImageFillSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<ImageFillSetter>& type);
    void EveryFrame() override;

private:
    FloatReference Variable;
    FloatReference Min;
    FloatReference Max;
    Engine::Ref<Engine::UIImage> Image;
};

}  // namespace GameCore

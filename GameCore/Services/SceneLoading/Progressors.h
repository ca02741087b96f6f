#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Slider.h"

// The progress displays that mission, task and achievement views find on an entity and set with a
// fraction from 0 to 1. They stand outside the namespace, as the views name them.

/// A progress shown by the component that implements it.
class IPorgressor {
public:
    virtual ~IPorgressor() = default;
    virtual float Value() = 0;
    virtual void SetValue(float value) = 0;
};

/// The progress as the value of the slider on its own entity.
class SliderProgressor : public Engine::Component, public IPorgressor {
public:
    static void Describe(Engine::Type<SliderProgressor>& type);

    /// Both throw Engine::DeadReference while the entity has no slider.
    float Value() override;
    void SetValue(float value) override;
    /// Looked up on the own entity until it is first found.
    Engine::Slider* slider();
    void SetSlider(Engine::Slider* slider) { _slider = slider; }

private:
    Engine::Ref<Engine::Slider> _slider;
    bool _found = false;
};

/// The progress as the fill amount of an image (which keeps it within 0 and 1).
class ImageFillProgressor : public Engine::Component, public IPorgressor {
public:
    static void Describe(Engine::Type<ImageFillProgressor>& type);

    float Value() override { return _image->FillAmount(); }
    void SetValue(float value) override { _image->SetFillAmount(value); }

private:
    Engine::Ref<Engine::UIImage> _image;
};

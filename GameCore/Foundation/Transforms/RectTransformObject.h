#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Foundation/Transforms/TransformObject.h"

namespace GameCore {

/// A transform object on an interface element: its x, y and z are those of the anchored position
/// (z the Transform's local z), so wiring that moves a transform object moves the rectangle within
/// its anchors.
class RectTransformObject : public TransformObject {
public:
    static void Describe(Engine::Type<RectTransformObject>& type);

    Engine::RectTransform& rectTransform() const;
    Engine::RectTransform* RectTransformPointer() const { return &rectTransform(); }
    Engine::Vector3 AnchoredPosition() const { return rectTransform().AnchoredPosition3D(); }
    void SetAnchoredPosition(Engine::Vector3 value) { rectTransform().SetAnchoredPosition3D(value); }
    float X() const override { return AnchoredPosition().x; }
    void SetX(float value) override { SetAnchoredPosition({value, Y(), Z()}); }
    float Y() const override { return AnchoredPosition().y; }
    void SetY(float value) override { SetAnchoredPosition({X(), value, Z()}); }
    float Z() const override { return AnchoredPosition().z; }
    void SetZ(float value) override { SetAnchoredPosition({X(), Y(), value}); }
    Engine::Vector2 SizeDelta() const { return rectTransform().SizeDelta(); }
    void SetSizeDelta(Engine::Vector2 value) { rectTransform().SetSizeDelta(value); }

private:
    mutable Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace GameCore

#include "GameCore/Foundation/Transforms/RectTransformObject.h"

#include <stdexcept>

#include "Engine/Core/Entity.h"

namespace GameCore {

void RectTransformObject::Describe(Engine::Type<RectTransformObject>& type) {
    using Self = RectTransformObject;
    // The base's x, y and z call the overrides here through the virtual slots.
    type.Base<TransformObject>()
        .Property("rectTransform", &Self::RectTransformPointer)
        .Property("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition)
        .Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta);
}

Engine::RectTransform& RectTransformObject::rectTransform() const {
    if (!_rectTransform) _rectTransform = GetEntity().GetComponent<Engine::RectTransform>();
    if (!_rectTransform) throw std::logic_error(GetEntity().Path() + " has no RectTransform");
    return *_rectTransform;
}

}  // namespace GameCore

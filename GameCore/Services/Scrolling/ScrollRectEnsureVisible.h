#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace GameCore {

/// Scrolls its scroll view so that an item sits in the middle of the visible area (`maskTransform`,
/// by default the first mask in its children).
class ScrollRectEnsureVisible : public Engine::Component {
public:
    static void Describe(Engine::Type<ScrollRectEnsureVisible>& type);

    void CenterOnItem(Engine::RectTransform* target);
    /// The world point of the target rectangle's centre.
    Engine::Vector3 GetWidgetWorldPoint(Engine::RectTransform* target);
    Engine::Vector3 GetWorldPointInWidget(Engine::RectTransform* target, Engine::Vector3 worldPoint);
    /// Looks for the visible area again when none is set.
    void Reset();

    void Woken() override;

private:
    Engine::Ref<Engine::RectTransform> maskTransform;
    Engine::Ref<Engine::ScrollRect> mScrollRect;
    Engine::Ref<Engine::RectTransform> mScrollTransform;
    Engine::Ref<Engine::RectTransform> mContent;
};

}  // namespace GameCore

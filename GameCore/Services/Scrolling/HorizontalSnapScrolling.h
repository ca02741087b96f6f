#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

/// A horizontal pager: copies of `panTemplate` side by side, `panOffset` apart. Let go and slow,
/// the content glides to the page nearest to it; with `useScale` the nearest page grows and the
/// others shrink. It stops the view's glide at either end.
class HorizontalSnapScrolling : public Engine::Component {
public:
    static void Describe(Engine::Type<HorizontalSnapScrolling>& type);

    /// Wired to the view's drag begin (true) and end (false).
    void Scrolling(bool scroll);
    int SelectedPage() const { return selectedPanID; }
    const std::vector<Engine::Ref<Engine::RectTransform>>& Pages() const { return instPans; }

    Engine::ScrollRect* scrollRect();
    Engine::RectTransform* contentRect();
    Engine::RectTransform* viewportRect();

    void FirstFrame() override;
    void PhysicsStep() override;

private:
    /// The page scale that `distance` from a page's resting place gives, before the smoothing.
    float TargetScale(float distance) const;

    int panCount = 0;
    int panOffset = 0;
    float snapSpeed = 0;
    bool useScale = false;
    float scaleOffset = 0;
    float MinScale = 0.5f;
    float MaxScale = 1;
    float scaleSpeed = 0;
    Engine::Ref<Engine::RectTransform> panTemplate;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::vector<Engine::Ref<Engine::RectTransform>> instPans;
    std::vector<Engine::Vector2> pansPos;
    std::vector<Engine::Vector2> pansScale;
    Engine::Vector2 contentVector{0};
    int selectedPanID = 0;
    bool isScrolling = false;
};

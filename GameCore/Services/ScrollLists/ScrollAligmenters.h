#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

/// Where a paged list's content rests against its viewport.
class IScrollAligmenter {
public:
    virtual ~IScrollAligmenter() = default;
    virtual Engine::RectTransform* Viewport() const = 0;
    virtual void SetViewport(Engine::RectTransform* viewport) = 0;
    virtual Engine::RectTransform* Template() const = 0;
    virtual void SetTemplate(Engine::RectTransform* rect) = 0;
    virtual void Init(Engine::RectTransform* viewport, Engine::RectTransform* rect) = 0;
    virtual void UpdateContentAnchorPosition(int index) = 0;
};

/// Keeps the viewport and the page template; the kinds say how they align.
class AScrollAligmenter : public IScrollAligmenter {
public:
    Engine::RectTransform* Viewport() const override { return _viewport.Get(); }
    void SetViewport(Engine::RectTransform* viewport) override { _viewport = viewport; }
    Engine::RectTransform* Template() const override { return _template.Get(); }
    void SetTemplate(Engine::RectTransform* rect) override { _template = rect; }
    void Init(Engine::RectTransform* viewport, Engine::RectTransform* rect) override {
        _viewport = viewport;
        _template = rect;
    }

private:
    Engine::Ref<Engine::RectTransform> _viewport;
    Engine::Ref<Engine::RectTransform> _template;
};

// The list places its content itself when it is built; neither kind moves it afterwards yet.
class CenterAligmenter : public AScrollAligmenter {
public:
    void UpdateContentAnchorPosition(int /*index*/) override {}
};

class ViewportBoundsAligmenter : public AScrollAligmenter {
public:
    void UpdateContentAnchorPosition(int /*index*/) override {}
};

/*
 * Reduces the four layout orders to a sign that a list's step can be multiplied by. The shared
 * base stores the viewport, template and aligner, and the leaf classes differ just in the sign
 * they return. Init is what fills an orderer, and a later Init replaces what the earlier one left.
 */
#pragma once
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Services/ScrollLists/ScrollAligmenters.h"

/// The sign of a paged list's step along its axis: 1 towards right or up, -1 towards left or down.
class IScrollOrderer {
public:
    virtual ~IScrollOrderer() = default;
    virtual IScrollAligmenter* scrollAligmenter() const = 0;
    virtual Engine::RectTransform* Viewport() const = 0;
    virtual void SetViewport(Engine::RectTransform* viewport) = 0;
    virtual Engine::RectTransform* Template() const = 0;
    virtual void SetTemplate(Engine::RectTransform* rect) = 0;
    /// Also initialises the aligner with the same viewport and template.
    virtual void Init(Engine::RectTransform* viewport, Engine::RectTransform* rect,
                      std::shared_ptr<IScrollAligmenter> aligmenter) = 0;
    virtual int Direction() const = 0;
};

/// Keeps the viewport, the template and the aligner it was last initialised with.
class AScrollOrderer : public IScrollOrderer {
public:
    // Null until Init has been given an aligner.
    IScrollAligmenter* scrollAligmenter() const override { return _aligmenter.get(); }
    Engine::RectTransform* Viewport() const override { return _viewport.Get(); }
    // Changes this object's handle alone; the aligner keeps the viewport it got from Init.
    void SetViewport(Engine::RectTransform* viewport) override { _viewport = viewport; }
    Engine::RectTransform* Template() const override { return _template.Get(); }
    void SetTemplate(Engine::RectTransform* rect) override { _template = rect; }
    void Init(Engine::RectTransform* viewport, Engine::RectTransform* rect,
              std::shared_ptr<IScrollAligmenter> aligmenter) override {
        _viewport = viewport;
        _template = rect;
        _aligmenter = std::move(aligmenter);
        // A null aligner is accepted and drops the former one. Otherwise it receives the same
        // pair, so both agree right after Init.
        if (_aligmenter) _aligmenter->Init(viewport, rect);
    }

private:
    Engine::Ref<Engine::RectTransform> _viewport;
    Engine::Ref<Engine::RectTransform> _template;
    // Shared ownership keeps the aligner alive after the object that created it is gone.
    std::shared_ptr<IScrollAligmenter> _aligmenter;
};

class AHorizontalOrderer : public AScrollOrderer {};
class AVerticalOrderer : public AScrollOrderer {};

class LeftToRightOrderer : public AHorizontalOrderer {
public:
    int Direction() const override { return 1; }
};
class RightToLeftOrderer : public AHorizontalOrderer {
public:
    int Direction() const override { return -1; }
};
class TopToDownOrderer : public AVerticalOrderer {
public:
    // Down is the negative side of the vertical axis, so a top-down list steps with -1.
    int Direction() const override { return -1; }
};
class DownToTopOrderer : public AVerticalOrderer {
public:
    int Direction() const override { return 1; }
};

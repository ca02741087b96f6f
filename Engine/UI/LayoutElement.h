#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Overrides what an element asks of the layout group above it; a negative size is not set.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float MinWidth() const { return _minWidth; }
    float MinHeight() const { return _minHeight; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    float FlexibleWidth() const { return _flexibleWidth; }
    float FlexibleHeight() const { return _flexibleHeight; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

/// Sizes its own rectangle to what its content asks: its minimum or its preferred size, per axis.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    static void Describe(Type<ContentSizeFitter>& type);
    static void RegisterEnums();

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode fit) { _horizontalFit = fit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode fit) { _verticalFit = fit; }
    /// Sizes the rectangle now; the layout step does it every frame.
    void Fit();

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine

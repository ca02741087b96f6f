#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Layout.h"

namespace Engine {

class RectTransform;

/// Places the children of its element (those active and not ignoring layout), inside `padding`
/// (left, right, top, bottom), aligned by `childAlignment` (written as a text alignment) where they do
/// not fill the space.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Sets the children's anchors, places and (as the group says) sizes.
    virtual void Arrange() = 0;
    /// What the group asks of its own parent's layout.
    virtual LayoutSizes Sizes() const = 0;

    glm::vec4 Padding() const { return _padding; }
    void SetPadding(glm::vec4 padding) { _padding = padding; }
    TextAlign ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlign alignment) { _childAlignment = alignment; }

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform& Own() const;
    /// Where a run `required` long starts along an axis (0 x from the left, 1 y from the top).
    float StartOffset(int axis, float required) const;
    /// Puts a child at `position` from the top left of this rectangle along one axis, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    glm::vec4 _padding{0};
    TextAlign _childAlignment = TextAlign::UpperLeft;
};

/// Children side by side (Horizontal) or one above the other (Vertical), `spacing` apart. When it
/// controls their size it gives each its preferred size (less, down to its minimum, when space is
/// short) and shares out what is left by their flexible sizes; `childForceExpand` makes every child
/// flexible.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    void Arrange() override;
    LayoutSizes Sizes() const override;
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    void ArrangeAxis(int axis);

    int _axis;
    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(Type<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(Type<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

/// Children in cells of `cellSize`, `spacing` apart, filled from `startCorner` along `startAxis`;
/// the constraint fixes the number of columns or rows, or (Flexible) as many fit as the width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    static void Describe(Type<GridLayoutGroup>& type);
    static void RegisterEnums();

    void Arrange() override;
    LayoutSizes Sizes() const override;
    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    /// Columns and rows for `count` children in the rectangle as it is.
    glm::ivec2 Cells(int count) const;

private:
    glm::vec2 _cellSize{100};
    glm::vec2 _spacing{0};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine

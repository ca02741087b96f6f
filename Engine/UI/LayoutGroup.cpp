/*
 * Measures and places the children of layout groups, in a line or in a grid. Sizes reports what a
 * group needs to whatever stands above it; Arrange divides the group's present size, which must
 * therefore be settled first. Both start from Children and treat the axes alike, 0 being
 * horizontal and 1 vertical, with positions measured from the left and top edges.
 * SetChildAlongAxis turns those positions into anchors and an anchored position.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

/// Padding as (start, end) along an axis: left and right, or top and bottom.
glm::vec2 paddingAlong(glm::vec4 padding, int axis) {
    // The vector holds left, right, top and bottom, in that order.
    return axis == 0 ? glm::vec2(padding.x, padding.y) : glm::vec2(padding.z, padding.w);
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding)
        .Field("childAlignment", &LayoutGroup::_childAlignment)
        .Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
}

// Arranging needs a rectangle on the group's own entity, and its absence throws rather than
// yielding a size of zero.
RectTransform& LayoutGroup::Own() const {
    auto* rect = GetEntity().GetComponent<RectTransform>();
    if (!rect) throw std::logic_error("a layout group without a rect transform");
    return *rect;
}

// The children that count, in child order. Inactive, ignored and destroyed ones are left out, so
// they take up neither a place nor a gap. The pointers are borrowed.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetEntity().Children()) {
        if (child->IsDestroyed()) continue;
        if (auto* rect = child->GetComponent<RectTransform>(); rect && TakesPartInLayout(*rect))
            children.push_back(rect);
    }
    return children;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const glm::vec2 pad = paddingAlong(_padding, axis);
    const float available = Own().Size()[axis] - pad.x - pad.y;
    const int a = static_cast<int>(_childAlignment);
    // The alignment is read as a three by three table, row by row, so its enum order matters:
    // value 4 is column 1, row 1, a fraction of 0.5 on both axes.
    const float fraction = (axis == 0 ? a % 3 : a / 3) * 0.5f;
    // The required length excludes padding. With size 200, padding 10 on both sides and 100
    // required, the start is 10 + 80 * 0.5 = 50. When more is required than there is, the
    // difference is negative and the content overflows according to the alignment.
    return pad.x + (available - required) * fraction;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    glm::vec2 size2 = child.SizeDelta();
    size2[axis] = size;
    glm::vec2 lo = child.AnchorMin(), hi = child.AnchorMax();
    // With both anchors at one point the size delta is the size itself. The point is the left
    // edge, or the top, which is 1 because y runs up.
    lo[axis] = hi[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(lo, hi);
    child.SetSizeDelta(size2);
    // The anchors already match, so this overload skips its conversion and just sets the position.
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    glm::vec2 lo = child.AnchorMin(), hi = child.AnchorMax();
    if (lo[axis] != (axis == 0 ? 0.0f : 1.0f) || hi[axis] != lo[axis]) {
        // Read before the anchors move, since a stretched child's size depends on them; written
        // back as the delta, it keeps the child as large as it was.
        const glm::vec2 size = child.Size();
        lo[axis] = hi[axis] = axis == 0 ? 0.0f : 1.0f;
        child.SetAnchors(lo, hi);
        glm::vec2 delta = child.SizeDelta();
        delta[axis] = size[axis];
        child.SetSizeDelta(delta);
    }
    const float size = child.Size()[axis];
    glm::vec2 at = child.AnchoredPosition();
    // The position is that of the child's near edge, but the anchored position is its pivot's. At
    // 10 with size 40 and a centred pivot, x becomes 30 and y becomes -30.
    at[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(at);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::_spacing)
        .Field("childControlWidth", &LinearLayoutGroup::_childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::_childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::_childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::_childForceExpandHeight)
        .Property("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing);
}

// Along the group's own axis the children's sizes add up; across it the largest one counts.
LayoutSizes LinearLayoutGroup::Sizes() const {
    const std::vector<RectTransform*> children = Children();
    const bool control[2] = {_childControlWidth, _childControlHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};
    LayoutSizes total;
    for (int axis = 0; axis < 2; ++axis) {
        const glm::vec2 pad = paddingAlong(_padding, axis);
        float min = 0, preferred = 0, flexible = 0;
        for (RectTransform* child : children) {
            const LayoutSizes s = LayoutSizesOf(*child);
            // A child the group does not size counts with its present size, as both minimum and
            // preference.
            const float cMin = control[axis] ? s.min[axis] : child->Size()[axis];
            const float cPref = control[axis] ? std::max(s.preferred[axis], cMin) : cMin;
            // Forced expansion gives each child a weight of at least 1, even one that asks for
            // none.
            const float cFlex = expand[axis] ? std::max(s.flexible[axis], 1.0f) : s.flexible[axis];
            if (axis == _axis) {
                min += cMin;
                preferred += cPref;
                flexible += cFlex;
            } else {
                min = std::max(min, cMin);
                preferred = std::max(preferred, cPref);
                flexible = std::max(flexible, cFlex);
            }
        }
        // The test for empty also keeps the unsigned size() - 1 from wrapping. Three children of
        // 50 with spacing 10 and padding 5 on both ends ask for 150 + 20 + 10 = 180.
        if (axis == _axis && !children.empty()) {
            const float gaps = _spacing * static_cast<float>(children.size() - 1);
            min += gaps;
            preferred += gaps;
        }
        total.min[axis] = min + pad.x + pad.y;
        total.preferred[axis] = preferred + pad.x + pad.y;
        total.flexible[axis] = flexible;
    }
    return total;
}

void LinearLayoutGroup::Arrange() {
    // Widths first: the vertical pass asks for sizes again, so the height of a wrapped label goes
    // by the width it has just been given.
    ArrangeAxis(0);
    ArrangeAxis(1);
}

void LinearLayoutGroup::ArrangeAxis(int axis) {
    const std::vector<RectTransform*> children = Children();
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const glm::vec2 pad = paddingAlong(_padding, axis);
    const float size = Own().Size()[axis];
    const float inner = size - pad.x - pad.y;
    auto sizesOf = [&](RectTransform& child, float& min, float& preferred, float& flexible) {
        const LayoutSizes s = LayoutSizesOf(child);
        min = control ? s.min[axis] : child.Size()[axis];
        preferred = control ? std::max(s.preferred[axis], min) : min;
        flexible = expand ? std::max(s.flexible[axis], 1.0f) : s.flexible[axis];
    };
    // Across the group's axis each child is sized and aligned on its own.
    if (axis != _axis) {
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            sizesOf(*child, min, preferred, flexible);
            // In an inner length of 100, a child with minimum 20 and preference 60 gets 60, or all
            // 100 if it is flexible. The next line keeps it at its minimum even when that exceeds
            // the space.
            const float wanted = control ? Clamp(inner, min, flexible > 0 ? inner : preferred) : preferred;
            const float used = control ? std::max(wanted, min) : wanted;
            const float at = StartOffset(axis, used);
            if (control)
                SetChildAlongAxis(*child, axis, at, used);
            else
                SetChildAlongAxis(*child, axis, at);
        }
        return;
    }
    const LayoutSizes total = Sizes();
    const float totalMin = total.min[axis], totalPreferred = total.preferred[axis];
    const float totalFlexible = total.flexible[axis];
    // The totals include padding, which StartOffset adds itself, so it is taken off here.
    float position = StartOffset(axis, totalPreferred - pad.x - pad.y);
    float flexibleShare = 0;
    float shrink = 1;  // 0: everyone at their minimum, 1: at their preferred size
    if (control) {
        if (size > totalPreferred && totalFlexible > 0) {
            // Spare length per unit of weight: size 400 against a preferred 300 with weights 1 and
            // 3 gives 25, so the children grow by 25 and 75. The space is then filled, and the
            // start moves to the padding.
            flexibleShare = (size - totalPreferred) / totalFlexible;
            position = pad.x;
        }
        // At size 200 between a minimum of 100 and a preference of 300, shrink is 0.5 and each
        // child lands halfway between its own two sizes. Below the minimum it stays at 0 and the
        // children overflow; equal totals leave it at 1, avoiding a division by zero.
        if (totalPreferred > totalMin) shrink = Clamp01((size - totalMin) / (totalPreferred - totalMin));
        // Content squeezed below its preference starts at the padding whatever the alignment, so
        // any overflow falls at the far end.
        if (size < totalPreferred) position = pad.x;
    } else if (expand && size > totalPreferred && !children.empty()) {
        // Not sizing them, a forced expansion spreads the children over the space.
        flexibleShare = (size - totalPreferred) / static_cast<float>(children.size());
        position = pad.x;
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        sizesOf(*child, min, preferred, flexible);
        if (control) {
            // One of the two terms is idle: with spare space shrink is 1, and with too little the
            // share is 0.
            const float childSize = LerpUnclamped(min, preferred, shrink) + flexible * flexibleShare;
            SetChildAlongAxis(*child, axis, position, childSize);
            position += childSize + _spacing;
        } else {
            // Half the share goes before the child and half after it, centring it in its slot.
            // With a share of 20, a child of 40 starts 10 in and the next slot begins 60 plus the
            // spacing further on.
            SetChildAlongAxis(*child, axis, position + flexibleShare * 0.5f);
            position += min + flexibleShare + _spacing;
        }
    }
}

void GridLayoutGroup::RegisterEnums() {
    Enums::Add<Corner>("Engine.GridLayoutGroup.Corner", {{"UpperLeft", Corner::UpperLeft},
                                                         {"UpperRight", Corner::UpperRight},
                                                         {"LowerLeft", Corner::LowerLeft},
                                                         {"LowerRight", Corner::LowerRight}});
    Enums::Add<Axis>("Engine.GridLayoutGroup.Axis",
                     {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    Enums::Add<Constraint>("Engine.GridLayoutGroup.Constraint",
                           {{"Flexible", Constraint::Flexible},
                            {"FixedColumnCount", Constraint::FixedColumnCount},
                            {"FixedRowCount", Constraint::FixedRowCount}});
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::_cellSize)
        .Field("spacing", &GridLayoutGroup::_spacing)
        .Field("startCorner", &GridLayoutGroup::_startCorner)
        .Field("startAxis", &GridLayoutGroup::_startAxis)
        .Field("constraint", &GridLayoutGroup::_constraint)
        .Field("constraintCount", &GridLayoutGroup::_constraintCount)
        .Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
}

// Returns columns and rows. The count is raised to at least 1, so an empty grid still yields a
// valid cell count.
glm::ivec2 GridLayoutGroup::Cells(int count) const {
    count = std::max(count, 1);
    const int fixed = std::max(_constraintCount, 1);
    auto fits = [&](int axis) {
        const glm::vec2 pad = paddingAlong(_padding, axis);
        const float step = _cellSize[axis] + _spacing[axis];
        // One spacing is added because n cells have n - 1 gaps: width 320 with cells of 100 and
        // spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing an exact fit.
        const float room = Own().Size()[axis] - pad.x - pad.y + _spacing[axis] + 0.001f;
        // A step of zero or less cannot be divided by, so all the children go in one line.
        return step > 0 ? std::max(1, static_cast<int>(std::floor(room / step))) : count;
    };
    // Rounds up, so that 7 children over 3 columns take 3 rows.
    auto rest = [count](int across) { return (count + across - 1) / across; };
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            return {fixed, rest(fixed)};
        case Constraint::FixedRowCount:
            return {rest(fixed), fixed};
        case Constraint::Flexible:
            break;
    }
    if (_startAxis == Axis::Horizontal) {
        // No more columns than children, so that alignment works on cells that are filled.
        const int columns = std::min(fits(0), count);
        return {columns, rest(columns)};
    }
    const int rows = std::min(fits(1), count);
    return {rest(rows), rows};
}

LayoutSizes GridLayoutGroup::Sizes() const {
    const int count = static_cast<int>(Children().size());
    glm::ivec2 cells = Cells(count);
    // Such a grid asks for a roughly square width instead of repeating the one it has: 10 children
    // ask for 4 columns. The rows still come from the present width.
    if (_constraint == Constraint::Flexible && _startAxis == Axis::Horizontal)
        cells.x = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    LayoutSizes sizes;
    for (int axis = 0; axis < 2; ++axis) {
        const glm::vec2 pad = paddingAlong(_padding, axis);
        // An empty grid asks for its padding alone, although Cells reports at least one.
        const int n = count == 0 ? 0 : cells[axis];
        const float length =
            static_cast<float>(n) * _cellSize[axis] + static_cast<float>(std::max(n - 1, 0)) * _spacing[axis];
        // Cells do not shrink, so minimum and preference are the same, and the flexible share
        // stays 0.
        sizes.min[axis] = sizes.preferred[axis] = length + pad.x + pad.y;
    }
    return sizes;
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = Children();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const glm::ivec2 cells = Cells(count);
    // How many there really are along each side (a last row may be short, yet the grid is as wide).
    const int along = _startAxis == Axis::Horizontal ? cells.x : cells.y;
    // A fixed count may exceed the children: with 5 columns and 2 children, 2 are used, and
    // alignment centres those 2 rather than 5.
    const glm::ivec2 used = _startAxis == Axis::Horizontal ? glm::ivec2(std::min(cells.x, count), cells.y)
                                                           : glm::ivec2(cells.x, std::min(cells.y, count));
    const glm::vec2 required =
        glm::vec2(used) * _cellSize + glm::vec2(glm::max(used - 1, glm::ivec2(0))) * _spacing;
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    const bool right = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool lower = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Child 5 with 3 along the start axis falls at x 2, y 1; filling vertically swaps the two.
        int x = i % along, y = i / along;
        if (_startAxis == Axis::Vertical) std::swap(x, y);
        // Mirrored within the used cells: with 3 in use, column 2 becomes 0. Children keep their
        // order and just start from the other side.
        if (right) x = used.x - 1 - x;
        if (lower) y = used.y - 1 - y;
        // The child's own size is replaced by the cell's on both axes, whatever it asked for.
        SetChildAlongAxis(*children[i], 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

}  // namespace Engine

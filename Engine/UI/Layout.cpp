/*
 * Lays out an entity tree in two passes and gathers the sizes both rest on. Fitters run from the
 * leaves up, then rectangles are placed and groups arranged from the root down. LayoutSizesOf
 * links them: a fitter asks it about its own element and a linear group about each child, which
 * recurses through nested groups.
 */
#include "Engine/UI/Layout.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

// The first active and enabled component of the type, or null; a disabled one thus counts as
// absent.
template <class T>
T* live(const Entity& e) {
    for (T* c : e.GetComponents<T>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void fitLeavesFirst(Entity& e) {
    if (!e.ActiveInHierarchy()) return;
    // Children first, because a parent's fitted size may be built from the sizes they end up with.
    for (const auto& child : e.Children())
        if (!child->IsDestroyed()) fitLeavesFirst(*child);
    if (auto* fitter = live<ContentSizeFitter>(e)) fitter->Fit();
}

void arrangeFromTop(Entity& e) {
    if (!e.ActiveInHierarchy()) return;
    // The order matters: the rectangle is placed before its group divides the space, and children
    // are descended into after the group has set theirs.
    if (auto* rect = e.GetComponent<RectTransform>()) rect->Place();
    if (auto* group = live<LayoutGroup>(e)) group->Arrange();
    for (const auto& child : e.Children())
        if (!child->IsDestroyed()) arrangeFromTop(*child);
}

}  // namespace

void RegisterLayoutEnums() {
    ContentSizeFitter::RegisterEnums();
    GridLayoutGroup::RegisterEnums();
}

bool TakesPartInLayout(const RectTransform& child) {
    if (!child.GetEntity().ActiveInHierarchy()) return false;
    const LayoutElement* element = live<LayoutElement>(child.GetEntity());
    // An element without an enabled LayoutElement takes part.
    return !element || !element->IgnoreLayout();
}

LayoutSizes LayoutSizesOf(const RectTransform& element) {
    LayoutSizes sizes;
    const Entity& e = element.GetEntity();
    // A group's answer replaces that of any graphic on the same entity, so a background picture
    // does not enlarge it. Without a group, the largest preferred size among the enabled graphics
    // is used per axis.
    if (const LayoutGroup* group = live<LayoutGroup>(e)) {
        sizes = group->Sizes();
    } else {
        for (const Graphic* graphic : e.GetComponents<Graphic>())
            if (graphic->IsActiveAndEnabled())
                sizes.preferred = glm::max(sizes.preferred, graphic->PreferredSize());
    }
    if (const LayoutElement* le = live<LayoutElement>(e)) {
        const float values[6] = {le->MinWidth(),        le->MinHeight(),     le->PreferredWidth(),
                                 le->PreferredHeight(), le->FlexibleWidth(), le->FlexibleHeight()};
        glm::vec2* slots[3] = {&sizes.min, &sizes.preferred, &sizes.flexible};
        // Index i / 2 picks the slot and i % 2 the axis, so 3 is the preferred height. Zero counts
        // as set and overrides the content; a negative value leaves it.
        for (int i = 0; i < 6; ++i)
            if (values[i] >= 0) (*slots[i / 2])[i % 2] = values[i];
    }
    // The minimum wins over a smaller preference: 100 against 60 gives 100.
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}

void LayOutTree(Entity& root) {
    // Fitters go first so that the groups share out space using the fitted sizes.
    fitLeavesFirst(root);
    arrangeFromTop(root);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("minWidth", &LayoutElement::_minWidth)
        .Field("minHeight", &LayoutElement::_minHeight)
        .Field("preferredWidth", &LayoutElement::_preferredWidth)
        .Field("preferredHeight", &LayoutElement::_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
        .Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight);
}

void ContentSizeFitter::RegisterEnums() {
    Enums::Add<FitMode>("Engine.ContentSizeFitter.Fit", {{"Unconstrained", FitMode::Unconstrained},
                                                         {"MinSize", FitMode::MinSize},
                                                         {"PreferredSize", FitMode::PreferredSize}});
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::_horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::_verticalFit)
        .Operation("Fit", &ContentSizeFitter::Fit);
}

void ContentSizeFitter::Fit() {
    auto* rect = GetEntity().GetComponent<RectTransform>();
    if (!rect) return;
    // Both axes are measured before either is changed, so a height that depends on the width goes
    // by the width held on entry.
    const LayoutSizes sizes = LayoutSizesOf(*rect);
    const FitMode fits[2] = {_horizontalFit, _verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        // Graphics add to the preferred size alone, so MinSize on a lone graphic gives 0 unless a
        // layout element sets a minimum.
        const float size = fits[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis];
        // Differences within the tolerance are skipped, so a settled rectangle is not written
        // again each frame.
        if (std::abs(rect->Size()[axis] - size) > 1e-4f)
            rect->SetSizeWithCurrentAnchors(
                axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace Engine

/*
 * Walks an entity tree depth first and gives each graphic the state gathered above it. The state
 * is passed by value, so what a group or mask changes reaches its descendants and not its
 * siblings. GroupStateOf applies the same group rules along one element's parent chain, leaving
 * matrix and clip at their defaults.
 */
#include "Engine/UI/InterfaceWalk.h"

#include "Engine/Core/Entity.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

void applyGroups(const Entity& entity, InterfaceState& state) {
    for (CanvasGroup* group : entity.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        // Drops everything gathered so far, earlier groups on this entity included. Under a parent
        // alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores its parents.
        if (group->IgnoreParentGroups()) {
            state.alpha = 1;
            state.interactable = state.blocksRaycasts = true;
        }
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
}

void walk(Entity& entity, InterfaceState state, bool screen,
          const std::function<void(Graphic&, const InterfaceState&)>& visit) {
    if (!entity.ActiveSelf() || entity.IsDestroyed()) return;
    applyGroups(entity, state);
    RectMask* mask = nullptr;
    // With several enabled masks on one entity, the last one counts.
    for (RectMask* m : entity.GetComponents<RectMask>())
        if (m->IsActiveAndEnabled()) mask = m;
    // A copy, so that hiding the mask's graphic does not hide its children.
    InterfaceState own = state;
    if (auto* m = dynamic_cast<Mask*>(mask)) own.hidden = !m->ShowMaskGraphic();
    // A graphic without a rectangle has nothing to cover and is passed over.
    const RectTransform* rect = entity.GetComponent<RectTransform>();
    if (rect)
        for (Graphic* graphic : entity.GetComponents<Graphic>())
            if (graphic->IsActiveAndEnabled()) visit(*graphic, own);
    // Narrowed after the entity's own graphics were visited: a mask cuts its descendants, not
    // itself.
    if (mask && screen && rect) {
        const Rect r = rect->ScreenRect();
        state.clip = state.clipped ? state.clip.Intersect(r) : r;
        state.clipped = true;
    }
    const glm::mat4 parent = state.matrix;
    for (const auto& child : entity.Children()) {
        state.matrix = parent * RectTransform::LocalMatrix(child->GetTransform());
        walk(*child, state, screen, visit);
    }
}

}  // namespace

void WalkInterface(Entity& root, const std::function<void(Graphic&, const InterfaceState&)>& visit) {
    // The walk tests each entity's own flag going down, so inactive ancestors of the root must be
    // ruled out here.
    if (!root.ActiveInHierarchy()) return;
    const Canvas* canvas = root.GetComponent<Canvas>();
    const bool screen = !canvas || canvas->RenderMode() == Canvas::Mode::Screen;
    InterfaceState state;
    state.matrix = !canvas  ? root.GetTransform().LocalToWorld()
                   : screen ? canvas->CanvasToScreen()
                            : root.GetTransform().LocalToWorld();
    walk(root, state, screen, visit);
}

InterfaceState GroupStateOf(const Entity& element) {
    std::vector<const Entity*> chain;
    for (const Entity* e = &element; e; e = e->Parent())
        chain.push_back(e);
    InterfaceState state;
    // From the topmost ancestor down, so a group that ignores its parents drops just what stands
    // above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        applyGroups(**it, state);
    return state;
}

}  // namespace Engine

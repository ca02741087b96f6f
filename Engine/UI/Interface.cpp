#include "Engine/UI/Interface.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "Engine/Core/Entity.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InterfaceWalk.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

struct PointerState {
    PointerEventData data;
    Ref<Entity> clickable;  // the click handler found at the press
    bool down = false;
    bool eligibleForClick = false;
};

struct State {
    glm::ivec2 screen{1280, 720};
    std::map<int, PointerState> pointers;
    Ref<Component> selected;
    std::optional<glm::vec2> mouse;  // where the cursor was last frame; unknown before the first
};

/// The mouse, as a finger and while it hovers, is one pointer; each touch is another.
constexpr int mousePointer = -1;

/// Hands this frame's fingers and the mouse's moves to the event system.
void feedFingers(State& state) {
    for (const Finger& finger : Input::GetFingers()) {
        const int id = finger.mouse ? mousePointer : finger.index;
        if (finger.down) {
            Interface::Pointer(id, finger.startScreenPosition, PointerPhase::Began);
            if (finger.screenPosition != finger.startScreenPosition)
                Interface::Pointer(id, finger.screenPosition, PointerPhase::Moved);
        } else if (finger.screenDelta != glm::vec2(0)) {
            Interface::Pointer(id, finger.screenPosition, PointerPhase::Moved);
        }
        if (!finger.up) continue;
        Interface::Pointer(id, finger.screenPosition, PointerPhase::Ended);
        // The mouse stays where it was let go, over what it pressed.
        if (finger.mouse) Interface::Pointer(id, finger.screenPosition, PointerPhase::Hovered);
    }
    // A cursor that has not moved since the game began hovers over nothing.
    const glm::vec2 mouse = Input::MousePosition();
    const bool moved = state.mouse && *state.mouse != mouse;
    state.mouse = mouse;
    if (moved && !Input::GetMouseButton(MouseButton::Left))
        Interface::Pointer(mousePointer, mouse, PointerPhase::Hovered);
}

std::weak_ptr<State>& running() {
    static std::weak_ptr<State> state;
    return state;
}

/// The run's state; outside a run, one that serves headless helpers and ends with the process.
State& state() {
    if (auto live = running().lock()) return *live;
    static State outside;
    if (!Runtime::Exists()) return outside;
    auto made = std::make_shared<State>();
    running() = made;
    // The frame's steps own the state, so it ends with the run.
    Runtime::Current().OnPhase(FramePhase::Input, [made] { feedFingers(*made); });
    Runtime::Current().OnPhase(FramePhase::Layout, [made] { Interface::Layout(); });
    // Camera drags and taps that start on a widget are the interface's.
    Input::SetInterfaceHitTest([](glm::vec2 screen) { return Interface::IsOverInterface(screen); });
    return *made;
}

/// The nearest entity from `e` upwards with a live component that implements I.
template <class I>
Entity* handlerOf(Entity* e) {
    for (; e; e = e->Parent()) {
        for (const auto& component : e->Components())
            if (!component->IsDestroyed() && component->IsActiveAndEnabled() &&
                dynamic_cast<I*>(component.get()))
                return e;
    }
    return nullptr;
}

/// Calls `call` on each live component of `e` that implements I; a throw is logged and the rest go on.
template <class I, class F>
void send(Entity* e, F call) {
    if (!e) return;
    for (Component* component : e->GetComponents<Component>()) {
        auto* handler = dynamic_cast<I*>(component);
        if (!handler || !component->IsActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error(error.what(), component->Path());
        }
    }
}

std::vector<Entity*> chainOf(Entity* e) {
    std::vector<Entity*> chain;
    for (; e; e = e->Parent())
        chain.push_back(e);
    return chain;
}

void hover(PointerState& p, Entity* now) {
    Entity* before = p.data.hovered.Get();
    if (before == now) return;
    const std::vector<Entity*> left = chainOf(before), entered = chainOf(now);
    p.data.hovered = Ref<Entity>(now);
    for (Entity* e : left)
        if (std::find(entered.begin(), entered.end(), e) == entered.end())
            send<IPointerExit>(e, [&](IPointerExit& h) { h.PointerExit(p.data); });
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (std::find(left.begin(), left.end(), *it) == left.end())
            send<IPointerEnter>(*it, [&](IPointerEnter& h) { h.PointerEnter(p.data); });
}

void release(PointerState& p, Entity* hit, bool click) {
    Entity* pressed = p.data.pressed.Get();
    send<IPointerUp>(pressed, [&](IPointerUp& h) { h.PointerUp(p.data); });
    if (click && p.eligibleForClick && p.clickable && handlerOf<IPointerClick>(hit) == p.clickable.Get())
        send<IPointerClick>(p.clickable.Get(), [&](IPointerClick& h) { h.PointerClick(p.data); });
    if (p.data.dragging) send<IEndDrag>(p.data.dragged.Get(), [&](IEndDrag& h) { h.EndDrag(p.data); });
    p.data.pressed = {};
    p.data.dragged = {};
    p.data.dragging = false;
    p.clickable = {};
    p.down = false;
    p.eligibleForClick = false;
}

/// The nearest hit graphic of the world canvases that have a camera, or null.
Graphic* raycastWorld(glm::vec2 screen) {
    Graphic* nearest = nullptr;
    float nearestDistance = 0;
    for (const Ref<Canvas>& ref : RenderList<Canvas>::Items()) {
        Canvas* canvas = ref.Get();
        if (!canvas || canvas->RenderMode() != Canvas::Mode::World || !canvas->WorldCamera()) continue;
        const Ray ray = canvas->WorldCamera()->ScreenPointToRay(screen);
        WalkInterface(canvas->GetEntity(), [&](Graphic& graphic, const InterfaceState& s) {
            if (!graphic.RaycastTarget() || !s.blocksRaycasts) return;
            const RectTransform& rect = graphic.GetRectTransform();
            glm::vec2 local;
            float distance = 0;
            if (!rect.RayToLocal(ray, local, distance) || !rect.GetRect().Contains(local) ||
                !graphic.HitsAt(local))
                return;
            // Within one canvas the one drawn later wins; between canvases the nearer.
            if (!nearest || &nearest->GetRectTransform().RootCanvas()->GetEntity() == &canvas->GetEntity() ||
                distance < nearestDistance) {
                nearest = &graphic;
                nearestDistance = distance;
            }
        });
    }
    return nearest;
}

}  // namespace

glm::ivec2 Interface::ScreenSize() {
    return state().screen;
}

void Interface::SetScreenSize(glm::ivec2 size) {
    state().screen = glm::max(size, glm::ivec2(1));
}

void Interface::Start() {
    state();
}

std::vector<Canvas*> Interface::ScreenCanvases() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& ref : RenderList<Canvas>::Items()) {
        Canvas* canvas = ref.Get();
        if (!canvas || canvas->RenderMode() != Canvas::Mode::Screen) continue;
        if (!canvas->IsRoot()) continue;  // drawn as part of the canvas it is in
        canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

void Interface::Layout() {
    for (const Ref<Canvas>& ref : RenderList<Canvas>::Items()) {
        Canvas* canvas = ref.Get();
        if (!canvas) continue;
        canvas->FitScreen();
        LayOutTree(canvas->GetEntity());
    }
}

Graphic* Interface::Raycast(glm::vec2 screen) {
    const std::vector<Canvas*> canvases = ScreenCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* top = nullptr;
        WalkInterface((*it)->GetEntity(), [&](Graphic& graphic, const InterfaceState& s) {
            if (!graphic.RaycastTarget() || !s.blocksRaycasts) return;
            if (s.clipped && !s.clip.Contains(screen)) return;
            glm::vec2 local;
            if (RectTransform::ScreenToLocal(s.matrix, screen, local) &&
                graphic.GetRectTransform().GetRect().Contains(local) && graphic.HitsAt(local))
                top = &graphic;
        });
        if (top) return top;
    }
    return raycastWorld(screen);
}

void Interface::Pointer(int pointerId, glm::vec2 screen, PointerPhase phase) {
    PointerState& p = state().pointers[pointerId];
    p.data.pointerId = pointerId;
    p.data.delta = phase == PointerPhase::Began ? glm::vec2(0) : screen - p.data.position;
    p.data.position = screen;
    Graphic* graphic = Raycast(screen);
    Entity* hit = graphic ? &graphic->GetEntity() : nullptr;

    if (phase == PointerPhase::Began) {
        if (p.down) release(p, hit, false);
        hover(p, hit);
        p.down = true;
        p.eligibleForClick = true;
        p.data.pressPosition = screen;
        p.data.useDragThreshold = true;
        Entity* down = handlerOf<IPointerDown>(hit);
        Entity* click = handlerOf<IPointerClick>(hit);
        p.clickable = Ref<Entity>(click);
        p.data.pressed = Ref<Entity>(down ? down : click);
        // A press anywhere else takes the keyboard from the element that had it.
        Component* selected = state().selected.Get();
        if (selected && p.data.pressed.Get() != &selected->GetEntity()) state().selected = {};
        send<IPointerDown>(down, [&](IPointerDown& h) { h.PointerDown(p.data); });
        Entity* drag = handlerOf<IDrag>(hit);
        p.data.dragged = Ref<Entity>(drag);
        send<IInitializePotentialDrag>(
            drag, [&](IInitializePotentialDrag& h) { h.InitializePotentialDrag(p.data); });
        return;
    }
    if (phase == PointerPhase::Hovered || !p.down) {
        hover(p, hit);
        return;
    }
    if (phase == PointerPhase::Moved) {
        hover(p, hit);
        Entity* drag = p.data.dragged.Get();
        if (drag && !p.data.dragging &&
            (!p.data.useDragThreshold || Distance(screen, p.data.pressPosition) >= DragThreshold)) {
            p.data.dragging = true;
            send<IBeginDrag>(drag, [&](IBeginDrag& h) { h.BeginDrag(p.data); });
            // A drag taken by another element (a scroll view under a button) ends the press.
            if (p.data.pressed && p.data.pressed.Get() != drag) {
                send<IPointerUp>(p.data.pressed.Get(), [&](IPointerUp& h) { h.PointerUp(p.data); });
                p.data.pressed = {};
            }
            if (p.clickable.Get() != drag) p.eligibleForClick = false;
        }
        if (p.data.dragging && p.data.dragged)
            send<IDrag>(p.data.dragged.Get(), [&](IDrag& h) { h.Drag(p.data); });
        return;
    }
    release(p, hit, phase == PointerPhase::Ended);
    hover(p, nullptr);
}

Component* Interface::Selected() {
    return state().selected.Get();
}

void Interface::SetSelected(Component* component) {
    state().selected = Ref<Component>(component);
}

}  // namespace Engine

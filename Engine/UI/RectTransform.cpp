/*
 * Turns anchors, pivot, size delta and anchored position into the Transform's local x and y, and
 * converts points between the rectangle, its canvas, the window and the world. The anchor, pivot
 * and size setters store their value and call Place, which takes in any outside move through
 * Adopt, writes the local position and remembers it in `_placed`. Sizes are computed up the parent
 * chain on request, not stored, so a change of size has to be pushed down to the child rectangles.
 */
#include "Engine/UI/RectTransform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/UI/Canvas.h"

namespace Engine {
void RectTransform::RegisterEnums() {
    Enums::Add<Axis>("Engine.RectTransform.Axis",
                     {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
}

void RectTransform::Describe(Type<RectTransform>& type) {
    // Fields bind straight to the members, while the properties of the same names go through the
    // setters and so place the rectangle too.
    type.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("size", &RectTransform::Size)
        .Property("screenPosition", &RectTransform::ScreenPosition, &RectTransform::SetScreenPosition)
        .Operation("SetWidth", &RectTransform::SetWidth)
        .Operation("SetHeight", &RectTransform::SetHeight)
        .Operation("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Operation("SetFullSizeOfParent",
                   static_cast<void (RectTransform::*)()>(&RectTransform::SetFullSizeOfParent))
        .Operation("SetFullSizeOfParent",
                   static_cast<void (RectTransform::*)(glm::vec2)>(&RectTransform::SetFullSizeOfParent));
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    if (anchor == _anchorMin) return;
    _anchorMin = anchor;
    Place(true);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    if (anchor == _anchorMax) return;
    _anchorMax = anchor;
    Place(true);
}

// Stores both anchors before the single Place, so the subtree is never laid out with one new and
// one old anchor.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Place(true);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    // The anchored position is kept, so the rectangle shifts: 100 wide with both anchors equal, a
    // pivot x going from 0.5 to 0 moves the left edge 50 to the right. Children follow because
    // their places are measured from this pivot.
    Place(true);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Adopt();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    // Takes in an outside move before the overwrite; otherwise Place would add it to the new
    // value. Placed at 10, moved to 15 and then set to 0, the element would end at 5.
    Adopt();
    _anchoredPosition = position;
    // Children can stay as they are: neither this size nor this pivot changed.
    Place();
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    return {AnchoredPosition(), GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 position) {
    Transform& t = GetTransform();
    t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, position.z});
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    if (size == _sizeDelta) return;
    _sizeDelta = size;
    Place(true);
}

RectTransform* RectTransform::ParentRect() const {
    Entity* parent = GetEntity().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0);
    // With anchors 0 to 1 in a parent 400 wide, a size delta of -20 gives 380. Without a parent
    // rectangle the size delta is the whole size.
    return _sizeDelta + (_anchorMax - _anchorMin) * parentSize;
}

Rect RectTransform::GetRect() const {
    const glm::vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0;
    // Size() solved for the delta: 150 wide with anchors 0.25 to 0.75 in a parent of 400 needs 150
    // - 200 = -50.
    _sizeDelta[i] = size - (_anchorMax[i] - _anchorMin[i]) * parentSize;
    Place(true);
}

void RectTransform::SetFullSizeOfParent(glm::vec2 anchoredPosition) {
    Adopt();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = anchoredPosition;
    Place(true);
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {0, 0};
    const Rect p = parent->GetRect();
    // The pivot picks the point between the two anchors. Anchors 0.25 to 0.75 with pivot 0 give
    // 0.25; in a parent 400 wide with a centred pivot that is -200 + 100 = -100.
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return p.Min() + anchor * p.Size();
}

void RectTransform::Adopt() const {
    // Before the first Place there is no written position to compare with, so the Transform's
    // initial place does not count as a move.
    if (!_isPlaced || !ParentRect()) return;
    const glm::vec2 local(GetTransform().LocalPosition());
    if (local == _placed) return;
    _anchoredPosition += local - _placed;
    _placed = local;
}

void RectTransform::Place(bool children) {
    if (ParentRect()) {
        // Must come before the write below, which would erase the outside move. It compares local
        // positions only, so anchors already changed by a setter do not disturb it.
        Adopt();
        Transform& t = GetTransform();
        const glm::vec2 local = AnchorReference() + _anchoredPosition;
        t.SetLocalPosition({local, t.LocalPosition().z});
        _placed = local;
        _isPlaced = true;
    }
    if (!children) return;
    for (const auto& child : GetEntity().Children()) {
        if (child->IsDestroyed()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Place(true);
    }
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // Keeps climbing after a match, so the topmost canvas wins over nested ones.
    for (Entity* e = &GetEntity(); e; e = e->Parent())
        if (auto* canvas = e->GetComponent<Canvas>()) found = canvas;
    return found;
}

glm::mat4 RectTransform::LocalToCanvas() const {
    // Above the topmost canvas nothing counts; a nested canvas counts as an element.
    const Canvas* root = RootCanvas();
    glm::mat4 chain(1);
    // Each ancestor multiplies from the left, so it applies after the matrices below it. The root
    // canvas's own matrix is left out.
    for (const Entity* e = &GetEntity(); e && (!root || e != &root->GetEntity()); e = e->Parent())
        chain = LocalMatrix(e->GetTransform()) * chain;
    return chain;
}

glm::mat4 RectTransform::LocalToScreen() const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return LocalToCanvas();
    return canvas->CanvasToScreen() * LocalToCanvas();
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const Rect r = GetRect();
    const glm::mat4 m = LocalToScreen();
    const glm::vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = glm::vec2(m * glm::vec4(corners[i], 0, 1));
    return out;
}

glm::vec2 RectTransform::ScreenPosition() const {
    return glm::vec2(LocalToScreen() * glm::vec4(0, 0, 0, 1));
}

void RectTransform::SetScreenPosition(glm::vec2 screen) {
    Transform& t = GetTransform();
    // Removing this element's own matrix leaves the parent's space, in which the local position is
    // expressed.
    const glm::mat4 parentToScreen = LocalToScreen() * glm::inverse(LocalMatrix(t));
    glm::vec2 local;
    if (!ScreenToLocal(parentToScreen, screen, local)) return;
    // Only the Transform is written; the next Adopt turns the difference into anchored position.
    t.SetLocalPosition({local, t.LocalPosition().z});
}

Rect RectTransform::ScreenRect() const {
    const auto c = ScreenCorners();
    glm::vec2 lo = c[0], hi = c[0];
    for (const glm::vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}

glm::mat4 RectTransform::LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
           glm::scale(glm::mat4(1), t.LocalScale());
}

bool RectTransform::ScreenToLocal(const glm::mat4& m, glm::vec2 screen, glm::vec2& local) {
    // Solve for the point of the rectangle's plane (z = 0) that lands on the screen point.
    const glm::mat2 plane{glm::vec2(m[0]), glm::vec2(m[1])};
    const float det = glm::determinant(plane);
    // The plane's axes fall on one line on screen, so no single local point answers; `local` is
    // left untouched.
    if (std::abs(det) < 1e-8f) return false;
    local = glm::inverse(plane) * (screen - glm::vec2(m[3]));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // Testing in local space keeps the hit exact for a turned rectangle, where the screen bounds
    // would be too large.
    return ScreenToLocal(screen, local) && GetRect().Contains(local);
}

bool RectTransform::RayToLocal(const Ray& ray, glm::vec2& local, float& distance) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const glm::vec3 origin(toWorld[3]);
    const glm::vec3 normal = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
    const float facing = glm::dot(normal, ray.direction);
    if (std::abs(facing) < 1e-8f) return false;
    // The normal is not unit length, but its length cancels out in this division.
    distance = glm::dot(normal, origin - ray.origin) / facing;
    // Written as a negation so that NaN is refused too. By now `distance` has been overwritten,
    // even when the result is false.
    if (!(distance >= 0)) return false;
    const glm::vec4 p = glm::inverse(toWorld) * glm::vec4(ray.At(distance), 1);
    local = glm::vec2(p);
    return true;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const glm::mat4 m = GetTransform().LocalToWorld();
    const glm::vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    std::array<glm::vec3, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = glm::vec3(m * glm::vec4(corners[i], 0, 1));
    return out;
}

}  // namespace Engine

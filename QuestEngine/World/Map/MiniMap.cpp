/*
 * Keeps pooled icons in step with the sets and turns the map with the player in LateFrame. Woken
 * subscribes to the groups' sets and adds their present members; after that AddIcon and RemoveIcon
 * maintain two tables together: `_icons`, keyed by the entity's id, and `_movables`, keyed by the
 * icon's id and holding the entity to follow. Single targets sit on a layer of their own and in
 * neither table; LateFrame reaches their icons through the image that InitImage kept.
 */
#include "QuestEngine/World/Map/MiniMap.h"

#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

void MiniMap::Describe(Engine::Type<MiniMap>& type) {
    using Self = MiniMap;
    type.Field("_widthRadius", &Self::_widthRadius)
        .Field("_palyer", &Self::_palyer)
        .Field("_mapRectTransform", &Self::_mapRectTransform)
        .Field("_singleTargetsParent", &Self::_singleTargetsParent)
        .Field("_camera", &Self::_camera)
        .Field("_iconsPool", &Self::_iconsPool)
        .Field("_targets", &Self::_targets)
        .Field("_singleTargets", &Self::_singleTargets)
        .Field("_sizeOfMap", &Self::_sizeOfMap)
        .Field("_sqrWidthRadius", &Self::_sqrWidthRadius);
}

void MiniMap::Woken() {
    // Project multiplies by this width, so it is read before the first icon is placed.
    _sizeOfMap = _mapRectTransform->Width();
    if (_targets) {
        _targets->ForEach([this](SpriteTransfomSets group) {
            GameCore::TransformRuntimeSet* set = group.Set();
            if (!set) return;
            // The listener outlives this pass over the groups, hence its own copy of the group; a
            // captured reference would dangle.
            set->OnAddComplete().AddListener(
                this, std::function<void(Engine::Transform*)>(
                          [this, group](Engine::Transform* entity) { AddIcon(entity, group); }));
            set->OnRemoveComplete().AddListener(
                this, std::function<void(Engine::Transform*)>(
                          [this](Engine::Transform* entity) { RemoveIcon(entity); }));
            // Members that joined earlier are added here. AddIcon skips an entity that already has
            // an icon, so Enabled can walk the same sets again without doubling them.
            set->ForEach([&](Engine::Transform* entity) { AddIcon(entity, group); });
        });
    }
    // Squared once here so that LateFrame can compare squared lengths without a root: a radius of
    // 120 gives 14400.
    _sqrWidthRadius = _widthRadius * _widthRadius;
    if (!_camera) return;
    for (SpriteTransformVariable& target : _singleTargets) {
        Engine::Transform* transform = target.transform();
        if (!transform) continue;
        Engine::Entity* icon = _iconsPool->Pop(&_singleTargetsParent->GetTransform());
        if (!icon) continue;
        auto* rect = icon->GetComponent<Engine::RectTransform>();
        PlaceIcon(*rect, _singleTargetsParent->GetTransform(), Project(transform->Position()));
        icon->SetName(icon->Name() + transform->Name());
        if (target.IsRotatable()) rect->GetTransform().SetRotation(ScreenTurn(-Heading(*transform)));
        target.InitImage(icon->GetComponent<Engine::UIImage>());
    }
}

// Enabled again, it shows the sets as they are now; icons it already holds are kept.
void MiniMap::Enabled() {
    if (!_targets) return;
    _targets->ForEach([this](SpriteTransfomSets group) {
        if (group.Set()) group.Set()->ForEach([&](Engine::Transform* entity) { AddIcon(entity, group); });
    });
}

// The sets may change while it is off: its icons go back to the pool rather than linger
// unmoved, and enabling builds them afresh.
void MiniMap::Disabled() {
    // Only the sets' icons go back. Those of the single targets stay out, because Woken alone
    // takes them and enabling would not bring them back.
    for (const auto& [entity, icon] : _icons)
        if (icon) _iconsPool->Push(&icon->GetEntity());
    _icons.clear();
    _movables.clear();
}

void MiniMap::AddIcon(Engine::Transform* entity, SpriteTransfomSets group) {
    // One icon per entity: an entity found in the sets of two groups keeps the look of the group
    // that added it first.
    if (!entity || !_camera || _icons.contains(entity->InstanceId())) return;
    Engine::Entity* icon = _iconsPool->Pop(&_mapRectTransform->GetTransform());
    if (!icon) return;
    auto* rect = icon->GetComponent<Engine::RectTransform>();
    PlaceIcon(*rect, _mapRectTransform->GetTransform(), Project(entity->Position()));
    _icons[entity->InstanceId()] = rect;
    // A static entity gets no entry, so LateFrame keeps its icon upright but does not move it.
    if (!group.Static()) _movables[icon->InstanceId()] = entity;
    group.InitImage(icon->GetComponent<Engine::UIImage>());
}

void MiniMap::RemoveIcon(Engine::Transform* entity) {
    if (!entity) return;
    const auto found = _icons.find(entity->InstanceId());
    if (found == _icons.end()) return;
    if (Engine::RectTransform* icon = found->second.Get()) {
        // The entry is keyed by the icon, so it goes before the icon returns to the pool; left
        // behind, it could make the icon follow the old entity after being reused for a static
        // one.
        _movables.erase(icon->GetEntity().InstanceId());
        _iconsPool->Push(&icon->GetEntity());
    }
    _icons.erase(found);
}

void MiniMap::FollowPlayer(Engine::RectTransform& layer, const Engine::Transform& player) {
    // With the pivot on the player's spot and the pivot held at the anchor, the turn below goes
    // round the player rather than round the middle of the map.
    layer.SetPivot(MapViewport(*_camera, player.Position()));
    layer.SetAnchoredPosition({0, 0});
    layer.GetTransform().SetLocalRotation(ScreenTurn(Heading(player)));
}

void MiniMap::LateFrame() {
    Engine::Transform* player = _palyer ? _palyer->Value().Get() : nullptr;
    if (!_camera || !player) return;
    FollowPlayer(*_mapRectTransform, *player);
    FollowPlayer(*_singleTargetsParent, *player);
    for (const auto& [entityId, icon] : _icons) {
        if (!icon) continue;
        // This sets the world rotation after the layers have turned, which cancels the turn
        // inherited from the layer; done before, the icon would tilt with the map.
        icon->GetTransform().SetRotation(Engine::QuaternionIdentity());
        const auto moving = _movables.find(icon->GetEntity().InstanceId());
        if (moving != _movables.end() && moving->second)
            icon->SetAnchoredPosition(Project(moving->second->Position()));
    }
    const glm::vec2 centre = Project(player->Position());
    for (SpriteTransformVariable& target : _singleTargets) {
        Engine::Transform* transform = target.transform();
        Engine::RectTransform* icon = target.IconRectTransform();
        if (!transform || !icon) continue;
        glm::vec2 position = Project(transform->Position());
        const glm::vec2 offset = position - centre;
        // With a radius of 120, an offset of (300, 400) has the squared length 250000, above
        // 14400, so the icon is drawn at centre + (72, 96), exactly 120 away. A zero offset never
        // passes the test, so normalize is not given a zero vector.
        if (glm::dot(offset, offset) > _sqrWidthRadius)
            position = centre + glm::normalize(offset) * _widthRadius;
        icon->SetAnchoredPosition(position);
        if (target.IsRotatable()) icon->GetTransform().SetRotation(Engine::QuaternionIdentity());
    }
}

}  // namespace QuestEngine

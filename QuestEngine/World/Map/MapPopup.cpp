/*
 * Opening measures the map, takes a pooled icon for each single target and each set member, and
 * then places the scroll content by the player's spot on the map. InitializeIcon is the one path
 * by which icons are made, and it lists each in `_icons`. Closing returns what is listed there to
 * the pool and empties the list.
 */
#include "QuestEngine/World/Map/MapPopup.h"

#include "Engine/Log/Log.h"

namespace QuestEngine {

void MapPopup::Describe(Engine::Type<MapPopup>& type) {
    using Self = MapPopup;
    type.Field("_camera", &Self::_camera)
        .Field("_mapRectTransform", &Self::_mapRectTransform)
        .Field("_scrolRect", &Self::_scrolRect)
        .Field("_player", &Self::_player)
        .Field("_iconsPool", &Self::_iconsPool)
        .Field("_targets", &Self::_targets)
        .Field("_singleTargets", &Self::_singleTargets)
        .Field("_icons", &Self::_icons)
        .Field("_sizeOfMap", &Self::_sizeOfMap)
        .Operation("Open", &Self::Open)
        .Operation("Close", &Self::Close);
}

void MapPopup::Open() {
    // The width has to be known before an icon is placed, since InitializeIcon scales by it: at a
    // width of 1000, a target at viewport (0.25, 0.5) goes to (250, 500).
    _sizeOfMap = _mapRectTransform->Width();
    for (SpriteTransformVariable& target : _singleTargets)
        InitializeIcon(target.transform(), target);
    if (_targets) {
        _targets->ForEach([this](SpriteTransfomSets group) {
            if (!group.Set()) return;
            group.Set()->ForEach([&](Engine::Transform* member) { InitializeIcon(member, group); });
        });
    }
    Engine::Transform* player = _player ? _player->Value().Get() : nullptr;
    Engine::RectTransform* content = _scrolRect ? _scrolRect->Content() : nullptr;
    if (!player || !content || !_camera) return;
    // A pivot is a fraction of the rectangle, as viewport coordinates are, so the player's spot
    // becomes the point that the next line positions.
    content->SetPivot(MapViewport(*_camera, player->Position()));
    content->SetAnchoredPosition(content->Size() / 2.0f);
}

void MapPopup::InitializeIcon(Engine::Transform* worldTarget, IImageIniter& kind) {
    if (!worldTarget) {
        // Reached when a single target's variable holds nothing; the remaining targets still get
        // their icons.
        Engine::Log::Error(
            "argument 'Transform worldTarget' in MapPopup.InitializeIcon is null. Check all Targets");
        return;
    }
    Engine::Entity* icon = _iconsPool->Pop(_mapRectTransform->GetTransform().Parent());
    if (!icon) return;
    _icons.emplace_back(icon);
    auto* rect = icon->GetComponent<Engine::RectTransform>();
    PlaceIcon(*rect, _mapRectTransform->GetTransform(),
              MapPosition(*_camera, _sizeOfMap, worldTarget->Position()));
    if (kind.IsRotatable()) rect->GetTransform().SetRotation(ScreenTurn(-Heading(*worldTarget)));
    kind.InitImage(icon->GetComponent<Engine::UIImage>());
}

void MapPopup::Close() {
    for (const Engine::Ref<Engine::Entity>& icon : _icons)
        if (icon) _iconsPool->Push(icon.Get());
    _icons.clear();
}

}  // namespace QuestEngine

/*
 * Dresses map icons and works out where they go. World points pass through the map camera's
 * viewport and are scaled to the map's size, and PlaceIcon then puts the icon on its layer at such
 * a position.
 */
#include "QuestEngine/World/Map/MapIcons.h"

#include "Engine/Values/Math.h"

namespace QuestEngine {

namespace {

// Uses one size for width and height, so icons are square; a missing image is passed over.
void Dress(Engine::UIImage* image, Engine::Sprite* sprite, float size) {
    if (!image) return;
    image->SetSprite(sprite);
    if (auto* rect = image->GetEntity().GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({size, size});
}

}  // namespace

void SpriteTransfomSets::Describe(Engine::Type<SpriteTransfomSets>& type) {
    using Self = SpriteTransfomSets;
    type.Field("_name", &Self::_name)
        .Field("_sprite", &Self::_sprite)
        .Field("_set", &Self::_set)
        .Field("_iconSize", &Self::_iconSize)
        .Field("_static", &Self::_static)
        .Field("_isRotatable", &Self::_isRotatable)
        .Property("Name", &Self::Name)
        .Property("IconSize", &Self::IconSize)
        .Property("Static", &Self::Static)
        .Property("IsRotatable", &Self::IsRotatable);
}

void SpriteTransfomSets::InitImage(Engine::UIImage* image) {
    Dress(image, _sprite.Get(), _iconSize);
}

void SpriteTransformVariable::Describe(Engine::Type<SpriteTransformVariable>& type) {
    using Self = SpriteTransformVariable;
    type.Field("_sprite", &Self::_sprite)
        .Field("_transformVariable", &Self::_transformVariable)
        .Field("_isRotatable", &Self::_isRotatable)
        .Field("_iconSize", &Self::_iconSize)
        .Field("_image", &Self::_image)
        .Property("IsRotatable", &Self::IsRotatable);
}

void SpriteTransformVariable::InitImage(Engine::UIImage* image) {
    // Kept so that IconRectTransform can find the icon later; SpriteTransfomSets dresses an image
    // without keeping it.
    _image = image;
    Dress(image, _sprite.Get(), _iconSize);
}

// Null when no variable is assigned or when the variable holds no transform, so callers must test
// the result.
Engine::Transform* SpriteTransformVariable::transform() const {
    return _transformVariable ? _transformVariable->Value().Get() : nullptr;
}

Engine::RectTransform* SpriteTransformVariable::IconRectTransform() const {
    return _image ? _image->GetEntity().GetComponent<Engine::RectTransform>() : nullptr;
}

void SpriteTransfomSetsRuntimeSet::Describe(Engine::Type<SpriteTransfomSetsRuntimeSet>& type) {
    DescribeSet(type);
}

glm::vec2 MapViewport(const Engine::Camera& camera, glm::vec3 world) {
    // Drops the third component, leaving the flat position.
    return glm::vec2(camera.WorldToViewportPoint(world));
}

glm::vec2 MapPosition(const Engine::Camera& camera, float sizeOfMap, glm::vec3 world) {
    // A viewport point of (0.25, 0.5) on a map of size 400 gives (100, 200); one size serves both
    // axes.
    return MapViewport(camera, world) * sizeOfMap;
}

void PlaceIcon(Engine::RectTransform& icon, Engine::Transform& layer, glm::vec2 position) {
    icon.GetEntity().SetParent(&layer.GetEntity(), false);
    // Both anchors at (0, 0) make the position count from that corner of the layer, as
    // MapPosition's results do, and not from its centre.
    icon.SetAnchors({0, 0}, {0, 0});
    icon.GetTransform().SetLocalScale({1, 1, 1});
    icon.SetAnchoredPosition(position);
}

glm::quat ScreenTurn(float degrees) {
    // Turns about the z axis, so a flat icon stays in the plane of the screen.
    return Engine::AngleAxis(degrees, {0, 0, 1});
}

float Heading(const Engine::Transform& transform) {
    // Takes just the turn about the y axis, so tilting is left out.
    return Engine::EulerAngles(transform.Rotation()).y;
}

}  // namespace QuestEngine

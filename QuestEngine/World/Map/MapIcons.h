#pragma once
#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"

namespace QuestEngine {

/// A kind of map icon: dresses a pooled icon's image.
class IImageIniter {
public:
    virtual ~IImageIniter() = default;
    /// Shows the kind's sprite at the kind's size.
    virtual void InitImage(Engine::UIImage* image) = 0;
    virtual bool IsRotatable() const = 0;
};

/// Icons for every entity of a set: animals of a kind, shops, quest givers.
class SpriteTransfomSets : public IImageIniter {
public:
    static void Describe(Engine::Type<SpriteTransfomSets>& type);

    void InitImage(Engine::UIImage* image) override;
    bool IsRotatable() const override { return _isRotatable; }
    const std::string& Name() const { return _name; }
    Engine::Sprite* Sprite() const { return _sprite.Get(); }
    GameCore::TransformRuntimeSet* Set() const { return _set.Get(); }
    float IconSize() const { return _iconSize; }
    /// The entities never move, so their icons are placed once.
    bool Static() const { return _static; }

    friend bool operator==(const SpriteTransfomSets& a, const SpriteTransfomSets& b) {
        return a._name == b._name && a._sprite == b._sprite && a._set == b._set &&
               a._iconSize == b._iconSize && a._static == b._static && a._isRotatable == b._isRotatable;
    }

private:
    std::string _name;
    Engine::Ref<Engine::Sprite> _sprite;
    Engine::Ref<GameCore::TransformRuntimeSet> _set;
    float _iconSize = 64;
    bool _static = false;
    bool _isRotatable = false;
};

/// A group as the set's log lines show it: by its name.
inline std::string PayloadText(const SpriteTransfomSets& group) {
    return group.Name();
}

/// An icon for one target that a variable holds, the player's home say.
class SpriteTransformVariable : public IImageIniter {
public:
    static void Describe(Engine::Type<SpriteTransformVariable>& type);

    /// Also keeps the image, which the minimap moves every frame.
    void InitImage(Engine::UIImage* image) override;
    bool IsRotatable() const override { return _isRotatable; }
    /// The target; null while the variable holds nothing.
    Engine::Transform* transform() const;
    Engine::RectTransform* IconRectTransform() const;

private:
    Engine::Ref<Engine::Sprite> _sprite;
    Engine::Ref<GameCore::TransformVariable> _transformVariable;
    bool _isRotatable = false;
    float _iconSize = 64;
    Engine::Ref<Engine::UIImage> _image;
};

using WiredEventSpriteTransfomSets = Engine::WiredEvent<SpriteTransfomSets>;

/// The icon kinds a map or a legend shows.
class SpriteTransfomSetsRuntimeSet : public GameCore::RuntimeSet<SpriteTransfomSets> {
public:
    static void Describe(Engine::Type<SpriteTransfomSetsRuntimeSet>& type);
};

/// Where the map camera sees a world point, in map units: its viewport coordinates times the
/// map's width, on both axes.
glm::vec2 MapPosition(const Engine::Camera& camera, float sizeOfMap, glm::vec3 world);
/// The viewport coordinates of a world point through the map camera.
glm::vec2 MapViewport(const Engine::Camera& camera, glm::vec3 world);
/// Puts an icon under a layer, anchored at the layer's lower left corner, at `position`.
void PlaceIcon(Engine::RectTransform& icon, Engine::Transform& layer, glm::vec2 position);
/// A turn in the plane of the screen that undoes a heading (the world yaw in degrees) or follows it.
glm::quat ScreenTurn(float degrees);
float Heading(const Engine::Transform& transform);

}  // namespace QuestEngine

#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Services/Pool/PoolObject.h"
#include "QuestEngine/World/Map/MapIcons.h"

namespace QuestEngine {

/// The map always on screen: it turns so that the player's heading points up and follows the
/// player; tracked entities get icons as they join their sets, and single targets out of reach
/// stick to the rim of a circle around the player.
class MiniMap : public Engine::Component {
public:
    static void Describe(Engine::Type<MiniMap>& type);

    void Woken() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;

private:
    void AddIcon(Engine::Transform* entity, SpriteTransfomSets group);
    void RemoveIcon(Engine::Transform* entity);
    glm::vec2 Project(glm::vec3 world) const { return MapPosition(*_camera, _sizeOfMap, world); }
    void FollowPlayer(Engine::RectTransform& layer, const Engine::Transform& player);

    float _widthRadius = 120;
    Engine::Ref<GameCore::TransformVariable> _palyer;
    Engine::Ref<Engine::RectTransform> _mapRectTransform;
    Engine::Ref<Engine::RectTransform> _singleTargetsParent;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<GameCore::PoolObject> _iconsPool;
    Engine::Ref<SpriteTransfomSetsRuntimeSet> _targets;
    std::vector<SpriteTransformVariable> _singleTargets;
    std::unordered_map<uint32_t, Engine::Ref<Engine::RectTransform>> _icons;
    std::unordered_map<uint32_t, Engine::Ref<Engine::Transform>> _movables;
    float _sizeOfMap = 1024;
    float _sqrWidthRadius = 14400;
};

}  // namespace QuestEngine

#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Services/Pool/PoolObject.h"
#include "QuestEngine/World/Map/MapIcons.h"

namespace QuestEngine {

/// The full map: on opening it lays out an icon for every tracked entity and target and scrolls to
/// the player; on closing it gives the icons back.
class MapPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<MapPopup>& type);

    /// Adds icons to any still shown from an earlier opening.
    void Open();
    void Close();

private:
    void InitializeIcon(Engine::Transform* worldTarget, IImageIniter& kind);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::RectTransform> _mapRectTransform;
    Engine::Ref<Engine::ScrollRect> _scrolRect;
    Engine::Ref<GameCore::TransformVariable> _player;
    Engine::Ref<GameCore::PoolObject> _iconsPool;
    Engine::Ref<SpriteTransfomSetsRuntimeSet> _targets;
    std::vector<SpriteTransformVariable> _singleTargets;
    std::vector<Engine::Ref<Engine::Entity>> _icons;
    float _sizeOfMap = 1024;
};

}  // namespace QuestEngine

#pragma once
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"

namespace QuestEngine {

/// One skin an animal can wear: a picture and its coin price. Animal records name it by its asset
/// name (`Name()`).
class SkinData : public Engine::Asset {
public:
    static void Describe(Engine::Type<SkinData>& type);

    Engine::Sprite* Texture() const { return _texture.Get(); }
    int Price() const { return _price; }

    /// Authoring: takes the picture, is named after it with a blank for each "&" and "_", and costs
    /// 1000. Only the asset in memory changes; writing its file back is the authoring command's job.
    void Creating(Engine::Sprite* texture);

private:
    Engine::Ref<Engine::Sprite> _texture;
    int _price = 0;
};

using WiredEventSkinData = Engine::WiredEvent<SkinData*>;
using GameEventSkinData = GameCore::TypedGameEvent<SkinData*>;
using GameEventListenerSkinData = GameCore::TypedGameEventListener<SkinData*>;

}  // namespace QuestEngine

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/Quests/Skins/SkinsDataCollection.h"
#include "QuestEngine/World/Records/SkinData.h"

namespace QuestEngine {

/// Steps through every skin of the game on one material, for the screens where a new animal gets
/// its first skin. A material is a value its renderer owns, so the picker holds that renderer.
class TextureSkinOnMaterialChnager : public Engine::Component {
public:
    static void Describe(Engine::Type<TextureSkinOnMaterialChnager>& type);

    void Next();
    void Prev();

    SkinsDataCollection& SkinsCollection() const { return SkinsDataCollection::Instance(); }
    SkinData* CurrentSkin() const { return &SkinsCollection().At(_currentSkinIndex); }
    Engine::MeshRenderer* Material() const { return _material.Get(); }
    void SetMaterial(Engine::MeshRenderer* renderer) { _material = renderer; }

private:
    void Show();

    Engine::Ref<Engine::MeshRenderer> _material;
    int _currentSkinIndex = 0;
};

}  // namespace QuestEngine

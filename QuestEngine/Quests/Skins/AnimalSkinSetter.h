#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/World/Records/AnimalData.h"
#include "QuestEngine/World/Records/IAnimalDataInitializer.h"
#include "QuestEngine/World/Records/SkinData.h"

namespace QuestEngine {

/// Dresses one animal, the player's or a herd member's, in the skin its record names, and switches
/// the animal's preview camera for the skin shop.
class AnimalSkinSetter : public Engine::Component, public IAnimalDataInitializer {
public:
    /// The preview cameras draw only this layer, so each shows its own animal alone.
    static constexpr int SkinLayer = 9;
    static constexpr int DefaultLayer = 0;

    static void Describe(Engine::Type<AnimalSkinSetter>& type);

    /// Keeps the record and wears the skin it names, or the first skin when it names none.
    void Init(std::shared_ptr<AnimalData> data) override;
    std::shared_ptr<AnimalData> Data() const override { return _data; }

    /// Wears the skin; the record does not change.
    void SetSkin(SkinData* skin);
    /// Wears the skin and adds it to the record's bought skins.
    void BoughtSkin(SkinData* skin);

    /// The point the preview camera turns around: its entity's parent.
    Engine::Transform* CamraPivot() const;
    /// On: the preview camera runs and the animal stands in the preview's layer.
    void SetActive(bool active);

private:
    std::shared_ptr<AnimalData> _data;
    Engine::Ref<Engine::Entity> _cameraEntity;
    Engine::Ref<Engine::MeshRenderer> _renderer;
};

}  // namespace QuestEngine

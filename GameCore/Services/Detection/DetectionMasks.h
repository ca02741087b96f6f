#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"

/// How two tests combine.
enum class Logic { And = 0, OR = 1 };

namespace GameCore {

/// Decides whether an entity passes, by its layer, its tag or both.
class ADetectionMask : public Engine::Asset {
public:
    static void Describe(Engine::Type<ADetectionMask>& type);

    virtual bool IsMasked(Engine::Entity* entity) = 0;

protected:
    /// Bit number (the entity's layer) of the mask.
    static bool isLayerMasked(const Engine::Entity& entity, uint32_t layerMask);
    static bool isTagMasked(const Engine::Entity& entity, const std::string& tag) {
        return entity.Tag() == tag;
    }
};

class LayerDetectionMask : public ADetectionMask {
public:
    static void Describe(Engine::Type<LayerDetectionMask>& type);
    bool IsMasked(Engine::Entity* entity) override;

private:
    uint32_t _layerMask = 0;
};

class TagDetectionMask : public ADetectionMask {
public:
    static void Describe(Engine::Type<TagDetectionMask>& type);
    bool IsMasked(Engine::Entity* entity) override;

private:
    StringReference _tag;
};

/// And: layer and tag; OR: layer or tag, the tag asked only when the layer fails.
class LayerTagDetectionMask : public ADetectionMask {
public:
    static void Describe(Engine::Type<LayerTagDetectionMask>& type);
    bool IsMasked(Engine::Entity* entity) override;

private:
    Logic typeDetection = Logic::And;
    uint32_t _layerMask = 0;
    StringReference _tag;
};

/// The layer test combined with every tag test: with And the entity's tag must equal every listed
/// tag, so two different tags never pass; with OR any tag, or the layer alone, will do.
class LayersTagsDetectionMask : public ADetectionMask {
public:
    static void Describe(Engine::Type<LayersTagsDetectionMask>& type);
    bool IsMasked(Engine::Entity* entity) override;

private:
    Logic typeDetection = Logic::And;
    uint32_t _layerMask = 0;
    std::vector<StringReference> _tags;
};

/// Two masks, the second asked only when the first leaves the answer open.
class LogicDetectionMask : public ADetectionMask {
public:
    static void Describe(Engine::Type<LogicDetectionMask>& type);
    bool IsMasked(Engine::Entity* entity) override;

private:
    Engine::Ref<ADetectionMask> _first;
    Engine::Ref<ADetectionMask> _second;
    Logic _logic = Logic::And;
};

}  // namespace GameCore

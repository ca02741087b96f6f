/*
 * Decides whether an entity passes a filter on its layer, its tag or both. The simple masks wrap
 * the raw entity pointer in a Ref and hand the entity to the shared layer and tag tests.
 * LogicDetectionMask instead passes the pointer on to two other masks, so masks can be nested into
 * larger expressions.
 */
#include "GameCore/Services/Detection/DetectionMasks.h"

namespace GameCore {

// Every mask throws DeadReference for a missing entity or mask.

void ADetectionMask::Describe(Engine::Type<ADetectionMask>& type) {
    type.Operation("IsMasked", &ADetectionMask::IsMasked);
}

bool ADetectionMask::isLayerMasked(const Engine::Entity& entity, uint32_t layerMask) {
    const int layer = entity.Layer();
    // The range is checked before the shift, because shifting a 32-bit value by a negative count
    // or by 32 and more is undefined. Layer 3 tests bit value 8, so a mask of 10 (8 + 2) passes
    // layers 1 and 3; a mask of 0 passes none.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

void LayerDetectionMask::Describe(Engine::Type<LayerDetectionMask>& type) {
    type.Base<ADetectionMask>().Field("_layerMask", &LayerDetectionMask::_layerMask);
}

bool LayerDetectionMask::IsMasked(Engine::Entity* entity) {
    return isLayerMasked(*Engine::Ref<Engine::Entity>(entity), _layerMask);
}

void TagDetectionMask::Describe(Engine::Type<TagDetectionMask>& type) {
    type.Base<ADetectionMask>().Field("_tag", &TagDetectionMask::_tag);
}

bool TagDetectionMask::IsMasked(Engine::Entity* entity) {
    return isTagMasked(*Engine::Ref<Engine::Entity>(entity), _tag.Value());
}

void LayerTagDetectionMask::Describe(Engine::Type<LayerTagDetectionMask>& type) {
    type.Base<ADetectionMask>()
        .Field("typeDetection", &LayerTagDetectionMask::typeDetection)
        .Field("_layerMask", &LayerTagDetectionMask::_layerMask)
        .Field("_tag", &LayerTagDetectionMask::_tag);
}

bool LayerTagDetectionMask::IsMasked(Engine::Entity* entity) {
    const Engine::Entity& checked = *Engine::Ref<Engine::Entity>(entity);
    switch (typeDetection) {
        case Logic::And:
            return isLayerMasked(checked, _layerMask) && isTagMasked(checked, _tag.Value());
        case Logic::OR:
            return isLayerMasked(checked, _layerMask) || isTagMasked(checked, _tag.Value());
    }
    // Reached only when the field holds a number outside the enum; nothing passes then.
    return false;
}

void LayersTagsDetectionMask::Describe(Engine::Type<LayersTagsDetectionMask>& type) {
    type.Base<ADetectionMask>()
        .Field("typeDetection", &LayersTagsDetectionMask::typeDetection)
        .Field("_layerMask", &LayersTagsDetectionMask::_layerMask)
        .Field("_tags", &LayersTagsDetectionMask::_tags);
}

bool LayersTagsDetectionMask::IsMasked(Engine::Entity* entity) {
    const Engine::Entity& checked = *Engine::Ref<Engine::Entity>(entity);
    bool masked = isLayerMasked(checked, _layerMask);
    // With a value outside the enum the layer alone decides, unlike in LayerTagDetectionMask,
    // which then answers false.
    if (typeDetection != Logic::And && typeDetection != Logic::OR) return masked;
    for (const StringReference& tag : _tags) {
        const bool tagged = isTagMasked(checked, tag.Value());
        // The layer's answer seeds the fold, so an empty tag list returns it unchanged. With And,
        // a passing layer, listed tags A and B and an entity tagged A, the value goes true, true,
        // false.
        masked = typeDetection == Logic::OR ? (masked || tagged) : (masked && tagged);
    }
    return masked;
}

void LogicDetectionMask::Describe(Engine::Type<LogicDetectionMask>& type) {
    type.Base<ADetectionMask>()
        .Field("_first", &LogicDetectionMask::_first)
        .Field("_second", &LogicDetectionMask::_second)
        .Field("_logic", &LogicDetectionMask::_logic);
}

bool LogicDetectionMask::IsMasked(Engine::Entity* entity) {
    if (_logic == Logic::And) return _first->IsMasked(entity) && _second->IsMasked(entity);
    // Any value other than And is treated as OR. A missing second mask goes unnoticed until the
    // first one fails here, or passes in the And case.
    return _first->IsMasked(entity) || _second->IsMasked(entity);
}

}  // namespace GameCore

/*
 * Describes the aid's target and colour references as data fields, with TransformObject named as
 * the base type.
 */
#include "GameCore/Foundation/Debug/DebugSelfDirectionToTransfrom.h"

namespace GameCore::DebugTools {

void DebugSelfDirectionToTransfrom::Describe(Engine::Type<DebugSelfDirectionToTransfrom>& type) {
    type.Base<TransformObject>()
        .Field("_targetReference", &DebugSelfDirectionToTransfrom::_targetReference)
        .Field("_color", &DebugSelfDirectionToTransfrom::_color);
}

}  // namespace GameCore::DebugTools

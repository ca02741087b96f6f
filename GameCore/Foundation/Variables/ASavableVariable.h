#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/IResetable.h"

namespace GameCore {

/// The root of every variable asset: one value that may keep itself in the stored settings under
/// the asset's name. Two assets of the same name share their stored value.
class ASavableVariable : public Engine::Asset, public IResetable {
public:
    static void Describe(Engine::Type<ASavableVariable>& type);

    virtual bool IsSavable() const = 0;
    virtual void SaveValue() = 0;
    virtual void LoadValue() = 0;
};

}  // namespace GameCore

#pragma once
#include <string>

#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A 3D vector stored as JSON; a missing key reads the zero vector.
class Vector3Variable : public SavableVariable<Engine::Vector3> {
public:
    static void Describe(Engine::Type<Vector3Variable>& type);

    /// The stored text of the zero vector.
    static std::string DefaultValueStr();

    operator Engine::Vector3() { return Value(); }

    void SaveValue() override;
    /// Writes what it read in full: notifies, and saves it again.
    void LoadValue() override;
    WiredEventVector3& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventVector3 onValueChanged;
};

}  // namespace GameCore

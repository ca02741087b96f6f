#pragma once
#include <string>

#include "Engine/Values/Color.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A colour stored as JSON; a missing key reads opaque white. It loads at its first read rather than
/// when enabled, and is never left transparent black by enabling: that becomes white.
class ColorVariable : public SavableVariable<Engine::Color> {
public:
    static void Describe(Engine::Type<ColorVariable>& type);

    /// The stored text of opaque white.
    static std::string DefaultValueStr();

    operator Engine::Color() { return Value(); }

    void Enabled() override;
    void SaveValue() override;
    /// Writes what it read in full: notifies, and saves it again.
    void LoadValue() override;
    WiredEventColor& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventColor onValueChanged;
};

}  // namespace GameCore

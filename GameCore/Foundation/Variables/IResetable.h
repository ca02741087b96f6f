#pragma once

namespace GameCore {

/// An asset or record that can go back to its authored defaults. Callers reach it through the
/// concrete types, through wiring and through authoring commands.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void ResetDefault() = 0;
};

}  // namespace GameCore

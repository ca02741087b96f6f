#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Wiring/WiredEvent.h"

namespace GameCore {

/// A component base over a variable and the wired event that hands its value on.
template <class TSavableVariable, class TObject>
class GetSetVariableValue : public Engine::Component {
public:
    virtual TSavableVariable* Variable() = 0;
    virtual Engine::WiredEvent<TObject>& Set() = 0;
};

}  // namespace GameCore

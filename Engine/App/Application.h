#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// The running program as data sees it: wiring quits the game through this asset.
class Application : public Asset {
public:
    static void Describe(Type<Application>& type);

    /// Quits in good order at the end of this frame.
    void Quit();
};

}  // namespace Engine

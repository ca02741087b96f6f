#pragma once
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// The running program as data sees it: wiring quits the game through this asset, and its settings
/// name the product (Resources/Engine/Application.yaml).
class Application : public Asset {
public:
    static void Describe(Type<Application>& type);

    /// Quits in good order at the end of this frame.
    void Quit();

    const std::string& BundleId() const { return _bundleId; }
    const std::string& ProductName() const { return _productName; }

private:
    std::string _bundleId = "com.alpacaisles.game";
    std::string _productName = "Alpaca Isles";
};

}  // namespace Engine

#pragma once
#include <string>

#include "Engine/Core/Scene.h"
#include "GameCore/Services/Pool/PoolVariable.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// A scene whose /Pool publishes itself in $Data/Pool/Variable, with the key `key` (start count
/// `coins`) made from $Templates/Coin, which returns itself to that variable. `more` is appended to
/// the scene's entities, `coinComponents` to the coin's components.
class PoolTest : public EngineTest {
protected:
    GameCore::Pool& LoadPool(int coins, const std::string& more = "", const std::string& coinComponents = "",
                             const std::string& key = "coin");

    GameCore::PoolVariable& Variable();
    GameCore::Pool& ThePool() {
        return *Engine().ActiveScene().Find("/Pool")->GetComponent<GameCore::Pool>();
    }
    Engine::Entity& Holder(const std::string& key) { return *Engine().ActiveScene().Find("/Pool/" + key); }
};

}  // namespace Tests

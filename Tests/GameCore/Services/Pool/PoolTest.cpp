/*
 * Builds the small pool scene that the pool tests share: the template, pool data and scene are
 * written first, then the runtime starts, loads the scene and runs one frame before the pool is
 * handed back.
 */
#include "Tests/GameCore/Services/Pool/PoolTest.h"

namespace Tests {

// Extra text is pasted in unchanged, so `coinComponents` needs list items indented by four spaces
// and `more` by two.
GameCore::Pool& PoolTest::LoadPool(int coins, const std::string& more, const std::string& coinComponents,
                                   const std::string& key) {
    Write("Templates/Coin.yaml", R"(
entity:
  name: Coin
  components:
    - SpawnedObject: {_pool: $Data/Pool/Variable, useOnDeSpawn: true}
)" + coinComponents);
    Write("Data/Pool.yaml", R"(
assets:
  Variable:
    PoolVariable: {}
  Settings:
    PoolSettingsData:
      Settings:
        - {Key: )" + key + R"(, Template: $Templates/Coin, startCount: )" +
                                std::to_string(coins) + R"(}
)");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Pool
    components:
      - GameCore.Pool: {data: $Data/Pool/Settings}
      - PoolVariableSetter: {variable: $Data/Pool/Variable}
)" + more);
    Start().LoadScene("Main");
    Frames(1);
    return ThePool();
}

GameCore::PoolVariable& PoolTest::Variable() {
    return Engine().Assets().Load<GameCore::PoolVariable>("Data/Pool/Variable");
}

}  // namespace Tests

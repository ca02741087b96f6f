/*
 * Checks that an InterfaceHolder, given an object in data, finds the part of it that implements a
 * C++ interface. Shelf implements IStock as a component and Store implements it as an asset, and
 * Till carries three holders that the scene points at an entity, an asset and an entity without
 * such a part. The different stock numbers show which implementation answered.
 */
#include <gtest/gtest.h>

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Transforms/InterfaceHolder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class IStock {
public:
    virtual ~IStock() = default;
    virtual int Stock() const = 0;
};

class Shelf : public Engine::Component, public IStock {
public:
    int Stock() const override { return 3; }
};

class Store : public Engine::Asset, public IStock {
public:
    int Stock() const override { return 40; }
};

class Till : public Engine::Component {
public:
    static void Describe(Engine::Type<Till>& type) {
        // The fields must be described under these names, since the scene fills the holders by
        // them.
        type.Field("shelf", &Till::shelf).Field("store", &Till::store).Field("bare", &Till::bare);
    }

    GameCore::InterfaceHolder<IStock> shelf, store, bare;
};

class InterfaceHolderTest : public EngineTest {};

TEST_F(InterfaceHolderTest, FindsTheInterfaceOnAnAssetOrOnAnEntitysComponent) {
    // Types are registered once per process, and before the data is loaded, because the yaml names
    // Shelf, Store and Till.
    static const bool registered = [] {
        Engine::Register<Shelf>("Tests.Shelf");
        Engine::Register<Store>("Tests.Store");
        Engine::Register<GameCore::InterfaceHolder<IStock>>("Tests.StockHolder");
        Engine::Register<Till>("Tests.Till");
        return true;
    }();
    (void)registered;
    Write("Data/Store.yaml", "Store: {}");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Aisle
    components: [{Shelf: {}}]
  - name: Counter
    components:
      - Till:
          shelf: {_holderObject: /Aisle}
          store: {_holderObject: $Data/Store}
          bare: {_holderObject: /Counter}
)");
    Start().LoadScene("Main");
    Till& till = *Engine().ActiveScene().Find("/Counter")->GetComponent<Till>();
    ASSERT_NE(till.shelf.InterfaceInstance(), nullptr);
    EXPECT_EQ(till.shelf.InterfaceInstance()->Stock(), 3);
    // The holder converts to the interface pointer by itself, without a call to InterfaceInstance.
    IStock* store = till.store;
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Stock(), 40);
    // The holder points at /Counter, which has a Till but no Shelf yet, so the answer is null and
    // not an exception.
    EXPECT_EQ(till.bare.InterfaceInstance(), nullptr) << "an entity without the part";
    // Adding the component after the failed lookup shows that a null result is not remembered.
    till.GetEntity().AddComponent<Shelf>();
    EXPECT_NE(till.bare.InterfaceInstance(), nullptr) << "a miss is looked up again";
}

}  // namespace
}  // namespace Tests

#pragma once
#include <string>

#include "Engine/Data/LoadContext.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An engine test that reaches variable assets by path.
class VariableTest : public EngineTest {
protected:
    /// Loads the asset and everything new, enabling them.
    template <class T>
    T& Load(const std::string& path) {
        return Engine().Assets().Load<T>(path);
    }
    /// Reads the asset without enabling it, as one that nothing has enabled yet.
    template <class T>
    T& Unenabled(const std::string& path) {
        Engine::LoadContext context(&Engine().Assets());
        Engine::Asset* asset = Engine().Assets().Find(path, context, nullptr);
        context.RunDeferred();
        EXPECT_FALSE(context.Failed());
        return dynamic_cast<T&>(*asset);
    }
    Engine::Settings& Stored() { return Engine().GetSettings(); }
};

}  // namespace Tests

/*
 * Checks where the save folder lies for different values of XDG_DATA_HOME, with HOME fixed so that
 * the machine's own does not matter.
 */
#include "Engine/Storage/SaveFolder.h"

#include <gtest/gtest.h>

#include "Tests/Support/EnvironmentVariable.h"

namespace {

using Tests::EnvironmentVariable;

TEST(SaveFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* expected;
    };
    // The absolute path is used; an unset, empty or relative one falls back to HOME.
    const Case cases[] = {
        {"/data", "/data/alpaca-isles"},
        {nullptr, "/home/lama/.local/share/alpaca-isles"},
        {"", "/home/lama/.local/share/alpaca-isles"},
        {"relative/data", "/home/lama/.local/share/alpaca-isles"},
    };
    EnvironmentVariable home("HOME", "/home/lama");
    for (const Case& c : cases) {
        EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(Engine::DefaultSaveFolder(), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "Engine/App/Platform.h"

namespace Tests {
namespace {

TEST(PlatformTest, APinnedReachabilityLastsUntilReleased) {
    using Engine::NetworkReachability;
    Engine::SetInternetReachabilityForTests(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Engine::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Engine::SetInternetReachabilityForTests(std::nullopt);
    // This machine has no carrier network: the live answer is one of the other two.
    EXPECT_NE(Engine::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Engine::CurrentPlatform(), Engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace Tests

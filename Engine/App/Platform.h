#pragma once
#include <optional>
#include <string>

namespace Engine {

/// The platforms a build can run on, as data names them (a condition may ask for one).
enum class RuntimePlatform {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
    WebGLPlayer,
};

/// How the device could reach the internet, judged without sending anything.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

/// The platform this build was made for.
RuntimePlatform CurrentPlatform();

/// Reachable through the local network when an interface other than loopback is up and carries the
/// default route; otherwise not reachable. Reads the kernel's tables on each call; sends nothing.
NetworkReachability InternetReachability();
/// Pins the answer of InternetReachability; nullopt returns it to the real one.
void SetInternetReachabilityForTests(std::optional<NetworkReachability> reachability);

/// The product's store id and its name, from the settings of the Engine/Application asset; without
/// a running engine or that asset, "com.alpacaisles.game" and "Alpaca Isles".
std::string BundleId();
std::string ProductName();
/// Whether this runs inside an authoring editor: never, in this build.
constexpr bool IsEditor() {
    return false;
}

/// Lets data files write both enumerations by name.
void RegisterPlatformEnums();

}  // namespace Engine

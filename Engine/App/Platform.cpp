/*
 * Answers what the program runs on, whether a network route exists and what the product is called.
 * The platform is fixed by compiler macros. Reachability is worked out from two kinds of kernel
 * file on each call, unless a pinned value, kept in a function-local static, takes its place. The
 * product's names come from the Application asset, with built-in ones to fall back on.
 */
#include "Engine/App/Platform.h"

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/App/Application.h"
#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {
namespace {

std::optional<NetworkReachability>& pinnedReachability() {
    static std::optional<NetworkReachability> pinned;
    return pinned;
}

// The running engine's Application asset; null when there is none.
const Application* ApplicationAsset() {
    // Asked first, because the name getters also have to work before an engine runs. A DataError
    // from loading becomes null as well; other exceptions pass through to the caller.
    if (!Runtime::Exists()) return nullptr;
    try {
        return &Runtime::Current().Assets().Load<Application>("Engine/Application");
    } catch (const DataError&) {
        return nullptr;
    }
}

// IFF_UP in /sys/class/net/NAME/flags, written as hexadecimal.
bool InterfaceUp(const std::string& name) {
    // The file holds text such as 0x1003, whose prefix std::hex extraction accepts; bit 0 is set
    // there, so the interface is up. An interface without this file fails the read and counts as
    // down.
    std::ifstream file("/sys/class/net/" + name + "/flags");
    unsigned long flags = 0;
    return static_cast<bool>(file >> std::hex >> flags) && (flags & 0x1u) != 0;
}

// A line of /proc/net/route: "Iface Destination Gateway Flags ..."; the default route has
// destination 00000000 and RTF_UP (0x1) among its flags.
bool HasDefaultRouteOutside() {
    // Where this file does not exist, both reads below fail and the answer is false, so such a
    // system counts as not reachable.
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // the column names
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway;
        unsigned long flags = 0;
        // The flags must be read as hexadecimal to test their bits; the first three columns are
        // taken as text. A line too short or malformed is passed over, not treated as the end.
        if (!(fields >> name >> destination >> gateway >> std::hex >> flags)) continue;
        if (name != "lo" && destination == "00000000" && (flags & 0x1u) != 0 && InterfaceUp(name))
            return true;
    }
    return false;
}

}  // namespace

RuntimePlatform CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGLPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    // Takes every target not named above, so an unlisted system also reports LinuxPlayer.
    return RuntimePlatform::LinuxPlayer;
#endif
}

NetworkReachability InternetReachability() {
    if (pinnedReachability()) return *pinnedReachability();
    // A route found here is reported as the local network whatever kind of link carries it; the
    // carrier value can come only from a pin.
    return HasDefaultRouteOutside() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                    : NetworkReachability::NotReachable;
}

void SetInternetReachabilityForTests(std::optional<NetworkReachability> reachability) {
    // The pin is shared by the whole process and lasts until the next call, so a test that sets it
    // must clear it with nullopt.
    pinnedReachability() = reachability;
}

std::string BundleId() {
    const Application* application = ApplicationAsset();
    // Returned by value, so the caller's string does not depend on how long the asset lives.
    return application ? application->BundleId() : "com.alpacaisles.game";
}

std::string ProductName() {
    const Application* application = ApplicationAsset();
    return application ? application->ProductName() : "Alpaca Isles";
}

void RegisterPlatformEnums() {
    // The names are listed by hand: a new enumerator needs a row here too before data can write
    // it.
    Enums::Add<RuntimePlatform>("RuntimePlatform", {
                                                       {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                                       {"LinuxEditor", RuntimePlatform::LinuxEditor},
                                                       {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                                       {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                                       {"OSXPlayer", RuntimePlatform::OSXPlayer},
                                                       {"OSXEditor", RuntimePlatform::OSXEditor},
                                                       {"Android", RuntimePlatform::Android},
                                                       {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                       {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
                                                   });
    Enums::Add<NetworkReachability>(
        "NetworkReachability",
        {
            {"NotReachable", NetworkReachability::NotReachable},
            {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
            {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork},
        });
}

}  // namespace Engine

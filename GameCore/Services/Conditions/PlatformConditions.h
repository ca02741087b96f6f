#pragma once
#include "Engine/App/Platform.h"
#include "GameCore/Services/Conditions/ACondition.h"

namespace GameCore {

/// True while the device's reachability is the one set.
class InternetReachabilityCondition : public ACondition {
public:
    static void Describe(Engine::Type<InternetReachabilityCondition>& type);

    bool Value() const override { return Engine::InternetReachability() == _networkRechability; }

private:
    Engine::NetworkReachability _networkRechability = Engine::NetworkReachability::NotReachable;
};

/// True on the platform set.
class PlatformCondition : public ACondition {
public:
    static void Describe(Engine::Type<PlatformCondition>& type);

    bool Value() const override { return Engine::CurrentPlatform() == _platform; }

private:
    Engine::RuntimePlatform _platform = Engine::RuntimePlatform::LinuxPlayer;
};

}  // namespace GameCore

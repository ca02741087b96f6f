#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Services/Animation/AnimatorParameterSetter.h"

namespace QuestEngine {

/// Rides on the mount point and gets off again at the origin of the parent it had before.
class RiderNPC : public Engine::Component {
public:
    static void Describe(Engine::Type<RiderNPC>& type);

    /// Without a mount, takes the transform variable of the data file named "PlayerRiderMountPoint".
    void Validated() override;

    void StartRide();
    /// Without an earlier ride, it ends at the world's origin, as a root.
    void EndRide();

private:
    /// Under the parent, at its origin and turned as it is.
    void SitUnder(Engine::Transform* parent);

    Engine::Ref<GameCore::TransformVariable> _mount;
    Engine::Ref<GameCore::AnimatorTriggerSetter> onStartRideTrigger;
    Engine::Ref<GameCore::AnimatorTriggerSetter> onEndRideTrigger;
    Engine::Ref<Engine::Transform> _startParent;
};

}  // namespace QuestEngine

/*
 * Moves the entity between two parents: a ride puts it under the mount's transform, and the end of
 * the ride puts it back under the parent noted at the start. Both ways go through SitUnder, and
 * each sets its trigger once the entity is in place.
 */
#include "QuestEngine/World/NPC/RiderNPC.h"

#include <filesystem>
#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

// Data may call: StartRide(), EndRide().
void RiderNPC::Describe(Engine::Type<RiderNPC>& type) {
    type.Field("_mount", &RiderNPC::_mount)
        .Field("onStartRideTrigger", &RiderNPC::onStartRideTrigger)
        .Field("onEndRideTrigger", &RiderNPC::onEndRideTrigger)
        .Field("_startParent", &RiderNPC::_startParent)
        .Operation("StartRide", &RiderNPC::StartRide)
        .Operation("EndRide", &RiderNPC::EndRide);
}

void RiderNPC::Validated() {
    if (_mount) return;
    Engine::AssetDatabase& assets = Engine::Runtime::Current().Assets();
    for (const std::string& file : assets.AllFiles()) {
        // The whole file name has to match, so a name with an extension is passed over; the first
        // match wins.
        if (std::filesystem::path(file).filename() != "PlayerRiderMountPoint") continue;
        _mount = &assets.Load<GameCore::TransformVariable>(file);
        return;
    }
}

void RiderNPC::StartRide() {
    // Has to be read before SitUnder, which replaces the parent.
    _startParent = GetTransform().Parent();
    SitUnder(_mount->Value().Get());
    onStartRideTrigger->Set();
}

void RiderNPC::EndRide() {
    SitUnder(_startParent.Get());
    onEndRideTrigger->Set();
}

void RiderNPC::SitUnder(Engine::Transform* parent) {
    GetEntity().SetParent(parent ? &parent->GetEntity() : nullptr, false);
    GetTransform().SetLocalPosition(glm::vec3(0));
    GetTransform().SetLocalRotation(Engine::QuaternionIdentity());
}

}  // namespace QuestEngine

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace QuestEngine {

/// Tells why a mission failed: the reason its failed task gave.
class MissionFaildPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionFaildPopup>& type);

    void OnTaskfailed(ITask* task);

private:
    Engine::Ref<Engine::Label> _reasonFailed;
};

}  // namespace QuestEngine

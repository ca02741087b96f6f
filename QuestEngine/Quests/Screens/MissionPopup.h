#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "QuestEngine/Quests/Missions/IMission.h"
#include "QuestEngine/Quests/Requirements/RequirementViews.h"

namespace QuestEngine {

/// A task as a row of the offer: its icon, its words and how far it has got.
class TaskView : public Engine::Component {
public:
    static void Describe(Engine::Type<TaskView>& type);

    /// A task that has not started shows an empty progress text.
    void Init(ITask* task);

private:
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _description;
    Engine::Ref<Engine::Label> _progress;
};

/// The offer of a mission before the player takes it: its words, what it asks, what it pays and the
/// task it begins with. Its yes hands the mission on to whatever starts missions.
class MissionPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionPopup>& type);

    void ShowMission(IMission* mission);
    void Yes();
    /// Clears the reward views; the requirement views stay until the next offer.
    void OnClose();

    IMission* Mission() const { return _mission.Get(); }

private:
    void ShowRequirements(IMission& mission);

    Engine::Ref<Engine::Label> _fullDescriptionTask;
    Engine::Ref<Engine::Transform> _requrimentViewParent;
    RequrimentViewFactory _requrimentViewFactory;
    Engine::Ref<Engine::Transform> _rewardParent;
    Engine::Ref<Engine::Entity> _rewardViewTemplate;
    Engine::Ref<TaskView> _taskView;
    WiredEventIMission _onConfirmeMission;
    Engine::Ref<IMission> _mission;
};

}  // namespace QuestEngine

/*
 * Carries out the scene-building operations, each working on the fields set on its component and
 * on the scene that component is in. The aligner and the hierarchy helper first collect the
 * transforms or entities concerned and only then create or move anything. The state switcher
 * changes active flags alone, choosing a state by index or by name. No data is shared between the
 * helpers.
 */
#include "GameCore/Services/Authoring/SceneTools.h"

#include <stdexcept>

#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Utilities/Tools.h"

void TemplatesAligner::Describe(Engine::Type<TemplatesAligner>& type) {
    type.Field("_alignBy", &TemplatesAligner::_alignBy)
        .Field("_template", &TemplatesAligner::_template)
        .Operation("Align", &TemplatesAligner::Align);
}

void TemplatesAligner::Align() {
    const std::vector<Engine::Transform*> marks = GameCore::Tools::GetChilds(*_alignBy);
    std::vector<std::string> names;
    for (const Engine::Transform* mark : marks)
        names.push_back(mark->Name());
    GameCore::DebugStringExtensions::Log(&names, true);
    // The names are logged even when there are too few marks to form a pair.
    if (marks.size() < 2) return;
    const Engine::Entity& original = _template->GetEntity();
    // Pairs overlap, so n marks give n - 1 copies: marks A, B and C give one copy between A and B
    // and one between B and C.
    for (size_t i = 0; i + 1 < marks.size(); ++i) {
        const glm::vec3 step = marks[i + 1]->Position() - marks[i]->Position();
        // Copies go under this helper's own entity, and every run adds new ones to those already
        // there.
        Engine::Entity& copy = Engine::Runtime::Current().Instantiate(original, &GetEntity());
        // The instance id tells the copies apart: a template named "Gem" with a copy id of 42
        // gives "Gem42".
        copy.SetName(Engine::Format("{0}{1}", original.Name(), copy.InstanceId()));
        glm::vec3 place = marks[i]->Position() + step * 0.5f;
        // For marks at x = 0 and x = 4 the step is 4 long, the place is x = 2 and the search
        // reaches 4 units. Without a hit the copy stays at the plain midpoint.
        if (auto hit = Engine::NavMesh::SamplePosition(place, glm::length(step), Engine::NavMesh::AllAreas))
            place = hit->position;
        copy.GetTransform().SetPosition(place);
    }
}

void EnergyTemplateSetter::Describe(Engine::Type<EnergyTemplateSetter>& type) {
    type.Field("_player", &EnergyTemplateSetter::_player)
        .Field("_template", &EnergyTemplateSetter::_template)
        .Field("_points", &EnergyTemplateSetter::_points)
        .Operation("SetPoint", &EnergyTemplateSetter::SetPoint)
        .Operation("InstatiateTemplateByPoints", &EnergyTemplateSetter::InstatiateTemplateByPoints);
}

void EnergyTemplateSetter::SetPoint() {
    // Positions add up over calls, in call order and with repeats kept.
    _points.push_back(_player->Position());
}

void EnergyTemplateSetter::InstatiateTemplateByPoints() {
    GetEntity().GetScene()->CreateEntity("EnergyPrefabs");
}

void HierarhyHelper::Describe(Engine::Type<HierarhyHelper>& type) {
    type.Field("_contains", &HierarhyHelper::_contains)
        .Operation("ParentWithContains", &HierarhyHelper::ParentWithContains);
}

namespace {

// Walks depth first, adding a parent before its descendants, and goes on below a match, so nested
// matches are found too. A destroyed child is skipped with everything under it. The match is
// case-sensitive, and an empty `part` matches every name.
void Gather(Engine::Entity& entity, const std::string& part, std::vector<Engine::Entity*>& found) {
    for (const auto& child : entity.Children()) {
        if (child->IsDestroyed()) continue;
        if (child->Name().find(part) != std::string::npos) found.push_back(child.get());
        Gather(*child, part, found);
    }
}

}  // namespace

void HierarhyHelper::ParentWithContains() {
    // Moving the helper's own entity under the new one, which then goes under the helper, would
    // make a loop; so only what lies below it is gathered.
    std::vector<Engine::Entity*> found;
    Gather(GetEntity(), _contains, found);
    Engine::Entity& group = GetEntity().GetScene()->CreateEntity(_contains);
    // Every match is put directly under the group, so one that was nested in another ends up
    // beside it. A group left by an earlier run matches by its own name and is moved in as well.
    for (Engine::Entity* entity : found)
        entity->SetParent(&group, true);
    group.SetParent(&GetEntity(), true);
}

void EditorStates::ObjectState::Describe(Engine::Type<ObjectState>& type) {
    type.Field("entity", &ObjectState::entity).Field("active", &ObjectState::active);
}

void EditorStates::State::Describe(Engine::Type<State>& type) {
    type.Field("name", &State::name).Field("ObjectStates", &State::ObjectStates);
}

void EditorStates::State::ActivateState() const {
    // Entities not listed keep their flag, and one listed twice ends with the later value.
    for (const ObjectState& state : ObjectStates)
        state.entity->SetActive(state.active);
}

void EditorStates::Describe(Engine::Type<EditorStates>& type) {
    type.Field("States", &EditorStates::States)
        .Field("StateIndex", &EditorStates::StateIndex)
        .Field("NameState", &EditorStates::NameState)
        .Operation("AddState", &EditorStates::AddState)
        .Operation("ActivaeStateByIndex", &EditorStates::ActivaeStateByIndex)
        .Operation("ActivaeState", &EditorStates::ActivaeState);
}

void EditorStates::ActivaeStateByIndex() {
    // With three states, 0 to 2 pass while -1 and 3 throw. With no states every index throws, the
    // default 0 included.
    if (StateIndex < 0 || static_cast<size_t>(StateIndex) >= States.size())
        throw std::out_of_range(Engine::Format("EditorStates: no state at {0}", StateIndex));
    States[static_cast<size_t>(StateIndex)].ActivateState();
}

// Names must match exactly. Unlike the lookup by index, a miss changes nothing and raises no
// error.
void EditorStates::ActivaeState() {
    for (const State& state : States) {
        if (state.name == NameState) {
            state.ActivateState();
            return;
        }
    }
}

namespace GameCore::Editor {

void SelectionToTemplateSwitcher::Describe(Engine::Type<SelectionToTemplateSwitcher>& type) {
    type.Field("_template", &SelectionToTemplateSwitcher::_template)
        .Operation("Switch", &SelectionToTemplateSwitcher::Switch);
}

}  // namespace GameCore::Editor

#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"

// Helpers for building scenes by hand: each does its work when an operation is called on it
// (alpaca-author run, or a wire), and nothing on its own.

/// Places a copy of a template halfway between each pair of consecutive children of `_alignBy`,
/// dropped onto the navigation mesh when the mesh is within one step of that place.
class TemplatesAligner : public Engine::Component {
public:
    static void Describe(Engine::Type<TemplatesAligner>& type);
    void Align();

private:
    Engine::Ref<Engine::Transform> _alignBy;
    Engine::Ref<Engine::Transform> _template;
};

/// Notes where the player stands, as places for copies of a template.
class EnergyTemplateSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<EnergyTemplateSetter>& type);
    void SetPoint();
    /// Makes the root "EnergyPrefabs" for the copies; placing them is left to the authoring tool.
    void InstatiateTemplateByPoints();
    const std::vector<glm::vec3>& Points() const { return _points; }

private:
    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Engine::Transform> _template;
    std::vector<glm::vec3> _points;
};

/// Gathers the entities below it whose names contain `_contains` under a new child of that name,
/// keeping where they are in the world.
class HierarhyHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<HierarhyHelper>& type);
    /// The helper's own entity stays where it is, whatever its name.
    void ParentWithContains();

private:
    std::string _contains;
};

/// Named sets of entities to switch on and off together.
class EditorStates : public Engine::Component {
public:
    struct ObjectState {
        static void Describe(Engine::Type<ObjectState>& type);
        Engine::Ref<Engine::Entity> entity;
        bool active = false;
    };
    struct State {
        static void Describe(Engine::Type<State>& type);
        /// Sets each entity's active flag, in list order.
        void ActivateState() const;
        std::string name;
        std::vector<ObjectState> ObjectStates;
    };

    static void Describe(Engine::Type<EditorStates>& type);
    /// An editor's button; nothing here.
    void AddState() {}
    /// Throws std::out_of_range when StateIndex is not within States.
    void ActivaeStateByIndex();
    /// The first state named NameState, if any.
    void ActivaeState();

private:
    std::vector<State> States;
    int StateIndex = 0;
    std::string NameState;
};

namespace GameCore::Editor {

/// An editor's tool that swaps the selection for copies of a template; nothing in the game.
class SelectionToTemplateSwitcher : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectionToTemplateSwitcher>& type);
    void Switch() {}

private:
    Engine::Ref<Engine::Transform> _template;
};

}  // namespace GameCore::Editor

/*
 * Holds what the tool for laying out ways needs: its keys, the source of its ray hits, a template,
 * naming, a distance and the points collected so far. Most of it is plain values behind read-only
 * getters. The distance changes by a fixed step, the point list can be emptied, and the raycaster
 * is looked up from a general object on first use.
 */
#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"
#include "QuestEngine/World/Waypoints/Raycasters.h"

namespace WaypointsSystemTool {

/// The settings of the tool that lays ways out over the ground; the running game only keeps them.
class WaypointsSystem : public Engine::Component {
public:
    /// The keys of the tool.
    class KeySettings {
    public:
        static void Describe(Engine::Type<KeySettings>& type);

        Engine::KeyCode DrawKey() const { return _drawKey; }
        Engine::KeyCode DrawForce() const { return _drawForce; }
        Engine::KeyCode PaintMode() const { return _paintMode; }
        Engine::KeyCode IncreaceDistance() const { return _increaceDistance; }
        Engine::KeyCode DecreaceDistance() const { return _decreaceDistance; }
        Engine::KeyCode CreateGroup() const { return _createGroup; }
        Engine::KeyCode RemovePoint() const { return _removePoint; }

    private:
        // These defaults apply until the described fields are given other values.
        Engine::KeyCode _drawKey = Engine::KeyCode::Space;
        Engine::KeyCode _drawForce = Engine::KeyCode::LeftControl;
        Engine::KeyCode _paintMode = Engine::KeyCode::P;
        Engine::KeyCode _increaceDistance = Engine::KeyCode::KeypadPlus;
        Engine::KeyCode _decreaceDistance = Engine::KeyCode::KeypadMinus;
        Engine::KeyCode _createGroup = Engine::KeyCode::G;
        Engine::KeyCode _removePoint = Engine::KeyCode::X;
    };

    static void Describe(Engine::Type<WaypointsSystem>& type);

    const KeySettings& Keys() const { return _keys; }
    // Null while no template is set; the same holds for the parent below.
    Engine::Entity* WaypointTemplate() const { return _waypointTemplate.Get(); }
    const std::string& PrefixName() const { return _prefixName; }
    float ValideDistance() const { return _validDistance; }
    Engine::Color GizmoColor() const { return _gizmoColor; }
    Engine::Transform* WaypointsParent() const { return _waypointsParent.Get(); }
    // Callers can read the list but not change it through this reference.
    const std::vector<Engine::Ref<Engine::Transform>>& Waypoints() const { return _waypoints; }

    /// The set ray caster, else the object when it is one, else its entity's; kept once found.
    IRaycaster* Raycaster();
    // Only the references are dropped; the points' entities stay in the scene.
    void ClearWaypoints() { _waypoints.clear(); }
    // With the default step of 0.1, one call takes the distance from 1 to about 1.1, and the
    // opposite call takes it back.
    void IncreaceValidDistance() { _validDistance += _valideDistenseChangeStep; }
    void DecreaceValidDistance() { _validDistance -= _valideDistenseChangeStep; }

private:
    KeySettings _keys;
    // Kept as a general object because a raycaster may be a component, like ColliderRaycaster, or
    // an asset, like TerrainGroupRaycaster.
    Engine::Ref<Engine::Object> _raycasterObject;
    // The result of the lookup, kept so that Raycaster() does not search on each call.
    Engine::Ref<IRaycaster> _raycaster;
    Engine::Ref<Engine::Entity> _waypointTemplate;
    std::string _prefixName = "Waypoint";
    float _valideDistenseChangeStep = 0.1f;
    float _validDistance = 1;
    Engine::Color _gizmoColor = Engine::Color::White;
    Engine::Ref<Engine::Transform> _waypointsParent;
    std::vector<Engine::Ref<Engine::Transform>> _waypoints;
};

}  // namespace WaypointsSystemTool

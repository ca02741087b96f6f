#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"

namespace WaypointsSystemTool {

class WaypointsGroup;

/// One point of a way: how it is drawn while laying ways out, and the edits that add points next to
/// it or remove it.
class CheckPoint : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckPoint>& type);

    /// The group above it, found on first use.
    WaypointsGroup* MyGroup();
    void SetMyGroup(WaypointsGroup* group) { _myGroup = group; }
    Engine::Color Color() const { return _color.Value(); }
    void SetColor(Engine::Color color) { _color.SetValue(color); }
    float Radius() const { return _radius.Value(); }
    void SetRadius(float radius) { _radius.SetValue(radius); }
    bool Wire() const { return _wire.Value(); }
    void SetWire(bool wire) { _wire.SetValue(wire); }

    /// A new point halfway to the next one, or two radii ahead when this is the last.
    void AddAfter();
    /// A new point halfway to the previous one, or two radii behind when this is the first.
    void AddBefore();
    /// Destroys this point and leaves it out of its group's list.
    void Delete();
    void CopyTo(CheckPoint& other) const;

private:
    /// A copy of this point at `position`, put at `index` of the list and of the children.
    void Insert(int index, glm::vec3 position);
    int IndexInGroup();

    GameCore::ColorReference _color{Engine::Color::White};
    GameCore::FloatReference _radius{1};
    GameCore::BoolReference _wire{false};
    Engine::Ref<WaypointsGroup> _myGroup;
};

}  // namespace WaypointsSystemTool

#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace QuestEngine {

/// A gate of a waypoint network. Walkers pass it along its forward direction, from its in point
/// behind it to its out point ahead; the colours and the point radius are for drawing it while
/// authoring.
class InOutWaypointPair : public Engine::Component {
public:
    static void Describe(Engine::Type<InOutWaypointPair>& type);

    glm::vec3 InPoint() const;
    glm::vec3 OutPoint() const;
    float DistanceToCenter() const { return _distanceBetween / 2; }

private:
    Engine::Color _inColor = Engine::Color::Green;
    Engine::Color _outColor = Engine::Color::Red;
    Engine::Color _lineColor = Engine::Color::Magenta;
    Engine::Color _centerColor = Engine::Color::White;
    /// From the in point to the out point, in metres.
    float _distanceBetween = 1;
    float _pointRadius = 1;
};

}  // namespace QuestEngine

#pragma once
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Transforms/TransformObject.h"

namespace GameCore {

/// Turns its entity steadily: `axis` times `speed` degrees a second of game time about x, y and z,
/// in world or own axes. The zero axis of a new one keeps it still until an axis is set.
class Rotator : public TransformObject {
public:
    static void Describe(Engine::Type<Rotator>& type);

    /// A random point inside the unit sphere, so both the direction and the rate vary.
    void SetAxisRandom();
    void SetAxis_forward() { axis = {0, 0, 1}; }
    void SetAxis_back() { axis = {0, 0, -1}; }
    void SetAxis_right() { axis = {1, 0, 0}; }
    void SetAxis_left() { axis = {-1, 0, 0}; }
    void SetAxis_up() { axis = {0, 1, 0}; }
    void SetAxis_down() { axis = {0, -1, 0}; }

    void EveryFrame() override;

private:
    Engine::Vector3 axis{0};
    float speed = 10;
    Space space = Space::World;
};

}  // namespace GameCore

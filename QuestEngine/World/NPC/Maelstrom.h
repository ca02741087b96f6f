#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace QuestEngine {

/// A whirlwind drawn by a trail: each frame that the trail winds a whole turn round its middle, at most
/// once every `_isLoopRate` seconds, it crosses, moves `centerPoint` to the middle and throws whatever
/// can fly within the trail's reach toward it.
class Maelstrom : public Engine::Component {
public:
    static void Describe(Engine::Type<Maelstrom>& type);

    void EveryFrame() override;

private:
    void TryLoop();

    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Ref<Engine::Transform> centerPoint;
    GameCore::WiredEvent onCross;
    std::vector<glm::vec3> positions;
    glm::vec3 center{0};
    /// Degrees turned so far this frame.
    float angles = 0;
    float _isLoopRate = 1;
    float _minRadius = 1;
    float lastLoopTime = 0;
};

}  // namespace QuestEngine

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/References.h"

namespace QuestEngine {

/// Remembers where a transform stood on its first frame and puts it back there on request.
class AnimalFallBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimalFallBehaviour>& type);

    void FirstFrame() override;
    void OnAcceptReturn();

private:
    GameCore::TransformReference _target;
    Engine::Vector3 startPosition{0};
};

}  // namespace QuestEngine

#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// One thing done to an entity or to the world, wired from data and run by the composite actions.
class GameAction : public Engine::Asset {
public:
    static void Describe(Engine::Type<GameAction>& type);

    virtual void InvokeWithEntity(Engine::Entity* entity) = 0;
    virtual void Invoke() = 0;

    bool debug = false;
};

}  // namespace GameCore

#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Services/Actions/GameAction.h"

namespace GameCore {

/// Pushes the rigid body of the entity it is given, in its force mode. An entity without a body is
/// reported in the log and left alone.
class AddForceAction : public GameAction {
public:
    static void Describe(Engine::Type<AddForceAction>& type);

    void InvokeWithEntity(Engine::Entity* entity) override;
    void Invoke() override {}
    virtual void AddForce(Engine::Rigidbody* rigidbody) = 0;

protected:
    Engine::ForceMode forceMode = Engine::ForceMode::Force;
    float forceMagnitude = 0;
    Engine::Ref<TransformVariable> objectToDirection;
};

class AddForceInRandomDirection : public AddForceAction {
public:
    static void Describe(Engine::Type<AddForceInRandomDirection>& type);
    void AddForce(Engine::Rigidbody* rigidbody) override;
};

/// Towards the transform of `objectToDirection`: with `useMagnutue` as a unit direction times the
/// magnitude, else the whole offset, so the push grows with the distance.
class AddForceToObjectDirection : public AddForceAction {
public:
    static void Describe(Engine::Type<AddForceToObjectDirection>& type);
    void AddForce(Engine::Rigidbody* rigidbody) override;

private:
    bool useMagnutue = false;
};

class AddForeceByVector : public AddForceAction {
public:
    static void Describe(Engine::Type<AddForeceByVector>& type);
    void AddForce(Engine::Rigidbody* rigidbody) override;

private:
    Engine::Vector3 direction{0};
};

}  // namespace GameCore

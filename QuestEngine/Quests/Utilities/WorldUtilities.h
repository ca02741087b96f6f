#pragma once
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/References.h"

/// Tells wiring once each time a target comes within, or goes beyond, a distance of this entity.
/// On the first frame it speaks only when the condition already holds.
class ActionByDistance : public Engine::Component {
public:
    enum class Side { Inside, Outside };
    static void Describe(Engine::Type<ActionByDistance>& type);

    float Distance() const { return _distance; }
    Engine::Transform* Target() const { return _target; }
    float DistanceToTarget() const;
    bool Condition() const;
    bool isDirty() const { return Condition() != _lastConditionValue; }

    void EveryFrame() override;

private:
    GameCore::TransformReference _target;
    GameCore::FloatReference _distance{10.0f};
    Side _side = Side::Inside;
    bool _useDirty = true;
    GameCore::WiredEventBool OnAction;
    bool _lastConditionValue = false;
};

/// Puts its entity back at the world pose it woke with whenever it is disabled.
class ReturnToStartPosition : public Engine::Component {
public:
    static void Describe(Engine::Type<ReturnToStartPosition>& type) { (void)type; }
    void Woken() override;
    void Disabled() override;

private:
    glm::vec3 _startPosition{0};
    glm::quat _startRotation{1, 0, 0, 0};
};

/// Shows on its entity's label the text stored under a settings key.
class SavedStringToText : public Engine::Component {
public:
    static void Describe(Engine::Type<SavedStringToText>& type);
    void Woken() override;

private:
    std::string _key;
    std::string _defult;
    Engine::Ref<Engine::Label> _text;
};

/// A handle on its entity's particle effect for wiring. The effect draws itself, so the renderer's
/// field names the same component.
class ParticleSystemsPropertiesAcsessor : public Engine::Component {
public:
    static void Describe(Engine::Type<ParticleSystemsPropertiesAcsessor>& type);
    void Validated() override;
    /// The radius of the effect's emission shape.
    void SetRadiusCone(float radius);

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::ParticleSystem> _particleSystemRenderer;
};

namespace QuestEngine {

/// The idle dance of a pick-up: it bobs, pulses and turns around the local pose it woke with.
class PowerUpAnimation : public Engine::Component {
public:
    enum class RotationType { SelfAxis, WorldAxis };
    static void Describe(Engine::Type<PowerUpAnimation>& type);

    bool GetAnimateScale() const { return _animateScale; }
    bool GetAnimateYOffset() const { return _animateYOffset; }
    bool GetAnimateRotation() const { return _animateRotation; }
    /// Clearing a flag puts that part of the pose back at the start; setting one only sets it.
    void SetAnimateScale(bool animate);
    void SetAnimateYOffset(bool animate);
    void SetAnimateRotation(bool animate);

    void Woken() override;
    void Enabled() override { ResetPose(); }
    void Disabled() override { ResetPose(); }
    void EveryFrame() override;

private:
    void ResetPose();

    bool _animateRotation = true;
    glm::vec3 rotationSpeedsInDegreePerSecond{0};
    RotationType rotationType = RotationType::SelfAxis;
    bool _animateScale = true;
    float scaleMin = 0.5f;
    float scaleMax = 1.5f;
    float scaleCycleDuration = 5;
    bool _animateYOffset = true;
    float yOffsetAmplitude = 1;
    float yOffsetCycleDuration = 5;
    glm::vec3 _startLocalPosition{0};
    glm::quat _startLocalRotation{1, 0, 0, 0};
    glm::vec3 _startLocalScale{1};
    Engine::Ref<Engine::Transform> _transform;
};

void RegisterUtilityTypes();

}  // namespace QuestEngine

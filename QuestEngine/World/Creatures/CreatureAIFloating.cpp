/*
 * Runs two signs in the world: a health bar that stays up for a while after the last Show, and
 * damage numbers that rise and fade. Both join the frame dispatcher in Enabled and leave it in
 * Disabled, and each tick checks the sign's time and turns it to the camera. Spawn takes a number
 * from a pool kept per template, and the number's own last tick gives it back.
 */
#include "QuestEngine/World/Creatures/CreatureAIFloating.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <glm/gtc/constants.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/Time.h"

namespace CreatureAI {

namespace {
float Now() {
    return static_cast<float>(Engine::Time::Now());
}

/// Turns a floating sign to lie in the camera's view plane, so it reads the right way round.
void FaceCamera(Engine::Transform& sign) {
    // Copies the camera's rotation instead of aiming at its position, so signs at the screen's
    // edge are not skewed. With no main camera the sign keeps its rotation.
    if (const Engine::Camera* camera = Engine::Camera::Main())
        sign.SetRotation(camera->GetTransform().Rotation());
}
}  // namespace

// The health bar.

void CreatureAIHealthBar::Describe(Engine::Type<CreatureAIHealthBar>& type) {
    type.Field("_fill", &CreatureAIHealthBar::_fill)
        .Field("_showSeconds", &CreatureAIHealthBar::_showSeconds)
        .Field("_height", &CreatureAIHealthBar::_height)
        .Operation("Show", &CreatureAIHealthBar::Show)
        .Operation("Hide", &CreatureAIHealthBar::Hide);
}

void CreatureAIHealthBar::Enabled() {
    if (TickebleManager* manager = TickManager()) manager->Add(this);
}

void CreatureAIHealthBar::Disabled() {
    if (TickebleManager* manager = TickebleManager::Instance()) manager->Remove(this);
}

void CreatureAIHealthBar::Show(float fraction) {
    if (_fill) _fill->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    // Each hit starts the time afresh: with 4 seconds, hits at 10 and 12 hide the bar at 16. It is
    // set before the entity is activated, since a tick that still saw the 0 left by Hide would
    // hide the bar at once.
    _hideAt = Now() + _showSeconds;
    GetTransform().SetLocalPosition(glm::vec3(0, _height, 0));
    GetEntity().SetActive(true);
    FaceCamera(GetTransform());
}

void CreatureAIHealthBar::Hide() {
    _hideAt = 0;
    GetEntity().SetActive(false);
}

void CreatureAIHealthBar::OnTick() {
    if (Now() >= _hideAt) {
        Hide();
        return;
    }
    FaceCamera(GetTransform());
}

// The combat texts.

void CreatureAICombatText::Describe(Engine::Type<CreatureAICombatText>& type) {
    type.Field("_text", &CreatureAICombatText::_text)
        .Field("_seconds", &CreatureAICombatText::_seconds)
        .Field("_rise", &CreatureAICombatText::_rise);
}

void CreatureAICombatText::Spawn(Engine::Template& original, int amount, glm::vec3 position) {
    // Templates live for the run, so their pools can too; copies that go with a scene are forgotten.
    static std::unordered_map<const Engine::Template*, Engine::TemplatePool> pools;
    // The pool is built only the first time a template is seen; later calls find it by the
    // template's address.
    auto [it, made] = pools.try_emplace(&original, original.Root());
    Engine::Entity& copy = it->second.Spawn(position);
    if (auto* text = copy.GetComponent<CreatureAICombatText>()) {
        // A pointer to a map element stays valid when the unordered_map grows, so copies may hold
        // it.
        text->_pool = &it->second;
        text->Show(amount, position);
    }
}

void CreatureAICombatText::Enabled() {
    _group = GetEntity().GetComponent<Engine::CanvasGroup>();
    if (TickebleManager* manager = TickManager()) manager->Add(this);
}

void CreatureAICombatText::Disabled() {
    if (TickebleManager* manager = TickebleManager::Instance()) manager->Remove(this);
}

void CreatureAICombatText::Show(int amount, glm::vec3 position) {
    if (_text) _text->SetText("-" + std::to_string(amount));
    _start = position;
    _age = 0;
    // Sets position, scale and alpha at once, so a reused copy does not show up faded out where
    // its last run ended.
    OnTick();
}

void CreatureAICombatText::OnTick() {
    _age += Engine::Time::DeltaTime();
    // Halfway, t is 0.5 and the rise is 1 - 0.25, so 1.2 of the default 1.6 metres are already
    // covered.
    const float t = std::min(_age / _seconds, 1.0f);
    Engine::Transform& transform = GetTransform();
    // Up fast, then slower; a swell in the first third; a fade in the last.
    transform.SetPosition(_start + glm::vec3(0, _rise * (1 - (1 - t) * (1 - t)), 0));
    // Peaks at 1.35 when t is 1/6 and is back to 1 from t = 1/3 on.
    const float swell = 1 + 0.35f * std::sin(glm::pi<float>() * std::min(t * 3, 1.0f));
    transform.SetLocalScale(glm::vec3(swell));
    // Opaque up to t = 0.6; at 0.8 the alpha is 0.5.
    if (_group) _group->SetAlpha(t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f);
    FaceCamera(transform);
    if (t < 1) return;
    // Only Spawn sets the pool; a text without one is just switched off.
    if (_pool)
        _pool->Despawn(GetEntity());
    else
        GetEntity().SetActive(false);
}

}  // namespace CreatureAI

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Services/TemplatePool.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"

namespace CreatureAI {

class CreatureAISystem;

/// A bar above a creature, on a world canvas of its own entity, which is active only for a while
/// after each hit (so a crowd without fights lays out no bars); it faces the camera while it shows.
class CreatureAIHealthBar : public Engine::Component, public ITickeble {
public:
    static void Describe(Engine::Type<CreatureAIHealthBar>& type);

    void Enabled() override;
    void Disabled() override;

    TickebleManager* TickManager() const override { return TickebleManager::Instance(); }
    void OnTick() override;

    /// Shows the fraction of health left.
    void Show(float fraction);
    void Hide();

private:
    Engine::Ref<Engine::UIImage> _fill;
    /// Seconds it stays after a hit.
    float _showSeconds = 4;
    /// Metres over the creature's feet.
    float _height = 1.7f;
    float _hideAt = 0;
};

/// A number that rises from a hit creature, swells, then fades and goes back to its pool.
class CreatureAICombatText : public Engine::Component, public ITickeble {
public:
    static void Describe(Engine::Type<CreatureAICombatText>& type);

    void Enabled() override;
    void Disabled() override;

    TickebleManager* TickManager() const override { return TickebleManager::Instance(); }
    void OnTick() override;

    /// A copy of the template, from a pool shared by everyone who shows that template, rises from
    /// the position with the amount.
    static void Spawn(Engine::Template& original, int amount, glm::vec3 position);

private:
    void Show(int amount, glm::vec3 position);

    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::CanvasGroup> _group;
    float _seconds = 1.1f;
    float _rise = 1.6f;
    float _age = 0;
    glm::vec3 _start{0};
    Engine::TemplatePool* _pool = nullptr;
};

}  // namespace CreatureAI

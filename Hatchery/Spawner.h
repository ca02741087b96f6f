#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"
#include "Hatchery/Pickers.h"

namespace Hatchery {

/// Keeps `_maxCount` instances around its target: it fills the ring on its first frame, then every
/// `_freqencyUpdate` seconds replaces each instance that strayed with a new one. Instances that
/// vanish otherwise are not replaced.
class Spawner : public Engine::Component {
public:
    static void Describe(Engine::Type<Spawner>& type);

    void FirstFrame() override;
    void Destroyed() override;

    /// `_templateSelectorHolder`'s selector, else one over `_templates`; kept once found.
    ITemplateSelecor& TemplateSelector();
    /// `_positionPickerHolder`'s picker, else a ring of the radii around the target; kept once found.
    IPositionPicker& PositionPicker();

    void Spawn();
    void Despawn(Engine::Entity* spawned);
    void CheckFromSpawn();

    const std::vector<Engine::Ref<Engine::Entity>>& Spawned() const { return _spawnedObject; }

private:
    Engine::Routine CheckFromSpawnRoutine();

    int _maxCount = 20;
    float _maxRadiusSpawn = 50;
    float _minRadiusSpawn = 25;
    float _freqencyUpdate = 1;
    Engine::Ref<Engine::Object> _templateSelectorHolder;
    Engine::Ref<ITemplateSelecor> _templateSelector;
    std::shared_ptr<ITemplateSelecor> _ownTemplateSelector;
    Engine::Ref<Engine::Object> _positionPickerHolder;
    Engine::Ref<IPositionPicker> _positionPicker;
    std::shared_ptr<IPositionPicker> _ownPositionPicker;
    Engine::Ref<Engine::Transform> _target;
    std::vector<Engine::Ref<Engine::Template>> _templates;
    std::vector<Engine::Ref<Engine::Entity>> _spawnedObject;
};

/// Lets wiring reach the spawner of the run: the first live one keeps the place until it is gone.
/// Loaded from "Hatchery".
class SpawnerProxy : public Engine::Asset {
public:
    static void Describe(Engine::Type<SpawnerProxy>& type);

    Hatchery::Spawner* Spawner() const { return _spawner.Get(); }
    void SetSpawner(Hatchery::Spawner* spawner) { _spawner = spawner; }
    void Spawn() { _spawner->Spawn(); }
    void Despawn(Engine::Entity* clone) { _spawner->Despawn(clone); }

private:
    Engine::Ref<Hatchery::Spawner> _spawner;
};

}  // namespace Hatchery

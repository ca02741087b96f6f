#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Services/Dispatchers/TickList.h"

class TickebleManager;
class FixedTickebleManager;

/// Called once a frame while registered with its manager.
class ITickeble {
public:
    virtual ~ITickeble() = default;
    /// The manager to register with: TickebleManager::Instance().
    virtual TickebleManager* TickManager() const = 0;
    virtual void OnTick() = 0;
};

/// Called once a physics step while registered with its manager.
class IFixedTickeble {
public:
    virtual ~IFixedTickeble() = default;
    /// The manager to register with: FixedTickebleManager::Instance().
    virtual ::FixedTickebleManager* FixedTickebleManager() const = 0;
    virtual void OnFixedTick() = 0;
};

/// The scene's frame dispatcher: one per-frame hook for many objects, in registration order.
class TickebleManager : public Engine::Component {
public:
    static void Describe(Engine::Type<TickebleManager>& type);

    /// The scene's manager, found on the first read and kept; looked for again while there is none
    /// or the one kept was destroyed, and after its last registrant left.
    static TickebleManager* Instance();

    void EveryFrame() override { _tickables.Pass(); }

    void Add(ITickeble* item) { _tickables.Add(item); }
    void Remove(ITickeble* item);
    void LogTickebles() const { _tickables.Log(); }

private:
    static Engine::Ref<TickebleManager>& Cache();

    GameCore::TickList<ITickeble, &ITickeble::OnTick> _tickables;
};

/// The scene's physics-step dispatcher. It keeps the manager it found while that one lives.
class FixedTickebleManager : public Engine::Component {
public:
    static void Describe(Engine::Type<FixedTickebleManager>& type);

    static FixedTickebleManager* Instance();

    void PhysicsStep() override { _fixedTickables.Pass(); }

    void Add(IFixedTickeble* item) { _fixedTickables.Add(item); }
    void Remove(IFixedTickeble* item) { _fixedTickables.Remove(item); }

private:
    GameCore::TickList<IFixedTickeble, &IFixedTickeble::OnFixedTick> _fixedTickables;
};

#pragma once
#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalAIControl.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"

namespace GameCore {

/// Turns an entity that a wired event brings into its component T and passes that on; null when
/// the entity (or the search) has none. Without an argument it looks at its own entity.
template <class T>
class EntityConverter : public Engine::Component {
public:
    using Self = EntityConverter<T>;

    static void Describe(Engine::Type<Self>& type) {
        using WithEntity = void (Self::*)(Engine::Entity*);
        using Own = void (Self::*)();
        type.Field("_to", &Self::_to)
            .Operation("From", static_cast<WithEntity>(&Self::From))
            .Operation("From", static_cast<Own>(&Self::From))
            .Operation("FromParent", static_cast<WithEntity>(&Self::FromParent))
            .Operation("FromParent", static_cast<Own>(&Self::FromParent))
            .Operation("FromChildren", static_cast<WithEntity>(&Self::FromChildren))
            .Operation("FromChildren", static_cast<Own>(&Self::FromChildren));
    }

    void From(Engine::Entity* entity) {
        Pass(entity, [](Engine::Entity& e) { return e.GetComponent<T>(); });
    }
    void FromParent(Engine::Entity* entity) {
        Pass(entity, [](Engine::Entity& e) { return e.GetComponentInParent<T>(); });
    }
    /// Active entities only, this one first.
    void FromChildren(Engine::Entity* entity) {
        Pass(entity, [](Engine::Entity& e) { return e.GetComponentInChildren<T>(); });
    }
    void From() { From(&GetEntity()); }
    void FromParent() { FromParent(&GetEntity()); }
    void FromChildren() { FromChildren(&GetEntity()); }

    Engine::WiredEvent<T*> _to;

private:
    template <class Find>
    void Pass(Engine::Entity* entity, Find find) {
        Engine::Ref<Engine::Entity> given(entity);
        _to.Invoke(given ? find(*given) : nullptr);
    }
};

}  // namespace GameCore

namespace QuestEngine {

using EntityToAnimalConverter = GameCore::EntityConverter<Engine::Animal>;
using EntityToAnimalAIDriverConverter = GameCore::EntityConverter<Engine::AnimalAIControl>;

}  // namespace QuestEngine

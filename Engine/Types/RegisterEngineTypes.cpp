/*
 * Fills the type table with the engine's types in one call, the core ones first and then each
 * subsystem's. Register stores an entry and returns it, and the two description structs add
 * operations to the entries of Entity and Transform. Order matters, because a type that takes over
 * a base's members needs that base in the table already.
 */
#include "Engine/Animals/RegisterAnimalTypes.h"
#include "Engine/Animation/RegisterAnimationTypes.h"
#include "Engine/App/Application.h"
#include "Engine/App/Platform.h"
#include "Engine/Audio/RegisterAudioTypes.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Loading/Template.h"
#include "Engine/Models/RegisterModelTypes.h"
#include "Engine/Navigation/RegisterNavigationTypes.h"
#include "Engine/Physics/RegisterPhysicsTypes.h"
#include "Engine/Render/RegisterRenderTypes.h"
#include "Engine/Services/RegisterServiceTypes.h"
#include "Engine/Text/RegisterTextTypes.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/RegisterInterfaceTypes.h"

namespace Engine {
namespace {

// Register looks for Describe on the type itself, so this outside description has to be run by
// hand.
struct EntityDescription {
    static void Describe(Type<Entity>& type) {
        type.Operation("SetActive", &Entity::SetActive)
            .Operation("SetTag", &Entity::SetTag)
            .Operation("LeaveParent", &Entity::LeaveParent);
    }
};

struct TransformDescription {
    static void Describe(Type<Transform>& type) {
        type.Operation("SetPosition", &Transform::SetPosition)
            .Operation("SetLocalPosition", &Transform::SetLocalPosition)
            .Operation("SetLocalScale", &Transform::SetLocalScale)
            .Operation("Translate", &Transform::Translate);
    }
};

}  // namespace

void RegisterEngineTypes() {
    TypeInfo& entity = Register<Entity>("Engine.Entity");
    // The builder writes straight into the stored entry, and is finished with it before the next
    // type is registered.
    Type<Entity> entityType(entity);
    EntityDescription::Describe(entityType);
    TypeInfo& transform = Register<Transform>("Engine.Transform");
    Type<Transform> transformType(transform);
    TransformDescription::Describe(transformType);
    Register<Template>("Engine.Template");
    Register<TextAsset>("Engine.TextAsset");
    Register<Application>("Engine.Application");
    RegisterPlatformEnums();
    // Type::Base throws std::logic_error for a base not yet registered, so a group that builds on
    // another's types must come after it.
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterRenderTypes();
    RegisterModelTypes();
    RegisterAnimationTypes();
    RegisterAnimalTypes();
    RegisterAudioTypes();
    RegisterServiceTypes();
    RegisterTextTypes();
    RegisterInterfaceTypes();
}

}  // namespace Engine

#include "GameCore/Foundation/Transforms/TransformGroup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "GameCore/Foundation/Utilities/Tools.h"
#include "GameCore/Foundation/Utilities/Vector3Extentions.h"

namespace GameCore {

void TransformGroup::Describe(Engine::Type<TransformGroup>& type) {
    using Self = TransformGroup;
    type.Base<TransformObject>()
        .Field("Objects", &Self::Objects)
        .Field("Space", &Self::Space)
        .Operation("Add", static_cast<void (Self::*)(Engine::Entity*)>(&Self::Add))
        .Operation("Add", static_cast<void (Self::*)(Engine::Transform*)>(&Self::Add))
        .Operation("Remove", static_cast<void (Self::*)(Engine::Entity*)>(&Self::Remove))
        .Operation("Remove", static_cast<void (Self::*)(Engine::Transform*)>(&Self::Remove))
        .Operation("Align", &Self::Align);
}

void TransformGroup::Add(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> checked(entity);
    Add(&checked->GetTransform());
}

void TransformGroup::Add(Engine::Transform* newObject) {
    Engine::Ref<Engine::Transform> added(newObject);
    if (!Contains(newObject)) Objects.push_back(added);
    added->GetEntity().SetParent(&GetEntity(), true);
    Align();
}

bool TransformGroup::Contains(Engine::Entity* entity) const {
    return entity && Contains(&entity->GetTransform());
}

bool TransformGroup::Contains(Engine::Transform* trans) const {
    Engine::Ref<Engine::Transform> wanted(trans);
    if (!wanted) return false;
    return std::any_of(Objects.begin(), Objects.end(), [&](const Engine::Ref<Engine::Transform>& member) {
        return member == wanted || (member && member->GetEntity().Name() == trans->GetEntity().Name());
    });
}

void TransformGroup::Remove(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> checked(entity);
    Remove(&checked->GetTransform());
}

void TransformGroup::Remove(Engine::Transform* oldObject) {
    Engine::Ref<Engine::Transform> removed(oldObject);
    auto it = std::find(Objects.begin(), Objects.end(), removed);
    if (it != Objects.end()) Objects.erase(it);
    Tools::Destroy(removed->GetEntity());
    Align();
}

Engine::Transform* TransformGroup::GetAt(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("transform group index " + std::to_string(index) + " of " +
                                std::to_string(Count()));
    }
    return Objects[static_cast<size_t>(index)].Get();
}

Engine::Transform& TransformGroup::Live(int index) const {
    Engine::Transform* member = GetAt(index);
    if (!member) throw Engine::DeadReference();
    return *member;
}

Engine::Transform* TransformGroup::operator[](int index) const {
    if (Objects.empty()) throw std::out_of_range("an item of an empty transform group");
    return GetAt(std::clamp(index, 0, Count() - 1));
}

void TransformGroup::Align() {
    for (size_t i = 0; i < Objects.size(); ++i) {
        if (Objects[i]) Objects[i]->SetLocalPosition(Space * static_cast<float>(i));
    }
}

Bounds TransformGroup::rawBounds() const {
    return {Engine::Vector3(0.0f), Vector3Extentions::Abs(Space) * static_cast<float>(Count())};
}

}  // namespace GameCore

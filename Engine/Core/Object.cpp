/*
 * Gives every engine object a numbered slot and a generation, by which a weak handle tells a
 * living object from a destroyed one. Construction takes a slot, MarkDestroyed or else the
 * destructor returns it, and Find answers only when both numbers match.
 */
#include "Engine/Core/Object.h"

#include <vector>

#include "Engine/Types/TypeTable.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty, so a zero Ref is always false
    std::vector<uint32_t> free;
    uint32_t live = 0;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

void ObjectTable::Add(Object& object) {
    Table& t = table();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot].object = &object;
    object._slot = slot;
    object._generation = t.slots[slot].generation;
    ++t.live;
}

void ObjectTable::Remove(Object& object) {
    Table& t = table();
    Slot& s = t.slots[object._slot];
    if (s.object != &object) return;
    s.object = nullptr;
    // An object in slot 5 at generation 1 leaves it at 2, so the next holder is (5, 2) and an old
    // Ref to (5, 1) finds null.
    ++s.generation;
    t.free.push_back(object._slot);
    --t.live;
}

Object* ObjectTable::Find(uint32_t slot, uint32_t generation) {
    const Table& t = table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

uint32_t ObjectTable::LiveCount() {
    return table().live;
}

Object::Object() {
    ObjectTable::Add(*this);
}

Object::Object(const Object&) {
    ObjectTable::Add(*this);
}

Object& Object::operator=(const Object&) {
    // Identity is not assigned: the target keeps its own slot and generation.
    return *this;
}

Object::~Object() {
    // After MarkDestroyed the slot is already free and may belong to another object.
    if (!_destroyed) ObjectTable::Remove(*this);
}

void Object::MarkDestroyed() {
    if (_destroyed) return;
    ObjectTable::Remove(*this);
    _destroyed = true;
}

const TypeInfo* Object::GetType() const {
    return TypeTable::Find(typeid(*this));
}

}  // namespace Engine

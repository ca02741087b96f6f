#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"

namespace Tests {

/// Notes what wiring hands it, as "Entity:what", in one journal shared by all recorders.
class Recorder : public Engine::Component {
public:
    static void Describe(Engine::Type<Recorder>& type);
    static std::vector<std::string>& Journal();
    /// Registers the type once; clears the journal.
    static void Prepare();

    void Say(std::string text) { Note(text); }
    void TakeInt(int value) { Note(std::to_string(value)); }
    void TakeFloat(float value);
    void TakeBool(bool value) { Note(value ? "true" : "false"); }
    void TakeWordAndInt(std::string word, int value) { Note(word + std::to_string(value)); }
    void TakeEntity(Engine::Entity* entity) { Note(entity ? entity->Name() : "null"); }

private:
    void Note(const std::string& what) { Journal().push_back(GetEntity().Name() + ":" + what); }
};

}  // namespace Tests

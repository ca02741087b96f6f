#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Herd/Taming/AllyController.h"
#include "QuestEngine/World/Herd/Taming/AllyCreatureAI.h"
#include "QuestEngine/World/Herd/Taming/AllyInfo.h"
#include "QuestEngine/World/Records/SkinData.h"
#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"

namespace Tests {

/// The creatures' field with a herd. The store $Data/Herd/Info opens grown slots at levels 1, 3 and
/// 5 and young ones at 1 and 2; the player is level 1 and male. Its refusals and additions reach the
/// recorders /CantAlly, /CantChild, /AlliesFull, /ChildrenFull, /AllyAdded and /ChildAdded through
/// game events. Herd animals are made from $Templates/Alpaca (grown) and $Templates/Cria (young,
/// with a body, a preview camera and a dashboard of name, age, gender, health and kind); the skins
/// are Plain and Gold. /Herd holds the taming controller, which notes its offers and young on its
/// recorder.
class HerdTest : public CreatureTest {
protected:
    using Strings = std::vector<std::string>;

    HerdTest();

    /// `more` is appended to the scene's entities; the player's transform variable is bound before
    /// the first frame, which has not run yet.
    void OpenHerd(const std::string& more = "", bool saved = false);
    /// A herd animal standing in the scene.
    static std::string Animal(const std::string& name, Engine::Vector3 position,
                              const std::string& kind = "Alpaca");
    /// A herd animal's template: its body, the herd animal and its creature AI, then `extra`.
    static std::string AnimalTemplate(const std::string& name, const std::string& extra);

    QuestEngine::AllyInfo& Info() { return Asset<QuestEngine::AllyInfo>("Data/Herd/Info"); }
    QuestEngine::AllyController& Controller() { return Get<QuestEngine::AllyController>("/Herd"); }
    QuestEngine::AllyCreatureAI& Ally(const std::string& path) {
        return Get<QuestEngine::AllyCreatureAI>(path);
    }
    GameCore::TransformRuntimeSet& Free() { return Asset<GameCore::TransformRuntimeSet>("Data/Herd/Free"); }
    GameCore::TransformRuntimeSet& Tamed() { return Asset<GameCore::TransformRuntimeSet>("Data/Herd/Tamed"); }
    GameCore::IntVariable& Number(const std::string& name) {
        return Asset<GameCore::IntVariable>("Data/Herd/" + name);
    }
    QuestEngine::SkinData& Skin(const std::string& name) {
        return Asset<QuestEngine::SkinData>("Data/Herd/" + name);
    }
    /// The names in the stored herd, in order, a "+" after a young one.
    std::string StoredNames();
    Strings Take() { return std::exchange(Journal(), {}); }
};

}  // namespace Tests

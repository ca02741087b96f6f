#pragma once
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/World/Herd/Taming/AllyInfo.h"
#include "QuestEngine/World/Herd/Taming/IAlly.h"
#include "QuestEngine/World/Records/Gender.h"

namespace QuestEngine {

/// Puts the herd into the world when the game starts: a free animal at a world point for each grown
/// slot not yet used, and every stored member at a home point, following the player. A free animal
/// takes the place of each animal that dies, and young ones can be made beside a parent.
class AllySpawner : public Engine::Component {
public:
    /// How far from a young animal's place the mesh may be, and on which areas, for the correction.
    static constexpr float NavMeshReach = 10;
    static constexpr int NavMeshAreas = 1;

    static void Describe(Engine::Type<AllySpawner>& type);

    void FirstFrame() override { SpawnAllies(); }

    /// The position moved to the nearest mesh point within `distance` on `areaMask`, when there is one.
    static Engine::Vector3 CorrectPositionByNavMesh(Engine::Vector3 position, float distance, int areaMask);

    /// World, then home, as on the first frame.
    void SpawnAllies();
    /// A free animal for each grown slot of the unlock list not used, whatever the player's level.
    void SpawnAlliesInWorld();
    /// Every stored member, young ones from the young template; each follows the player.
    void SpawnAlliesInHome();
    void SpawnFreeAlly();
    /// A young animal ahead of the parent, moved to a home point, following the parent. It gets no
    /// record and the herd store is not told.
    void SpawnChildWithParent(Engine::Transform* parnet);
    /// A free animal takes the dead one's place; a tamed one also leaves the herd.
    void OnDeathAlly(Engine::Transform* ally);
    /// A young member leaves the herd.
    void OnDeathChild(Engine::Transform* child);

    void InitAlly(IAlly& ally, Engine::Vector3 startPosition, Engine::Transform* parent);
    void InitFreeAlly(IAlly& ally);
    void InitChildAlly(IAlly& ally);

    Engine::Transform* PlayerTransform() const { return _playerTransform->Value().Get(); }
    /// The gender opposite to the player's.
    Gender AllyGender() const;
    /// Each draws the next point of its bag; none when the bag holds no live point.
    std::optional<Engine::Vector3> homePosition();
    std::optional<Engine::Vector3> worldPosition();
    int CurrentPartnerIndex() const { return _currentPartnerIndex; }

private:
    using PointBag = GameCore::RandomStack<Engine::Ref<Engine::Transform>>;

    static std::optional<Engine::Vector3> Draw(std::optional<PointBag>& bag,
                                               const std::vector<Engine::Ref<Engine::Transform>>& points);
    /// A dead member's record leaves the stored herd.
    void DropRecord(Engine::Transform* animal);
    void NoPointFor(const char* what) const;

    Engine::Ref<AllyInfo> _info;
    Engine::Ref<Engine::Transform> _allyparent;
    Engine::Ref<Engine::Template> _allyTemplate;
    Engine::Ref<Engine::Template> _childTemplate;
    Engine::Ref<GameCore::TransformVariable> _playerTransform;
    Engine::Ref<GameCore::TransformRuntimeSet> _freeAlies;
    Engine::Ref<GameCore::TransformRuntimeSet> _tamedAlies;
    std::vector<Engine::Ref<Engine::Transform>> _homePoints;
    int _currentPartnerIndex = 0;
    std::optional<PointBag> _homePoitsStack;
    std::vector<Engine::Ref<Engine::Transform>> _worldPoints;
    std::optional<PointBag> _worldPoitsStack;
    Engine::Ref<GenderVariable> _playerGender;
    Engine::Ref<Engine::Transform> _currentChildparent;
};

}  // namespace QuestEngine

#pragma once
#include <memory>

#include "Engine/Core/Transform.h"
#include "QuestEngine/World/Records/AnimalData.h"

namespace QuestEngine {

/// An animal that can join the herd: free until tamed, then following and defending its leader.
class IAlly {
public:
    virtual ~IAlly() = default;
    virtual Engine::Transform* transform() = 0;
    /// Makes it follow and defend the target; nothing for a missing target.
    virtual void Tame(Engine::Transform* target) = 0;
    virtual bool IsTamed() const = 0;
    /// Gives it its record, which it shares with the herd store.
    virtual void Init(std::shared_ptr<AnimalData> data) = 0;
    virtual std::shared_ptr<AnimalData> Data() const = 0;
};

}  // namespace QuestEngine

#pragma once
#include <memory>

#include "QuestEngine/World/Records/AnimalData.h"

namespace QuestEngine {

/// A component that takes an animal's record, keeps it and reacts to it.
class IAnimalDataInitializer {
public:
    virtual ~IAnimalDataInitializer() = default;
    virtual void Init(std::shared_ptr<AnimalData> data) = 0;
    /// The record last given.
    virtual std::shared_ptr<AnimalData> Data() const = 0;
};

}  // namespace QuestEngine

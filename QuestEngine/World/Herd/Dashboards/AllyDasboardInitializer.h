#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/World/Records/IAnimalDataInitializer.h"

namespace QuestEngine {

/// Refills a herd animal's dashboard when the animal gets its record.
class AllyDasboardInitializer : public Engine::Component, public IAnimalDataInitializer {
public:
    static void Describe(Engine::Type<AllyDasboardInitializer>& type);

    /// Keeps the record and refills the first dashboard on its entity or its active children.
    void Init(std::shared_ptr<AnimalData> data) override;
    std::shared_ptr<AnimalData> Data() const override { return _data; }

private:
    std::shared_ptr<AnimalData> _data;
};

}  // namespace QuestEngine

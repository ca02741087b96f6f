#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/World/Creatures/ContextHolder.h"

namespace CreatureAI {

/// The root of a dashboard over an animal: fills its elements from the animal it sits under, on its
/// first frame and again each time it is enabled.
class AIDashboard : public Engine::Component {
public:
    static void Describe(Engine::Type<AIDashboard>& type);

    void Enabled() override;
    void FirstFrame() override;

    /// Finds the animal on its own entity or the nearest parent, then fills the elements.
    void InitByParent();
    /// Fills the elements of its entity and its active children, in hierarchy order.
    void Init(QuestEngine::IContextHolder* contextHolder);

    QuestEngine::IContextHolder* ContextHolder() const { return _contextHolder.Get(); }

private:
    bool _initOnStart = true;
    Engine::Ref<QuestEngine::IContextHolder> _contextHolder;
};

}  // namespace CreatureAI

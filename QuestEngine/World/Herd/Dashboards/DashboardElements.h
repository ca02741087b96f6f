#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"
#include "QuestEngine/World/Herd/Dashboards/IDashboardElement.h"
#include "QuestEngine/World/Records/AnimalData.h"

namespace QuestEngine {

/// An element that shows part of a herd animal's record, read from the described entity's IAlly.
/// It is filled once each time and does not follow later changes of the record; without a record
/// it stays as it is.
class DashboardRecordElement : public Engine::Component, public IDashboardElement {
public:
    void InitByContext(IContextHolder* contextHoder) override;
    virtual void InitByData(std::shared_ptr<AnimalData> data) = 0;
};

/// The animal's name, on the label of its own entity.
class DashboardNameText : public DashboardRecordElement {
public:
    static void Describe(Engine::Type<DashboardNameText>& type);
    void InitByData(std::shared_ptr<AnimalData> data) override;
};

/// Whether the animal is grown or young.
class DashboardAgeIcon : public DashboardRecordElement {
public:
    static void Describe(Engine::Type<DashboardAgeIcon>& type);
    void InitByData(std::shared_ptr<AnimalData> data) override;

private:
    Engine::Ref<Engine::Sprite> _adult;
    Engine::Ref<Engine::Sprite> _child;
    Engine::Ref<Engine::UIImage> _icon;
};

/// The animal's gender.
class DashoardGenderIcon : public DashboardRecordElement {
public:
    static void Describe(Engine::Type<DashoardGenderIcon>& type);
    void InitByData(std::shared_ptr<AnimalData> data) override;

private:
    Engine::Ref<Engine::Sprite> _male;
    Engine::Ref<Engine::Sprite> _female;
    Engine::Ref<Engine::UIImage> _icon;
};

}  // namespace QuestEngine

namespace CreatureAI {

/// A creature's display name, on the label of its own entity.
class DashboardCreatureNameText : public Engine::Component, public QuestEngine::IDashboardElement {
public:
    void InitByContext(QuestEngine::IContextHolder* contextHoder) override;
};

}  // namespace CreatureAI

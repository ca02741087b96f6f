#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/PointerEvents.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

class TabsButtonsController;

/// One tab: a click selects it through its controller, which deselects the one before. Its
/// `OnActiveObject` shows while it is selected; in Switch mode `OnDontActiveObject` shows otherwise.
class TabButton : public Engine::Component, public Engine::IPointerClick {
public:
    enum class ToggleMode { Switch = 0, Activate = 1 };
    static void Describe(Engine::Type<TabButton>& type);
    static void RegisterEnums();

    bool Active() const;
    void SetActive(bool value);
    void Select();
    void DeSelect();
    WiredEvent& OnSelect() { return onSelect; }
    WiredEvent& OnDeSelect() { return onDeSelect; }

    void PointerClick(Engine::PointerEventData& event) override;
    void Enabled() override;
    void Disabled() override;

private:
    ToggleMode toggleMode = ToggleMode::Switch;
    Engine::Ref<TabsButtonsController> controller;
    Engine::Ref<Engine::Entity> OnActiveObject;
    Engine::Ref<Engine::Entity> OnDontActiveObject;
    WiredEvent onSelect;
    WiredEvent onDeSelect;
};

/// Keeps the enabled tabs of a group and which was chosen last; that choice outlives DeselectAll and
/// Close, so SelectLast can bring it back.
class TabsButtonsController : public Engine::Component {
public:
    static void Describe(Engine::Type<TabsButtonsController>& type);

    void RegistryTabButton(TabButton* tab);
    void UnRegistryTabButton(TabButton* tab);
    bool IsSelected(TabButton* tab) const;
    void Swith(TabButton* tab);
    void SelectLast();
    void DeselectAll();
    void Close();
    TabButton* LastSelcted() const { return lastSelcted.Get(); }

private:
    bool Holds(const TabButton* tab) const;
    void Trace(const char* format, TabButton* tab) const;

    std::vector<Engine::Ref<TabButton>> tabs;
    Engine::Ref<TabButton> lastSelcted;
    bool debug = false;
};

}  // namespace GameCore

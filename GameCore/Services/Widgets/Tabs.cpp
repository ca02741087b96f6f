/*
 * Runs a group of tabs in which choosing one deselects the one before. Tabs add themselves to
 * their controller when enabled and leave it when disabled. A click goes from the tab to the
 * controller's Swith, which calls DeSelect on the previous tab and Select on the new one; these
 * change the shown objects and then fire the tab's events. The controller's `lastSelcted` is
 * separate from its list of tabs, so a disabled tab can still be the chosen one.
 */
#include "GameCore/Services/Widgets/Tabs.h"

#include <algorithm>

#include "Engine/Data/Enums.h"
#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/ValueText.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

void TabButton::RegisterEnums() {
    Engine::Enums::Add<ToggleMode>("GameCore.TabButton.ToggleMode",
                                   {{"Switch", ToggleMode::Switch}, {"Activate", ToggleMode::Activate}});
}

void TabButton::Describe(Engine::Type<TabButton>& type) {
    using Self = TabButton;
    type.Field("toggleMode", &Self::toggleMode)
        .Field("controller", &Self::controller)
        .Field("OnActiveObject", &Self::OnActiveObject)
        .Field("OnDontActiveObject", &Self::OnDontActiveObject)
        .Field("onSelect", &Self::onSelect)
        .Field("onDeSelect", &Self::onDeSelect)
        .Property("Active", &Self::Active, &Self::SetActive)
        .Operation("Select", &Self::Select)
        .Operation("DeSelect", &Self::DeSelect);
}

// Read from the shown object, not from the controller, so it is false when OnActiveObject is unset
// and can differ from IsSelected, for instance after DeselectAll.
bool TabButton::Active() const {
    return OnActiveObject && OnActiveObject->ActiveInHierarchy();
}

// Changes the visuals only and fires neither onSelect nor onDeSelect. In Activate mode
// OnDontActiveObject is left alone.
void TabButton::SetActive(bool value) {
    if (toggleMode == ToggleMode::Switch && OnDontActiveObject) OnDontActiveObject->SetActive(!value);
    if (OnActiveObject) OnActiveObject->SetActive(value);
}

void TabButton::Select() {
    SetActive(true);
    onSelect.Invoke();
}

void TabButton::DeSelect() {
    SetActive(false);
    onDeSelect.Invoke();
}

void TabButton::PointerClick(Engine::PointerEventData& /*event*/) {
    TabsButtonsController& group = Checked(controller.Get());
    // A click on the tab already recorded as chosen does nothing, so its events do not fire again.
    if (!group.IsSelected(this)) group.Swith(this);
}

void TabButton::Enabled() {
    if (controller) controller->RegistryTabButton(this);
}

void TabButton::Disabled() {
    if (controller) controller->UnRegistryTabButton(this);
}

void TabsButtonsController::Describe(Engine::Type<TabsButtonsController>& type) {
    using Self = TabsButtonsController;
    type.Field("tabs", &Self::tabs)
        .Field("lastSelcted", &Self::lastSelcted)
        .Field("debug", &Self::debug)
        .Property("LastSelcted", &Self::LastSelcted)
        .Operation("RegistryTabButton", &Self::RegistryTabButton)
        .Operation("UnRegistryTabButton", &Self::UnRegistryTabButton)
        .Operation("IsSelected", &Self::IsSelected)
        .Operation("Swith", &Self::Swith)
        .Operation("SelectLast", &Self::SelectLast)
        .Operation("DeselectAll", &Self::DeselectAll)
        .Operation("Close", &Self::Close);
}

bool TabsButtonsController::Holds(const TabButton* tab) const {
    return std::any_of(tabs.begin(), tabs.end(),
                       [tab](const Engine::Ref<TabButton>& t) { return t.Get() == tab; });
}

void TabsButtonsController::Trace(const char* format, TabButton* tab) const {
    if (debug) Engine::Log::Info(Engine::Format(format, ObjectText(this), ObjectText(tab)), Path());
}

void TabsButtonsController::RegistryTabButton(TabButton* tab) {
    if (!Holds(tab)) tabs.emplace_back(tab);
    Trace("{0}.RegistryTabButton({1})", tab);
}

void TabsButtonsController::UnRegistryTabButton(TabButton* tab) {
    if (!Holds(tab)) return;
    std::erase_if(tabs, [tab](const Engine::Ref<TabButton>& t) { return t.Get() == tab; });
    // SetActive is used rather than Select or DeSelect, so leaving the group fires neither event;
    // the chosen tab keeps its active look and any other gets the inactive one.
    Checked(tab).SetActive(IsSelected(tab));
    Trace("{0}.RegistryTabButton({1})", tab);
}

bool TabsButtonsController::IsSelected(TabButton* tab) const {
    return lastSelcted && lastSelcted.Get() == tab;
}

void TabsButtonsController::Swith(TabButton* tab) {
    if (lastSelcted) lastSelcted->DeSelect();
    // Recorded between the two calls: onDeSelect handlers still see the old tab as selected,
    // onSelect handlers already see the new one.
    lastSelcted = tab;
    Checked(tab).Select();
    Trace("{0}.Switch({1})", tab);
}

void TabsButtonsController::SelectLast() {
    if (lastSelcted) lastSelcted->Select();
}

void TabsButtonsController::DeselectAll() {
    // A tab's deselect handlers may disable tabs, which leaves the list; walk a copy.
    const std::vector<Engine::Ref<TabButton>> registered = tabs;
    for (const Engine::Ref<TabButton>& tab : registered)
        if (tab) tab->DeSelect();
}

void TabsButtonsController::Close() {
    // Deselecting comes first, so the onDeSelect handlers run before the controller's entity is
    // switched off.
    DeselectAll();
    GetEntity().SetActive(false);
}

}  // namespace GameCore

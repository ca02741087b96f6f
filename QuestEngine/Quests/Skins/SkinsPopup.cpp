/*
 * Runs the skin shop on two indexes, one into the animals listed by Open and one into the skin
 * collection. The switching methods move an index and then call RefreshView, which puts the shown
 * skin on the chosen animal and sets the labels and buttons from its record. Buy and Apply change
 * that record before they refresh. Open must come first, since ChoosedCharacter throws until there
 * is a list; OnClose goes back to the records and dresses the listed animals from them.
 */
#include "QuestEngine/Quests/Skins/SkinsPopup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Data/Enums.h"
#include "Engine/Json/Json.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/Analytics.h"
#include "GameCore/Foundation/Variables/IntegerMath.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/Quests/Skins/SkinHelpers.h"

namespace QuestEngine {

// Data may call: Open, Buy, Apply, OnClose, SwitchToNextSkin, SwitchToPrevSkin,
// SwitchToNextCharacter, SwitchToPrevCharacter; read Skins, ChoosedCharacter, OnlyOneCharacter,
// CurrentSkin, CurrentSkinBougth.
void SkinsPopup::Describe(Engine::Type<SkinsPopup>& type) {
    using Self = SkinsPopup;
    type.Field("_buyButton", &Self::_buyButton)
        .Field("_applyButtonEntity", &Self::_applyButtonEntity)
        .Field("_choosedIconEntity", &Self::_choosedIconEntity)
        .Field("_prevButtonEntity", &Self::_prevButtonEntity)
        .Field("_nextButtonEntity", &Self::_nextButtonEntity)
        .Field("_playerRendererEntity", &Self::_playerRendererEntity)
        .Field("_nameCharancter", &Self::_nameCharancter)
        .Field("_price", &Self::_price)
        .Field("_camerarotationView", &Self::_camerarotationView)
        .Field("_money", &Self::_money)
        .Field("_playerInfo", &Self::_playerInfo)
        .Field("_allyInfo", &Self::_allyInfo)
        .Field("_onNotEnoughMonet", &Self::_onNotEnoughMonet)
        .Field("OnSkinBought", &Self::OnSkinBought)
        .Field("_indexOfCoosedCharacter", &Self::_indexOfCoosedCharacter)
        .Field("_indexOfCurrentSkin", &Self::_indexOfCurrentSkin)
        .Operation("Open", &Self::Open)
        .Operation("Buy", &Self::Buy)
        .Operation("Apply", &Self::Apply)
        .Operation("OnClose", &Self::OnClose)
        .Operation("SwitchToNextSkin", &Self::SwitchToNextSkin)
        .Operation("SwitchToPrevSkin", &Self::SwitchToPrevSkin)
        .Operation("SwitchToNextCharacter", &Self::SwitchToNextCharacter)
        .Operation("SwitchToPrevCharacter", &Self::SwitchToPrevCharacter)
        .Property("Skins", &Self::Skins)
        .Property("ChoosedCharacter", &Self::ChoosedCharacter)
        .Property("OnlyOneCharacter", &Self::OnlyOneCharacter)
        .Property("CurrentSkin", &Self::CurrentSkin)
        .Property("CurrentSkinBougth", &Self::CurrentSkinBougth);
}

// An unopened shop and an empty list give a logic_error, a stale index an out_of_range, so callers
// can use the result without a null check.
AnimalSkinSetter* SkinsPopup::ChoosedCharacter() const {
    if (!_currentCharacters || _currentCharacters->empty())
        throw std::logic_error("the skin shop has no animal to show");
    const int count = static_cast<int>(_currentCharacters->size());
    if (_indexOfCoosedCharacter < 0 || _indexOfCoosedCharacter >= count)
        throw std::out_of_range("no animal at " + std::to_string(_indexOfCoosedCharacter) +
                                " in the skin shop");
    return &GameCore::Checked((*_currentCharacters)[static_cast<size_t>(_indexOfCoosedCharacter)].Get());
}

// Ownership is kept by skin name in each animal's own record, so a skin bought for one animal
// still counts as unbought for another.
bool SkinsPopup::CurrentSkinBougth() const {
    const std::vector<std::string>& bought = ChoosedCharacter()->Data()->BoughtSkins;
    return std::find(bought.begin(), bought.end(), CurrentSkin()->Name()) != bought.end();
}

void SkinsPopup::Open() {
    // Only tamed animals take part: the player's own and the herd's.
    std::vector<Engine::Ref<AnimalSkinSetter>> listed;
    // Searches the whole active scene from its roots, because the player's animal and the herd
    // need not share a parent.
    for (const auto& root : Engine::Runtime::Current().ActiveScene().Roots()) {
        std::vector<AnimalSkinSetter*> found;
        root->GetComponentsInChildren(found);
        for (AnimalSkinSetter* setter : found)
            if (setter->Data() && setter->Data()->IsTamed) listed.emplace_back(setter);
    }
    // From here on the optional holds a value, even if no tamed animal was found; in that case
    // ChoosedCharacter throws below.
    _currentCharacters = std::move(listed);
    // The herd may have shrunk since the last opening.
    if (_indexOfCoosedCharacter < 0 ||
        _indexOfCoosedCharacter >= static_cast<int>(_currentCharacters->size()))
        _indexOfCoosedCharacter = 0;
    // All previews go off before the chosen one goes on, so that no camera from an earlier choice
    // keeps running.
    for (const Engine::Ref<AnimalSkinSetter>& setter : *_currentCharacters)
        setter->SetActive(false);
    ChoosedCharacter()->SetActive(true);
    // Must come before RefreshView, which puts the skin at _indexOfCurrentSkin on the animal; with
    // an index left from another animal it would show the wrong skin.
    ShowWornSkin();
    GameCore::Checked(_camerarotationView.Get()).SetTarget(ChoosedCharacter()->CamraPivot());
    RefreshView();
}

void SkinsPopup::ShowWornSkin() {
    // A record may name a skin the game no longer has; the shop then starts at the first.
    const int index = Collection().IndexOf(ChoosedCharacter()->Data()->CurrentSkinText());
    _indexOfCurrentSkin = index < 0 ? 0 : index;
}

// Can be called after any change, as it works everything out from the two indexes and the chosen
// animal's record. Calling it twice gives the same view.
void SkinsPopup::RefreshView() {
    AnimalSkinSetter& chosen = *ChoosedCharacter();
    const AnimalData& record = *chosen.Data();
    SkinData& skin = *CurrentSkin();
    GameCore::Checked(_nameCharancter.Get()).SetText(record.NameText());
    GameCore::Checked(_price.Get()).SetText(std::to_string(skin.Price()));
    // The try-on: the animal's look changes, its record does not.
    chosen.SetSkin(&skin);
    GameCore::Checked(_camerarotationView.Get()).SetTarget(chosen.CamraPivot());
    const bool bought = CurrentSkinBougth();
    GameCore::Checked(_buyButton.Get()).SetActive(!bought);
    // Compared with the record and not with the animal's look, since SetSkin above has just put
    // the shown skin on it.
    const bool worn = record.CurrentSkin == skin.Name();
    GameCore::Checked(_choosedIconEntity.Get()).SetActive(worn);
    // A skin not yet bought offers buying, a bought one that is not worn offers applying, and a
    // worn one shows the icon instead of the apply button.
    GameCore::Checked(_applyButtonEntity.Get()).SetActive(!worn && bought);
    // The arrows between animals have no use with a single one.
    const bool several = _currentCharacters->size() > 1;
    GameCore::Checked(_prevButtonEntity.Get()).SetActive(several);
    GameCore::Checked(_nextButtonEntity.Get()).SetActive(several);
}

// After the last skin comes the first: with 5 skins, index 4 steps to 5, which wraps to 0.
void SkinsPopup::SwitchToNextSkin() {
    _indexOfCurrentSkin =
        WrapIndex(GameCore::IntegerMath::Add(_indexOfCurrentSkin, 1), static_cast<int>(Skins().size()));
    RefreshView();
}

// Before the first skin comes the last: with 5 skins, index 0 steps to -1, which wraps to 4.
void SkinsPopup::SwitchToPrevSkin() {
    _indexOfCurrentSkin =
        WrapIndex(GameCore::IntegerMath::Subtract(_indexOfCurrentSkin, 1), static_cast<int>(Skins().size()));
    RefreshView();
}

void SkinsPopup::SwitchToNextCharacter() {
    StepCharacter(1);
}

void SkinsPopup::SwitchToPrevCharacter() {
    StepCharacter(-1);
}

// The animal left behind keeps the skin it was trying on until the shop closes.
void SkinsPopup::StepCharacter(int step) {
    // ChoosedCharacter follows the index, so the old animal must be switched off before the index
    // moves.
    ChoosedCharacter()->SetActive(false);
    _indexOfCoosedCharacter = WrapIndex(GameCore::IntegerMath::Add(_indexOfCoosedCharacter, step),
                                        static_cast<int>(_currentCharacters->size()));
    ChoosedCharacter()->SetActive(true);
    // The skin index belonged to the previous animal; the new one starts from the skin it wears.
    ShowWornSkin();
    RefreshView();
}

// Checks the balance first, then hands over the skin, takes the payment, stores both and tells the
// listeners.
void SkinsPopup::Buy() {
    GameCore::IntVariable& money = GameCore::Checked(_money.Get());
    SkinData& skin = *CurrentSkin();
    const int balance = money.Value();
    const int price = skin.Price();
    // A balance equal to the price is enough. With 120 coins and a price of 200 the difference is
    // -80, so the event reports 80 missing coins and nothing is bought.
    if (GameCore::IntegerMath::Subtract(balance, price) < 0) {
        _onNotEnoughMonet.Invoke(GameCore::IntegerMath::Subtract(price, balance));
        return;
    }
    // Read before anything changes, so a missing gender cannot leave a skin bought but unpaid.
    const Gender gender = GameCore::Checked(GameCore::Checked(_playerInfo.Get()).PalyerGender()).Value();
    ChoosedCharacter()->BoughtSkin(&skin);
    // The player's gender, whichever animal the skin is for.
    Engine::Analytics::Send(
        "On Skin Buyed",
        Engine::Json::Object(
            {{"Name", skin.Name()},
             {"Gender", Engine::Enums::Text(typeid(Gender), static_cast<int64_t>(gender))}}));
    // The balance is read again rather than taken from the local above, so a change made to it in
    // the meantime is not overwritten.
    money.SetValue(GameCore::IntegerMath::Subtract(money.Value(), price));
    // The payment is stored, so the skin it bought is stored with it.
    if (_allyInfo) _allyInfo->Save();
    GameCore::Checked(_playerInfo.Get()).Save();
    // Listeners run after the saves, so they find the purchase already stored.
    OnSkinBought.Invoke();
    // The skin's name is now among the bought ones, which hides the buy button.
    RefreshView();
}

void SkinsPopup::Apply() {
    AnimalSkinSetter& chosen = *ChoosedCharacter();
    SkinData& skin = *CurrentSkin();
    chosen.SetSkin(&skin);
    // The record is what OnClose dresses the animal from, so this line makes the skin outlast the
    // shop. It must precede RefreshView, which reads it to choose between the icon and the apply
    // button.
    chosen.Data()->CurrentSkin = skin.Name();
    RefreshView();
}

void SkinsPopup::OnClose() {
    // A shop that was never opened has nothing to undo.
    if (!_currentCharacters) return;
    // An animal that is gone since the opening has nothing left to switch off or dress.
    const std::vector<Engine::Ref<AnimalSkinSetter>>& listed = *_currentCharacters;
    // The range is tested here because ChoosedCharacter would throw on an empty list and stop the
    // rest of the closing.
    if (_indexOfCoosedCharacter >= 0 && _indexOfCoosedCharacter < static_cast<int>(listed.size())) {
        if (AnimalSkinSetter* chosen = listed[static_cast<size_t>(_indexOfCoosedCharacter)].Get())
            chosen->SetActive(false);
    }
    GameCore::Checked(_playerRendererEntity.Get()).SetLayer(AnimalSkinSetter::SkinLayer);
    // Undoes every try-on.
    for (const Engine::Ref<AnimalSkinSetter>& animal : listed) {
        AnimalSkinSetter* setter = animal.Get();
        if (!setter) continue;
        // A record whose skin is no longer in the game gets the first skin; only an empty
        // collection leaves the animal as it is.
        if (SkinData* worn = Collection().NamedOrFirst(setter->Data()->CurrentSkinText()))
            setter->SetSkin(worn);
    }
    // Apply changes the record without saving it, so the player's choice is stored here.
    GameCore::Checked(_playerInfo.Get()).Save();
}

}  // namespace QuestEngine

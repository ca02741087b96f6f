/*
 * Describes the concrete selectors and raises the events they hold. Both Invoke methods look the
 * key up through Selector(), which builds the dictionary if there is none yet.
 */
#include "GameCore/Foundation/Selectors/Selectors.h"

#include "GameCore/Foundation/Selectors/StringStringSelector.h"
#include "GameCore/Foundation/Selectors/StringWiredEventSelector.h"
#include "GameCore/Foundation/Selectors/Vector2ActionSelector.h"

namespace GameCore {

void Selectors::Describe(Engine::Type<Selectors>& type) {
    type.Field("selectors", &Selectors::selectors).Operation("Init", &Selectors::Init);
}

void Selectors::Init() {
    for (const auto& selector : selectors) {
        // Empty slots are passed over. A key listed twice makes Rebuild throw, which ends Init
        // there: the failing selector keeps its earlier dictionary and later ones are not reached.
        if (selector) selector->Enabled();
    }
}

void StringStringSelector::Describe(Engine::Type<StringStringSelector>& type) {
    type.Base<ASelectorAsset>().Field("datas", &StringStringSelector::datas);
}

void StringWiredEventSelector::Describe(Engine::Type<StringWiredEventSelector>& type) {
    type.Field("datas", &StringWiredEventSelector::datas)
        .Operation("Invoke", &StringWiredEventSelector::Invoke);
}

void StringWiredEventSelector::Invoke(std::string key) {
    // Uses find because operator[] on the map would add an empty event for an unknown key.
    auto it = Selector().find(key);
    if (it == Selector().end()) throw std::out_of_range("no event under '" + key + "'");
    it->second.Invoke();
}

void Vector2ActionSelector::Describe(Engine::Type<Vector2ActionSelector>& type) {
    type.Base<ASelectorAsset>()
        .Field("datas", &Vector2ActionSelector::datas)
        .Operation("Invoke", &Vector2ActionSelector::Invoke);
}

void Vector2ActionSelector::Invoke(Engine::Vector2 key) {
    auto it = Selector().find(key);
    if (it != Selector().end()) it->second.Invoke();
}

}  // namespace GameCore

/*
 * Steps an index round the skin collection and puts the skin it reaches on the held renderer. Next
 * and Prev both end in Show, the one place that changes the renderer; giving the picker another
 * renderer does not dress it until the next step.
 */
#include "QuestEngine/Quests/Skins/TextureSkinOnMaterialChnager.h"

#include "GameCore/Foundation/Variables/IntegerMath.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/Quests/Skins/SkinHelpers.h"

namespace QuestEngine {

// Data may call: Next, Prev, Material (read and write); read CurrentSkin.
void TextureSkinOnMaterialChnager::Describe(Engine::Type<TextureSkinOnMaterialChnager>& type) {
    using Self = TextureSkinOnMaterialChnager;
    type.Field("_material", &Self::_material)
        .Field("_currentSkinIndex", &Self::_currentSkinIndex)
        .Operation("Next", &Self::Next)
        .Operation("Prev", &Self::Prev)
        .Property("CurrentSkin", &Self::CurrentSkin)
        .Property("Material", &Self::Material, &Self::SetMaterial);
}

void TextureSkinOnMaterialChnager::Next() {
    // With no skins WrapIndex throws before the assignment, so the index keeps its value.
    _currentSkinIndex = WrapIndex(GameCore::IntegerMath::Add(_currentSkinIndex, 1),
                                  static_cast<int>(SkinsCollection().Skins().size()));
    Show();
}

void TextureSkinOnMaterialChnager::Prev() {
    // From index 0 this goes to the last skin.
    _currentSkinIndex = WrapIndex(GameCore::IntegerMath::Subtract(_currentSkinIndex, 1),
                                  static_cast<int>(SkinsCollection().Skins().size()));
    Show();
}

// Needs a renderer to be set; just its picture changes.
void TextureSkinOnMaterialChnager::Show() {
    Dress(GameCore::Checked(_material.Get()), *CurrentSkin());
}

}  // namespace QuestEngine

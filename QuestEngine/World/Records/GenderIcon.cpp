/*
 * Picks one of two sprites by the gender variable's value as the component wakes, with the female
 * sprite for any value other than MALE.
 */
#include "QuestEngine/World/Records/GenderIcon.h"

namespace QuestEngine {

void GenderIcon::Describe(Engine::Type<GenderIcon>& type) {
    type.Field("_iconImage", &GenderIcon::_iconImage)
        .Field("_maleSprite", &GenderIcon::_maleSprite)
        .Field("_femaleSprite", &GenderIcon::_femaleSprite)
        .Field("_genderVariable", &GenderIcon::_genderVariable);
}

void GenderIcon::Woken() {
    _iconImage->SetSprite(_genderVariable->Value() == Gender::MALE ? _maleSprite.Get() : _femaleSprite.Get());
}

}  // namespace QuestEngine

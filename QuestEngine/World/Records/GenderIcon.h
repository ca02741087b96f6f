#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"
#include "QuestEngine/World/Records/Gender.h"

namespace QuestEngine {

/// Shows the player's gender on an image when it wakes; it does not follow later changes.
class GenderIcon : public Engine::Component {
public:
    static void Describe(Engine::Type<GenderIcon>& type);

    void Woken() override;

private:
    Engine::Ref<Engine::UIImage> _iconImage;
    Engine::Ref<Engine::Sprite> _maleSprite;
    Engine::Ref<Engine::Sprite> _femaleSprite;
    Engine::Ref<GenderVariable> _genderVariable;
};

}  // namespace QuestEngine

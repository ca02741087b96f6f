#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Sprite.h"

namespace QuestEngine {

/// A flying icon: a sprite at its own size and "+ COUNT" (no number for a single item).
class LootIcon : public Engine::Component {
public:
    static void Describe(Engine::Type<LootIcon>& type);

    void Init(Engine::Sprite* icon, int count);

private:
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _text;
    std::string _format = "<sprite name=plus> {0}";
};

}  // namespace QuestEngine

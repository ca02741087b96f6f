#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"

namespace GameCore {

/// Cycles its label through ".", ".." and "..." every half second of game time while it lives.
class LoadingDots : public Engine::Component {
public:
    static void Describe(Engine::Type<LoadingDots>& type);

    void Validated() override;
    void FirstFrame() override;

private:
    Engine::Routine Cycle();

    Engine::Ref<Engine::Label> text;
};

}  // namespace GameCore

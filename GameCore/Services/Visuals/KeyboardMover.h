#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Input/KeyCode.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore {

/// Moves its entity in the world's x-y plane while keys are held, `MoveRate` units a second of game
/// time, diagonals as fast as straight moves.
class KeyboardMover : public Engine::Component {
public:
    /// 1 while the positive key is held, -1 for the negative one, 0 for both or neither.
    struct MoveAxis {
        static void Describe(Engine::Type<MoveAxis>& type);
        operator float() const;

        Engine::KeyCode Positive = Engine::KeyCode::None;
        Engine::KeyCode Negative = Engine::KeyCode::None;
    };

    static void Describe(Engine::Type<KeyboardMover>& type);
    void EveryFrame() override;

private:
    FloatReference MoveRate;
    MoveAxis Horizontal{Engine::KeyCode::D, Engine::KeyCode::A};
    MoveAxis Vertical{Engine::KeyCode::W, Engine::KeyCode::S};
};

}  // namespace GameCore

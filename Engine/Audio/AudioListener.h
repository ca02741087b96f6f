#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

/// The ears of the scene, usually on the camera: spatial sounds are heard from its entity's place
/// and facing. With several, the first enabled one hears; with none, the world's origin does.
class AudioListener : public Component {
public:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace Engine

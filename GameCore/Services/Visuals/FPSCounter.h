#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Label.h"

namespace GameCore::DebugUtils {

/// Shows the frames counted over each half second of real time as "{0} FPS" on its entity's label.
class FPSCounter : public Engine::Component {
public:
    static constexpr float MeasurePeriod = 0.5f;
    static void Describe(Engine::Type<FPSCounter>& type);

    int CurrentFps() const { return m_CurrentFps; }

    void FirstFrame() override;
    void EveryFrame() override;

private:
    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;  // seconds of real time since the start
    int m_CurrentFps = 0;
    Engine::Ref<Engine::Label> m_Text;
    int fpsLimit = -1;
};

}  // namespace GameCore::DebugUtils

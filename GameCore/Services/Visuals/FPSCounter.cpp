/*
 * Counts frames against the unscaled clock and, each time a measuring period has passed, turns the
 * count into a rate and writes it to the label. FirstFrame must run first, as it sets the end of
 * the first period and finds the label.
 */
#include "GameCore/Services/Visuals/FPSCounter.h"

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Format.h"

namespace GameCore::DebugUtils {

void FPSCounter::Describe(Engine::Type<FPSCounter>& type) {
    using Self = FPSCounter;
    type.Field("m_FpsAccumulator", &Self::m_FpsAccumulator)
        .Field("m_FpsNextPeriod", &Self::m_FpsNextPeriod)
        .Field("m_CurrentFps", &Self::m_CurrentFps)
        .Field("m_Text", &Self::m_Text)
        .Field("fpsLimit", &Self::fpsLimit);
}

void FPSCounter::FirstFrame() {
    m_FpsNextPeriod = static_cast<float>(Engine::Time::UnscaledNow()) + MeasurePeriod;
    m_Text = GetEntity().GetComponent<Engine::Label>();
}

void FPSCounter::EveryFrame() {
    ++m_FpsAccumulator;
    if (Engine::Time::UnscaledNow() <= m_FpsNextPeriod) return;
    // 30 frames in a period of 0.5 give 60, so the result moves in steps of 2.
    m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / MeasurePeriod);
    m_FpsAccumulator = 0;
    // Advances from the planned end, not from now, so a frame that comes late does not shift the
    // later periods.
    m_FpsNextPeriod += MeasurePeriod;
    if (m_Text) m_Text->SetText(Engine::Format("{0} FPS", m_CurrentFps));
}

}  // namespace GameCore::DebugUtils

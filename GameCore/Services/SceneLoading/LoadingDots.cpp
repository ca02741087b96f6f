/*
 * Starts a routine on the first frame that rewrites the label without end.
 */
#include "GameCore/Services/SceneLoading/LoadingDots.h"

#include <string>

#include "Engine/Core/Entity.h"

namespace GameCore {

void LoadingDots::Describe(Engine::Type<LoadingDots>& type) {
    type.Field("text", &LoadingDots::text);
}

void LoadingDots::Validated() {
    if (!text) text = GetEntity().GetComponent<Engine::Label>();
}

void LoadingDots::FirstFrame() {
    StartRoutine(Cycle());
}

Engine::Routine LoadingDots::Cycle() {
    std::string dots = ".";
    while (true) {
        text->SetText(dots);
        co_await Engine::Seconds(0.5f);
        // The length picks the next text: size 1 grows to 2, 2 to 3, and 3 starts over.
        dots = dots.size() == 3 ? "." : dots + ".";
    }
}

}  // namespace GameCore

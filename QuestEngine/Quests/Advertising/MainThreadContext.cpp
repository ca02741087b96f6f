#include "QuestEngine/Quests/Advertising/MainThreadContext.h"

#include "Engine/Runtime/Runtime.h"

namespace QuestEngine {

// The engine's frame hook holds the context, so it lives exactly as long as the run; a new run
// finds the old one expired and makes its own.
std::shared_ptr<MainThreadContext> MainThreadContext::Current() {
    static std::weak_ptr<MainThreadContext> current;
    static Engine::Runtime* owner = nullptr;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    std::shared_ptr<MainThreadContext> context = current.lock();
    if (context && owner == &runtime) return context;
    context = std::make_shared<MainThreadContext>();
    runtime.OnPhase(Engine::FramePhase::Routines, [context] { context->RunPosted(); });
    current = context;
    owner = &runtime;
    return context;
}

void MainThreadContext::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _posted.push_back(std::move(work));
}

void MainThreadContext::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(_mutex);
        due.swap(_posted);
    }
    for (auto& work : due)
        work();
}

}  // namespace QuestEngine

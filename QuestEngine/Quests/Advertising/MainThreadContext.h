#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace QuestEngine {

/// Work handed to the main thread from any thread: Post returns at once and the work runs in the
/// running engine's next routines step. One context serves one run of the engine.
class MainThreadContext {
public:
    /// The running engine's context, made on first use; call it on the main thread.
    static std::shared_ptr<MainThreadContext> Current();

    void Post(std::function<void()> work);
    /// Runs what was posted so far, in order; work posted meanwhile waits for the next call.
    void RunPosted();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

}  // namespace QuestEngine

#pragma once

namespace Engine {

/// Work that finishes on its own over some frames (a download). A routine that co_awaits a
/// std::shared_ptr of one goes on in the first routines step after it is done.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return _done; }

protected:
    void MarkDone() { _done = true; }

private:
    bool _done = false;
};

}  // namespace Engine

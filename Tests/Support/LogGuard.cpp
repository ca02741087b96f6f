/*
 * Turns logged error lines into test failures unless a live scope accounts for them. One shared
 * sink holds the open expectations and the number of allowing scopes. An error line goes to the
 * first unmet expectation whose text it contains, then to the allowance, and otherwise fails the
 * test.
 */
#include "Tests/Support/LogGuard.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Engine/Log/Log.h"

namespace Tests {

/// The sink behind the guard; expectations register with it for their scope.
class ErrorWatch : public Engine::LogSink {
public:
    static ErrorWatch& Instance() {
        static ErrorWatch watch;
        return watch;
    }

    void Add(ExpectLogError& expectation) {
        std::lock_guard lock(_mutex);
        _expectations.push_back(&expectation);
    }

    /// Whether the expectation was met.
    bool Remove(ExpectLogError& expectation) {
        std::lock_guard lock(_mutex);
        // Done under the lock that Line holds, so a thread that is logging cannot reach the
        // expectation once it is gone.
        std::erase(_expectations, &expectation);
        return expectation._seen;
    }

    void Line(Engine::LogLevel level, std::string_view plainText, std::string_view) override {
        if (level != Engine::LogLevel::Error) {
            return;
        }
        std::lock_guard lock(_mutex);
        auto match =
            std::find_if(_expectations.begin(), _expectations.end(), [&](ExpectLogError* expectation) {
                // A met expectation is passed over, so two equal ones need two lines. Order
                // counts: with "disk" registered before "disk full", the line "disk full" meets
                // "disk" first.
                return !expectation->_seen && plainText.find(expectation->_text) != std::string_view::npos;
            });
        // Expectations come before the allowance, so they are still met inside an AllowLogErrors
        // scope.
        if (match != _expectations.end()) {
            (*match)->_seen = true;
        } else if (_allowed == 0) {
            ADD_FAILURE() << "an error was logged that the test did not expect: " << plainText;
        }
    }

    void Allow(int change) {
        std::lock_guard lock(_mutex);
        _allowed += change;
    }

private:
    std::mutex _mutex;
    std::vector<ExpectLogError*> _expectations;
    // The number of AllowLogErrors scopes alive, so they can nest.
    int _allowed = 0;
};

void LogGuard::OnTestProgramStart(const testing::UnitTest&) {
    Engine::Log::AddSink(ErrorWatch::Instance());
}

void LogGuard::OnTestProgramEnd(const testing::UnitTest&) {
    Engine::Log::RemoveSink(ErrorWatch::Instance());
}

ExpectLogError::ExpectLogError(std::string text, std::source_location where)
    : _text(std::move(text)), _where(where) {
    // Registered only once the members are set, as another thread may log a matching line at once.
    ErrorWatch::Instance().Add(*this);
}

ExpectLogError::~ExpectLogError() {
    if (!ErrorWatch::Instance().Remove(*this)) {
        // Reported at the line that declared the expectation, not here.
        ADD_FAILURE_AT(_where.file_name(), static_cast<int>(_where.line()))
            << "expected an error line containing \"" << _text << "\", but none was logged";
    }
}

}  // namespace Tests

namespace Tests {

AllowLogErrors::AllowLogErrors() {
    ErrorWatch::Instance().Allow(1);
}
AllowLogErrors::~AllowLogErrors() {
    ErrorWatch::Instance().Allow(-1);
}

}  // namespace Tests

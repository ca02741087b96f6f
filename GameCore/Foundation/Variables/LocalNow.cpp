/*
 * Splits the engine's wall clock reading into local calendar fields for whole seconds and a
 * separate millisecond part.
 */
#include "GameCore/Foundation/Variables/LocalNow.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "Engine/Runtime/Runtime.h"

namespace GameCore {

Engine::DateTime LocalNow() {
    using namespace std::chrono;
    system_clock::time_point now = Engine::Runtime::Current().WallClock();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) throw std::runtime_error("the wall clock has no local date");
    auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    // The remainder keeps the sign of a time before 1970, so -250 becomes 750 and stays within 0
    // to 999.
    if (milliseconds.count() < 0) milliseconds += std::chrono::milliseconds(1000);
    return Engine::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec, static_cast<int>(milliseconds.count()));
}

}  // namespace GameCore

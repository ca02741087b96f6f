#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Tests/Support/Process.h"

namespace Tests {
namespace {

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped scene made only of data: it raises an event, changes a saved variable and quits by
// itself, and the next run finds the value again.
TEST(FirstStepsTest, ASceneOfDataCountsItsRunsAcrossRestartsAndQuits) {
    std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("alpaca-first-steps-" + std::to_string(getpid()));
    std::filesystem::remove_all(save);
    for (int run = 1; run <= 2; ++run) {
        ProcessResult result =
            RunProcess(ALPACA_GAME_BINARY, {"--resources", ALPACA_SOURCE_DIR "/Resources", "--save-dir",
                                            save.string(), "--scene", "FirstSteps", "--headless"});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("OnEvent Started Raised"), std::string::npos) << result.output;
        EXPECT_NE(read(save / "settings.json").find("\"Runs\": " + std::to_string(run)), std::string::npos)
            << read(save / "settings.json");
    }
    std::filesystem::remove_all(save);
}

}  // namespace
}  // namespace Tests

/*
 * Damages a copy of the game's resources and runs the game program on it as a separate process.
 * The fixture does all the damage while it is constructed, so the test only has to start the game
 * and search its output and exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/Process.h"

namespace Tests {
namespace {

/// The shipped game with its model, a picture, its font and a label's tags broken, drawn in a
/// window: each fault is one clear line and the game plays on.
class BrokenFilesTest : public EngineTest {
protected:
    BrokenFilesTest() {
        // The files are spoiled in a copy, so the source folder stays as it is.
        std::filesystem::copy(std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources", Resources(),
                              std::filesystem::copy_options::recursive);
        Spoil("Models/Alpaca.glb", std::string(3000, '\x17'));
        Spoil("Interface/Panel.svg", "<svg broken");
        Spoil("Fonts/Comfortaa-Regular.ttf", std::string(500, '\x42'));
        // This is appended to the end of the scene, so it must keep the two-space indentation of
        // the entity list it continues.
        std::ofstream(Resources() / "Scenes" / "Game.yaml", std::ios::app) << R"(  - name: Notice
    components: [{Canvas: {}}]
    children:
      - name: Line
        components:
          - RectTransform: {sizeDelta: [600, 80]}
          - Label: {text: "<color=nope>Hi</b> <size=>there<sprite name=Nowhere>"}
)";
    }
    void Spoil(const std::string& file, const std::string& bytes) {
        std::ofstream(Resources() / file, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(BrokenFilesTest, EachBrokenFileIsOneClearLineAndTheGamePlaysOn) {
    // Set before the process starts so that the game inherits it; SDL then draws without a
    // display.
    EnvironmentVariable driver("SDL_VIDEODRIVER", "offscreen");
    ProcessResult run = RunProcess(ALPACA_GAME_BINARY,
                                   {"--resources", Resources().string(), "--save-dir", SaveFolder().string(),
                                    "--scene", "Game", "--size", "640x360", "--frames", "90"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* line :
         {"error: Alpaca.glb: ", "error: sprite picture 'Interface/Panel.svg' cannot be read",
          "error: cannot read the font Resources/Fonts/Comfortaa-Regular.ttf"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

}  // namespace
}  // namespace Tests

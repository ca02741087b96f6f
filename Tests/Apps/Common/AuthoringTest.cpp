/*
 * Checks that an authoring operation returns 1 and logs the reason when its result must not be
 * written. The first case runs an operation that changes the scene's entities and compares the
 * scene file with its original text; the second runs one that reports an error of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Apps/Common/Authoring.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class AuthoringTest : public EngineTest {};

TEST_F(AuthoringTest, WritesNothingWhenTheOperationFailsOrChangesTheScenesEntities) {
    const std::string scene =
        "entities:\n  - name: Setter\n    components:\n"
        "      - TransformVariableSetter: {variable: $Data/Player}\n";
    Write("Data/Player.yaml", "TransformVariable: {}\n");
    Write("Scenes/Main.yaml", scene);
    {
        // The block ends this expectation before the second case sets up its own, so each error is
        // tied to the operation that causes it.
        ExpectLogError expected("made, removed or switched entities");
        EXPECT_EQ(AlpacaGame::RunOperation(Resources(), "Scenes/Main:/Setter:TransformVariableSetter",
                                           "SetPointByPosition"),
                  1);
    }
    std::ifstream file(Resources() / "Scenes" / "Main.yaml");
    // The whole text is compared, so even a rewrite that only changed the layout would fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), scene);

    Write("Data/LocalizationManager.yaml", "GameCore.LocalizationManager: {}\n");
    // The empty file is what makes ParseTranslations report an error; the refusal to write then
    // follows as a second one.
    Write("translations.tsv", "");
    ExpectLogError empty("file translations is empty");
    ExpectLogError refused("'ParseTranslations' reported errors; nothing was written");
    EXPECT_EQ(AlpacaGame::RunOperation(Resources(), "$Data/LocalizationManager", "ParseTranslations"), 1);
}

}  // namespace
}  // namespace Tests

/*
 * Checks that a folder can be open in one Settings at a time, within a process and across two, the
 * second being a forked child that answers through its exit code.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Storage/Settings.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Engine::Settings;
using Engine::SettingsInUse;

/// How a child process fared opening the folder: 0 refused as in use, 1 opened, 2 another fault.
int OpenInAnotherProcess(const std::filesystem::path& folder) {
    pid_t child = fork();
    if (child == 0) {
        try {
            Settings settings(folder);
            // _exit skips destructors and the exit work inherited from the test program.
            _exit(1);
        } catch (const SettingsInUse&) {
            _exit(0);
        } catch (...) {
            _exit(2);
        }
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A child that was killed gives -1, which matches none of the three codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SettingsLock, OneGameAtATimeUsesTheFolder) {
    Tests::TempFolder temp;
    {
        Settings first(temp.Path());
        EXPECT_EQ(OpenInAnotherProcess(temp.Path()), 0);
        try {
            Settings second(temp.Path());
            ADD_FAILURE() << "opened twice";
        } catch (const SettingsInUse& error) {
            EXPECT_EQ(std::string(error.what()),
                      "another game is using the save folder " + temp.Path().string());
        }
    }
    // Closing the first Settings frees the folder.
    EXPECT_EQ(OpenInAnotherProcess(temp.Path()), 1);
    Settings again(temp.Path());
}

}  // namespace

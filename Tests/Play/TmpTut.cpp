/*
 * Prints for four rounds, a second of play apart, whether the tutorial hint is up and what it
 * says, then taps Esc; the printed lines are its result.
 */
#include <gtest/gtest.h>
#include "Engine/UI/Label.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"
namespace Tests {
TEST(TmpTut, Esc) {
    TempFolder save;
    ShippedGame game(save.Path());
    game.Start();
    for (int i = 0; i < 4; ++i) {
        game.Seconds(1);
        bool shown = game.Shown("/Tutorial/Hint/Popup");
        printf("shown %d: %s\n", shown, shown ? game.Get<Engine::Label>("/Tutorial/Hint/Popup/Window/Panel/Message").Text().c_str() : "");
        game.Tap(Engine::KeyCode::Escape);
    }
}
}

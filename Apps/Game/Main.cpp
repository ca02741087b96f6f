/*
 * Turns the game's command line into GameOptions and runs the game with them. Parsing and the size
 * check share one try block, so a bad size is reported like any other wrong option, with exit code
 * 2. The resources and save folders get their defaults only when the command line left them empty.
 * After that RunGame decides the exit code.
 */
#include <CLI/CLI.hpp>

#include "Apps/Common/GameOptions.h"
#include "Engine/Storage/SaveFolder.h"

int main(int argc, char** argv) {
    AlpacaGame::GameOptions options;
    CLI::App app{"Alpaca Isles: an alpaca's life on two green islands."};
    std::string size = "1280x720";
    app.add_option("--save-dir", options.saveDir,
                   "Folder of the save (default: $XDG_DATA_HOME/alpaca-isles)");
    app.add_option("--resources", options.resources,
                   "Folder of the game's data (default: the shipped Resources)");
    app.add_option("--scene", options.scene,
                   "Scene to start in (default: the first of Resources/Build.yaml)");
    app.add_option("--seed", options.seed, "Seed of the random numbers (default: from the clock)");
    app.add_option("--size", size, "Window size as WIDTHxHEIGHT (default: 1280x720)");
    app.add_flag("--headless", options.headless,
                 "Run without window or sound, 1/60 s a frame, as fast as it can");
    app.add_option("--frames", options.frames, "Quit in good order after so many frames");
    try {
        app.parse(argc, argv);
        // "640x360" yields both numbers and passes; "640" yields one and is refused. The default
        // text takes the same path, so width and height are always set from here. ValidationError
        // derives from ParseError and lands in the handler below.
        if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 320 ||
            options.height < 240) {
            throw CLI::ValidationError("--size",
                                       "expected WIDTHxHEIGHT of at least 320x240, got '" + size + "'");
        }
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "error: %s\nRun with --help for the options.\n", e.what());
        return 2;
    }
    if (options.resources.empty()) options.resources = AlpacaGame::DefaultResources(argv[0]);
    if (options.saveDir.empty()) options.saveDir = Engine::DefaultSaveFolder();
    return AlpacaGame::RunGame(options);
}

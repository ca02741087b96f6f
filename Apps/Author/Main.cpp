/*
 * Command line for checking the game's data files and for running one authoring operation. It
 * parses exactly one of two subcommands, then hands over to CheckAll or RunOperation, whose result
 * becomes the exit code. Both subcommands fill the same resources path, which gets its default
 * only after parsing, so a given folder wins.
 */
#include <CLI/CLI.hpp>

#include "Apps/Common/Authoring.h"
#include "Apps/Common/GameOptions.h"

int main(int argc, char** argv) {
    CLI::App app{"Authoring commands for Alpaca Isles' data files."};
    app.require_subcommand(1);
    std::filesystem::path resources;
    CLI::App* check = app.add_subcommand("check", "Load every data file and scene and report every fault");
    check->add_option("--resources", resources, "Folder of the game's data (default: the shipped Resources)");
    CLI::App* run = app.add_subcommand(
        "run", "Call an authoring operation on an asset or component, write its file back");
    std::string object;
    std::string operation;
    run->add_option("OBJECT", object, "$Asset/Path, or Scenes/NAME:/Entity/Path:Type for a component")
        ->required();
    run->add_option("OPERATION", operation, "The operation to call, without arguments")->required();
    run->add_option("--resources", resources, "Folder of the game's data (default: the shipped Resources)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would
        // end as an error with code 2.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "error: %s\nRun with --help for the commands.\n", e.what());
        return 2;
    }
    if (resources.empty()) resources = AlpacaGame::DefaultResources(argv[0]);
    if (*check) return AlpacaGame::CheckAll(resources);
    return AlpacaGame::RunOperation(resources, object, operation);
}

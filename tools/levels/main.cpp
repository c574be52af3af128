// prankster-levels: `list [--json]` prints the level table of the catalogue; `check` validates the
// catalogue and every house it names and prints each broken invariant with file and field.
// Exit status: 0 all hold, 1 something is broken, 2 bad flags or a catalogue that cannot be read.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "game/core/GameComponents.h"
#include "game/play/LevelManager.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelTable.h"

namespace {

// An unreadable catalogue ends with 2 before any problem is printed, which keeps it apart from a
// catalogue that was read and found broken.
int Check() {
    std::vector<tools::LevelProblem> problems;
    if (!tools::LevelChecker().Check(problems)) {
        std::cerr << "prankster-levels: the catalogue " << tools::LevelChecker::kCatalogueFile << " cannot be read\n";
        return 2;
    }
    for (const tools::LevelProblem& p : problems) std::cout << p.Text() << "\n";
    std::cout << (problems.empty() ? "prankster-levels: every level holds\n"
                                   : "prankster-levels: " + std::to_string(problems.size()) + " problems\n");
    return problems.empty() ? 0 : 1;
}

int List(bool json) {
    const game::LevelManager* catalogue = game::LevelManager::Instance();
    if (!catalogue) {
        std::cerr << "prankster-levels: the catalogue " << tools::LevelChecker::kCatalogueFile << " cannot be read\n";
        return 2;
    }
    const auto rows = tools::LevelTable::Rows(*catalogue);
    // Text already ends each row with a newline, while dump does not, so one is added for JSON
    // alone.
    std::cout << (json ? tools::LevelTable::Json(rows).dump(1) + "\n" : tools::LevelTable::Text(rows));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The level table and the validator of the level catalogue and its houses"};
    std::string assets = PRANKSTER_DEFAULT_ASSETS;
    bool json = false;
    // The same string is bound here and on both subcommands, so the flag is accepted before or
    // after the subcommand's name.
    cli.add_option("--assets", assets, "Folder of the authored assets");
    CLI::App* check = cli.add_subcommand("check", "Check every level of every house; exit 1 when one is broken");
    CLI::App* list = cli.add_subcommand("list", "Print the level table");
    list->add_flag("--json", json, "One JSON array of objects instead of the table");
    check->add_option("--assets", assets, "Folder of the authored assets");
    list->add_option("--assets", assets, "Folder of the authored assets");
    cli.require_subcommand(1);
    // A value here ends the program with that status before the engine is started.
    if (const std::optional<int> status = eng::ParseCommandLine(cli, argc, argv)) return *status;
    // Set before the App is built, so that start-up messages below Error do not mix with the
    // printed table or report.
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::App::Options options;
    options.headless = true;
    options.assetsDir = assets;
    options.registerComponents = game::RegisterGameComponents;
    // The App is a local of main, so it stays alive while Check or List runs.
    eng::App app(options);
    // Exactly one subcommand is required above, so when check was not parsed it must be list.
    return check->parsed() ? Check() : List(json);
}

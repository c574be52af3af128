/*
 * Starts the local server through the services script and loads the config it prints, with
 * `started` telling a test whether `config` can be used.
 */
#include "tests/game/services/LocalServices.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace services_test {
namespace {

std::string Script() { return std::string(PRANKSTER_SOURCE_DIR) + "/scripts/services.sh"; }

}  // namespace

LocalServices::LocalServices() {
    char pattern[] = "/tmp/prankster-services-test-XXXXXX";
    dir = ::mkdtemp(pattern);
    const std::filesystem::path printed = dir / "printed.json";
    const std::string command = Script() + " start " + (dir / "state").string() + " > " + printed.string();
    started = std::system(command.c_str()) == 0;
    if (!started) return;
    // Load refuses a file that others can read, and the shell created this one with its default
    // mode.
    std::filesystem::permissions(printed, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::string error;
    if (auto loaded = game::ServicesConfig::Load(printed, error)) config = *loaded;
    else started = false;
    dir = dir / "state";
}

void LocalServices::Stop() {
    if (!started) return;
    const std::string command = Script() + " stop " + dir.string();
    // A failed stop leaves `started` true, so the destructor tries again; after a successful one
    // its call does nothing.
    started = std::system(command.c_str()) != 0;
}

LocalServices::~LocalServices() {
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(dir.parent_path(), ec);
}

}  // namespace services_test

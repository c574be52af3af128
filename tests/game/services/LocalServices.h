#pragma once
#include <filesystem>
#include <string>

#include "game/services/ServicesConfig.h"

namespace services_test {

// The project's local nginx (scripts/services.sh) in a folder of its own, started for one test and
// stopped when it ends; `config` points the game at it.
class LocalServices {
public:
    LocalServices();
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    void Stop();
    // The file the server keeps for `path` under its web root (such as "dav/UserData/p/tmp_all_data").
    [[nodiscard]] std::filesystem::path ServedFile(const std::string& path) const { return dir / "www" / path; }

    game::ServicesConfig config;
    bool started = false;

private:
    std::filesystem::path dir;
};

}  // namespace services_test

// prankster-contentconvert: brings every prefab, scene, animator controller and clip under an assets
// folder to the current content format, in place. A file is written only when its converted form
// loads to the same objects; files already current are left alone, so it can run again whenever
// files of the older format are added. --check writes nothing and fails when a file needs converting.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "game/core/GameComponents.h"
#include "tools/contentconvert/ContentConverter.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ContentFiles(const fs::path& assets) {
    std::vector<fs::path> files;
    for (const char* folder : {"Resources", "scenes"}) {
        if (!fs::is_directory(assets / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

int Convert(const fs::path& assets, bool check) {
    eng::App::Options options;
    options.headless = true;
    options.assetsDir = assets.string();
    options.registerComponents = game::RegisterGameComponents;
    eng::App app(options);
    int converted = 0, failed = 0;
    for (const fs::path& file : ContentFiles(assets)) {
        std::string message;
        const auto outcome = tools::ContentConverter::ConvertFile(file, !check, message);
        using Outcome = tools::ContentConverter::Outcome;
        if (outcome == Outcome::Converted) {
            ++converted;
            std::cout << (check ? "needs converting: " : "converted: ") << file.string() << "\n";
        } else if (outcome == Outcome::Different || outcome == Outcome::Unreadable) {
            ++failed;
            std::cerr << "contentconvert: " << file.string() << ": " << message << " (left as it was)\n";
        }
    }
    std::cout << "contentconvert: " << converted << (check ? " to convert, " : " converted, ") << failed << " failed\n";
    return failed > 0 || (check && converted > 0) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Converts authored content to the current format"};
    std::string assets = PRANKSTER_DEFAULT_ASSETS;
    bool check = false;
    cli.add_option("--assets", assets, "Folder of the authored assets");
    cli.add_flag("--check", check, "Write nothing; fail when a file needs converting");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (!fs::is_directory(assets)) {
        std::cerr << "contentconvert: no assets folder at " << assets << "\n";
        return 2;
    }
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return Convert(assets, check);
}

#pragma once
#include <filesystem>
#include <string>

namespace eng {

// The folder where the player's data lives between runs (saves, preferences, the avatar picture).
// Chosen once at start-up: the --data-dir option, else $PRANKSTER_DATA_DIR, else
// $XDG_DATA_HOME/prankster, else ~/.local/share/prankster. Tests point it at a fresh folder.
class PersistentFolder {
public:
    // The folder the rules above give for the option value `dataDirOption` (empty: not given).
    [[nodiscard]] static std::filesystem::path Resolve(const std::string& dataDirOption);
    // Makes `folder` the persistent folder, creating it; false (and an error in the log) when it
    // cannot be created.
    static bool Use(const std::filesystem::path& folder);
    // The folder in use; resolved from the environment on first use if Use was never called.
    [[nodiscard]] static const std::filesystem::path& Path();
};

}  // namespace eng

/*
 * Works out the save folder from the option and the environment, creates it and remembers it in
 * the current App's state. Resolve only computes a path; Use touches the disk and stores the
 * choice. Path falls back on both when nothing is stored yet, so an empty stored path means "not
 * chosen".
 */
#include "engine/platform/PersistentFolder.h"

#include <cstdlib>

#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The current App's save folder.
struct FolderState {
    std::filesystem::path folder;
};

std::filesystem::path& Current() { return EngineServices::Current().Get<FolderState>().folder; }

// A variable set to an empty string counts as not set, so Resolve moves on to its next choice.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path PersistentFolder::Resolve(const std::string& dataDirOption) {
    if (!dataDirOption.empty()) return dataDirOption;
    if (const char* dir = NonEmptyEnv("PRANKSTER_DATA_DIR")) return dir;
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "prankster";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share/prankster";
    // The last resort is relative, so it depends on the working directory.
    return "prankster-data";
}

bool PersistentFolder::Use(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The second test covers a path that exists but is not a folder, in case creation reports no
    // error for it.
    if (ec || !std::filesystem::is_directory(folder)) {
        Log::Error("The persistent folder {} cannot be created: {}", folder.string(),
                   ec ? ec.message() : "not a folder");
        // Stored even on failure: left empty, it would make each call of Path try again and log
        // the error again.
        Current() = folder;
        return false;
    }
    Current() = folder;
    return true;
}

const std::filesystem::path& PersistentFolder::Path() {
    if (Current().empty()) Use(Resolve(""));
    return Current();
}

}  // namespace eng

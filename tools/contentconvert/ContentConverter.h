#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace tools {

// Brings the content files under an assets folder to the current format, one file at a time, and
// writes a file only when its converted form loads to the same objects as the original (compared
// as ContentDump trees, or as the dumps of a controller or clip). Needs a live App whose assets
// root is the folder, so prefab instances and clips the files name resolve.
class ContentConverter {
public:
    enum class Outcome { Current, Converted, NotContent, Different, Unreadable };

    // Converts the file in place (when `write`), reporting what it found.
    [[nodiscard]] static Outcome ConvertFile(const std::filesystem::path& file, bool write, std::string& message);
    // Whether `before` and `after`, as the file `file`, load to the same values and log as many
    // errors; `why` says where they part.
    [[nodiscard]] static bool SameLoad(const nlohmann::ordered_json& before, const nlohmann::ordered_json& after,
                                       const std::string& file, std::string& why);
    // The canonical dump of what a content document loads to (null when it loads to nothing).
    [[nodiscard]] static nlohmann::json Loaded(const nlohmann::ordered_json& doc, const std::string& file);
};

}  // namespace tools

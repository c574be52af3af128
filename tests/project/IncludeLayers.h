#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// The declared layer graph of the source tree, lowest first: engine core; routine; assets;
// platform; input, render, physics, nav and audio side by side; tween, anim and ui; app; the game;
// tools, tests and benchmarks on top. A file may include files of its own layer or a lower one,
// never a higher one. A folder the graph does not name is refused too, so a new engine library is
// placed in the graph before anything can include it. (Which libraries of its own layer or below a
// library may use is what its CMake target declares; the build enforces that part.)
class IncludeLayers {
public:
    struct Violation {
        std::string file;  // relative to the source root
        int line = 0;
        std::string include;
        std::string reason;
    };

    // The layer of a source-relative path ("engine/ui/Text.h"), or none when the graph does not
    // name its folder.
    [[nodiscard]] static std::optional<int> LayerOf(std::string_view path);
    // Why `file` may not include `include` (source-relative after resolving), empty when it may.
    [[nodiscard]] static std::string Check(std::string_view file, std::string_view include);
    // The source-relative path an include names: paths from a top folder stay as written, others
    // are taken from the including file's folder.
    [[nodiscard]] static std::string Resolve(std::string_view file, std::string_view include);
    // The quoted includes of a source text with their line numbers (1-based).
    [[nodiscard]] static std::vector<std::pair<int, std::string>> QuotedIncludes(std::string_view text);
    // Every quoted include under the top folders of `root` that breaks the graph; `filesRead`
    // receives how many source files were read.
    [[nodiscard]] static std::vector<Violation> Scan(const std::filesystem::path& root,
                                                     const std::vector<std::string>& tops, int& filesRead);
};

}  // namespace testing_support

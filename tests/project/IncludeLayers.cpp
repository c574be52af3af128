/*
 * Checks quoted includes against a ranked table of source folders. Scan walks the trees, pulls the
 * includes out of each source file and passes them to Check, which resolves the target, ranks both
 * ends and returns a reason when the target ranks higher or either end has no rank. Matching works
 * purely on path strings relative to the source root with forward slashes; only Scan reads the
 * disk.
 */
#include "tests/project/IncludeLayers.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <sstream>

namespace testing_support {
namespace {

struct Layer {
    std::string_view folder;
    int rank;
};

// Equal ranks mark folders that may include each other. There is no entry for plain "engine", so
// an engine folder missing here gets no rank instead of a default one.
constexpr std::array kLayers{
    Layer{"engine/core", 0},   Layer{"engine/routine", 1}, Layer{"engine/assets", 2}, Layer{"engine/platform", 3},
    Layer{"engine/input", 4},  Layer{"engine/render", 4},  Layer{"engine/physics", 4}, Layer{"engine/nav", 4},
    Layer{"engine/audio", 4},  Layer{"engine/tween", 5},   Layer{"engine/anim", 5},    Layer{"engine/ui", 5},
    Layer{"engine/app", 6},    Layer{"game", 7},           Layer{"tools", 8},          Layer{"tests", 8},
    Layer{"bench", 8},
};

constexpr std::array<std::string_view, 5> kTops{"engine", "game", "tools", "tests", "bench"};

// The slash test keeps "engine/ui" from matching "engine/uikit/A.h". The size test comes first so
// that the index stays in range.
bool InFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

bool IsSource(const std::filesystem::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

std::optional<int> IncludeLayers::LayerOf(std::string_view path) {
    for (const Layer& layer : kLayers)
        if (InFolder(path, layer.folder)) return layer.rank;
    return std::nullopt;
}

std::string IncludeLayers::Resolve(std::string_view file, std::string_view include) {
    for (std::string_view top : kTops)
        if (InFolder(include, top)) return std::string(include);
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    return (folder / include).lexically_normal().generic_string();
}

std::string IncludeLayers::Check(std::string_view file, std::string_view include) {
    const std::optional<int> from = LayerOf(file);
    if (!from) return "the including file is in no declared layer";
    const std::string target = Resolve(file, include);
    const std::optional<int> to = LayerOf(target);
    if (!to) return target + " is in no declared layer";
    // Only a strictly higher rank is refused, so engine/nav may include engine/physics, both being
    // 4.
    if (*to > *from)
        return "layer " + std::to_string(*from) + " includes " + target + " of the higher layer " + std::to_string(*to);
    return {};
}

std::vector<std::pair<int, std::string>> IncludeLayers::QuotedIncludes(std::string_view text) {
    // The raw string needs its own delimiter because the pattern itself contains a parenthesis
    // followed by a quote.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::pair<int, std::string>> out;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch m;
        if (std::regex_search(line, m, includeLine)) out.emplace_back(number, m[1].str());
    }
    return out;
}

std::vector<IncludeLayers::Violation> IncludeLayers::Scan(const std::filesystem::path& root,
                                                          const std::vector<std::string>& tops, int& filesRead) {
    std::vector<Violation> out;
    filesRead = 0;
    for (const std::string& top : tops) {
        // Each top folder must exist under root, since the iterator throws on a missing one.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            ++filesRead;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            for (const auto& [line, include] : QuotedIncludes(Text(entry.path())))
                if (std::string reason = Check(file, include); !reason.empty())
                    out.push_back(Violation{file, line, include, std::move(reason)});
        }
    }
    // Directory order is unspecified, so sorting by file and line keeps reports the same between
    // runs.
    std::sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return out;
}

}  // namespace testing_support

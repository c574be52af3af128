#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// Whole-file reads and writes for the save folder. A write goes to NAME.tmp beside the file, is
// flushed to the disk and only then renamed over NAME, so a crash, a full disk or a failing write
// leaves either the old save or the new one, never a truncated mix. Reads refuse anything larger
// than kMaxSize: no save comes near it, and a huge file must not be pulled into memory.
class SaveFile {
public:
    static constexpr std::size_t kMaxSize = std::size_t{64} << 20;

    enum class ReadStatus { Ok, Missing, Failed };

    // Empty on success, otherwise the reason. The old file is untouched on failure and the
    // temporary file is removed.
    [[nodiscard]] static std::string WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

    [[nodiscard]] static ReadStatus ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);

    [[nodiscard]] static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace game

#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// Whole-file reads and writes for the save folder. A write goes through eng::AtomicFile (NAME.tmp
// beside the file, flushed, renamed over NAME), so a crash, a full disk or a failing write leaves
// either the old save or the new one, never a truncated mix.
//
// Reads and writes share one size limit, kMaxSize: no save comes near it, a huge file must not be
// pulled into memory, and the game must never write a file that it would then refuse to read.
// A read never waits: a FIFO, a device or a folder in a save file's place is refused at once.
class SaveFile {
public:
    static constexpr std::size_t kMaxSize = std::size_t{64} << 20;
    // Damaged copies kept per save file (NAME.corrupt, NAME.corrupt.2, ...); see KeepDamaged.
    static constexpr int kMaxDamagedCopies = 10;

    enum class ReadStatus { Ok, Missing, Failed };

    // True when `bytes` are the file's new content; false with the reason in `error`, the old
    // file untouched, when anything failed or `bytes` are over kMaxSize.
    [[nodiscard]] static bool WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                              std::string& error);

    // Missing only when nothing at all is at `path`; Failed, with the reason, when something is
    // there that cannot be read as a save (no permission, an I/O error, not a regular file, over
    // kMaxSize).
    [[nodiscard]] static ReadStatus ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);

    // Moves a damaged file aside under the first free name of NAME.corrupt, NAME.corrupt.2, ...
    // NAME.corrupt.<kMaxDamagedCopies>, never over an earlier copy: each may hold the only trace of
    // the player's progress. True with the new name in `keptAs`; false with the reason when the
    // file could not be moved or every name is taken, and then the file stays where it is.
    [[nodiscard]] static bool KeepDamaged(const std::string& path, std::string& keptAs, std::string& error);

    // The name of the `number`th damaged copy of `path` (counting from 1).
    [[nodiscard]] static std::string DamagedCopyPath(const std::string& path, int number);
};

}  // namespace game

#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// Replaces a file so that a reader sees either the whole old content or the whole new one, even
// when the write fails half-way or the power goes: the data goes to a temporary file in the same
// folder, is flushed to disk, and only then renamed over the old file. Use it for every file the
// player would lose progress with.
//
// Like every fallible file operation here, a write answers true on success, or false with the
// reason (the action, the file and the system's words) in `error`.
class AtomicFile {
public:
    // False, with the reason in `error`, when anything failed; the old file is then untouched and
    // no temporary file is left behind.
    [[nodiscard]] static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> data,
                                    std::string& error);
    [[nodiscard]] static bool Write(const std::filesystem::path& file, std::string_view data, std::string& error);
    // The temporary file Write uses for `file`.
    [[nodiscard]] static std::filesystem::path TempPathFor(const std::filesystem::path& file);
};

}  // namespace eng

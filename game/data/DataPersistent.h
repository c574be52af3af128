#pragma once
#include "game/data/SaveRecordCodec.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Writes, reads and deletes the player's save files: one record per file in the persistent folder
// (or at a path of its own), plus the avatar picture. Every manager saves through it right after
// each change and loads through it at start-up; a read that gives nothing makes the manager fall
// back to its defaults.
//
// Three things go beyond a plain write and read. A save never leaves a truncated file: it is
// written beside the old one, flushed and renamed over it. A file that is there but cannot be read
// at all (no permission, an I/O error, a folder or FIFO in its place, too large) reads as nothing,
// but is never written over in this session: the manager keeps its defaults in memory only, and
// the player is told once (SaveHealth). And a file that reads but is damaged is moved aside as
// NAME.corrupt, NAME.corrupt.2, ... (never over an earlier copy) before the defaults replace it, so
// the progress in it can still be recovered by hand; when no copy can be kept, it is treated like
// a file that cannot be read.
//
// Every failed save is logged, reported to SaveHealth (the player hears of it once), and answers
// false.
//
// Main thread only.
class DataPersistent {
public:
    // The persistent folder; defaults to $PRANKSTER_DATA_DIR, else $XDG_DATA_HOME/prankster, else
    // ~/.local/share/prankster. The game sets it from its --data-dir flag, tests to a fresh folder.
    // Setting it starts a new SaveHealth session.
    static void SetPersistentDataPath(std::string folder);
    [[nodiscard]] static const std::string& PersistentDataPath();
    // The folder + "/" + path when `saveInPersistentFolder`, else the path unchanged.
    [[nodiscard]] static std::string FullPath(std::string_view path, bool saveInPersistentFolder);

    // Writes `data` as a new file; a null record writes nothing. True when the file was written;
    // false when it failed, was over SaveFile::kMaxSize, or the file is kept (see above).
    template <SaveRecordType T>
    static bool SaveData(std::string_view path, const T* data, bool saveInPersistentFolder) {
        if (data == nullptr) return false;
        return WriteFile(FullPath(path, saveInPersistentFolder), SaveRecordCodec::Encode(*data), saveInPersistentFolder);
    }
    template <SaveRecordType T>
    static bool SaveData(std::string_view path, const T& data, bool saveInPersistentFolder) {
        return SaveData(path, &data, saveInPersistentFolder);
    }
    template <SaveRecordType T>
    static bool SaveData(std::string_view path, const std::optional<T>& data, bool saveInPersistentFolder) {
        return SaveData(path, data ? &*data : nullptr, saveInPersistentFolder);
    }

    // The record in the file; nothing, with the reason logged, when the file is missing, cannot be
    // read or is damaged; nothing and no log when it holds another type of record.
    template <SaveRecordType T>
    [[nodiscard]] static std::optional<T> ReadDataExist(std::string_view path, bool saveInPersistentFolder) {
        const std::string full = FullPath(path, saveInPersistentFolder);
        std::vector<std::uint8_t> bytes;
        if (!ReadFile(full, bytes)) return std::nullopt;
        SaveReadResult<T> r = SaveRecordCodec::Decode<T>(bytes);
        if (r.status == SaveReadStatus::Unreadable || r.status == SaveReadStatus::Recovered) KeepUnreadable(full, r.error);
        // Every value of a damaged file was read: a sound file with them takes its place.
        if (r.status == SaveReadStatus::Recovered) WriteFile(full, SaveRecordCodec::Encode(*r.record), saveInPersistentFolder);
        return std::move(r.record);
    }
    // The same from bytes in memory (a download).
    template <SaveRecordType T>
    [[nodiscard]] static std::optional<T> ReadDataExist(std::span<const std::uint8_t> bytes) {
        SaveReadResult<T> r = SaveRecordCodec::Decode<T>(bytes);
        if (r.status == SaveReadStatus::Unreadable || r.status == SaveReadStatus::Recovered) ReportUnreadable(r.error);
        return std::move(r.record);
    }
    // The same from a stream, which is read to its end and closed.
    template <SaveRecordType T>
    [[nodiscard]] static std::optional<T> ReadDataExist(std::unique_ptr<std::istream> stream) {
        std::vector<std::uint8_t> bytes;
        const bool complete = Drain(std::move(stream), bytes);
        if (!complete) return std::nullopt;
        return ReadDataExist<T>(std::span<const std::uint8_t>(bytes));
    }

    // Deletes the file; a file that is not there is not an error.
    static void ClearData(std::string_view path, bool saveInPersistentFolder);

    // Writes the picture as PNG. `Image` is the engine's picture type: `EncodeToPNG()` gives the
    // encoded bytes.
    template <class Image>
    static bool SaveTexture2D(std::string_view path, const Image& image, bool saveInPersistentFolder) {
        const std::vector<std::uint8_t> png = image.EncodeToPNG();
        return WriteFile(FullPath(path, saveInPersistentFolder), png, saveInPersistentFolder);
    }
    // Reads a PNG or JPEG picture into an `Image(width, height)` through `LoadImage(bytes)` (the
    // picture takes the decoded size). Nothing, with the reason logged, on any failure.
    template <class Image>
    [[nodiscard]] static std::unique_ptr<Image> ReadTexture2D(std::string_view path, int width, int height,
                                                              bool saveInPersistentFolder) {
        const std::string full = FullPath(path, saveInPersistentFolder);
        std::vector<std::uint8_t> bytes;
        if (!ReadFile(full, bytes)) return nullptr;
        auto image = std::make_unique<Image>(width, height);
        if (!image->LoadImage(std::span<const std::uint8_t>(bytes))) {
            ReportUndecodableImage(full);
            return nullptr;
        }
        return image;
    }

private:
    static bool WriteFile(const std::string& fullPath, std::span<const std::uint8_t> bytes, bool inPersistentFolder);
    static bool ReadFile(const std::string& fullPath, std::vector<std::uint8_t>& bytes);
    static bool Drain(std::unique_ptr<std::istream> stream, std::vector<std::uint8_t>& bytes);
    static void KeepUnreadable(const std::string& fullPath, const std::string& reason);
    static void ReportUnreadable(const std::string& reason);
    static void ReportUndecodableImage(const std::string& fullPath);
};

}  // namespace game

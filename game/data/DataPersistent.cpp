/*
 * Moves save data as raw bytes between memory and disk or a stream, and logs what went wrong.
 * FullPath turns a save name into the path that the file methods take, and SaveFile does the
 * actual file reading and writing. Failures come back as false or only as a log entry. Decoding
 * happens elsewhere: KeepUnreadable and the two Report methods are there for callers whose data
 * turns out to be unusable.
 */
#include "game/data/DataPersistent.h"

#include "engine/core/Log.h"
#include "engine/platform/PersistentFolder.h"
#include "game/data/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace game {
namespace {

// The engine's persistent folder (--data-dir, PRANKSTER_DATA_DIR, XDG_DATA_HOME, ~/.local/share),
// so saves and preferences always share one place.
std::string& Folder() {
    // Assigned again on every call, so a folder set later through SetPersistentDataPath is picked
    // up. The string is shared: a reference from PersistentDataPath shows the new folder after the
    // next call.
    static std::string folder;
    folder = eng::PersistentFolder::Path().string();
    return folder;
}

}  // namespace

void DataPersistent::SetPersistentDataPath(std::string folder) { eng::PersistentFolder::Use(folder); }

const std::string& DataPersistent::PersistentDataPath() { return Folder(); }

std::string DataPersistent::FullPath(std::string_view path, bool saveInPersistentFolder) {
    // Without the persistent folder the path is used as given, so a relative one depends on the
    // working directory. With it, folder "/data" and path "a/b" give "/data/a/b".
    if (!saveInPersistentFolder) return std::string(path);
    std::string full = Folder();
    full += '/';
    full += path;
    return full;
}

bool DataPersistent::WriteFile(const std::string& fullPath, std::span<const std::uint8_t> bytes,
                               bool inPersistentFolder) {
    if (inPersistentFolder) {
        // A first run finds no folder yet.
        std::error_code ignored;
        // The error can be ignored because a folder that could not be made shows up as a failed
        // write just below.
        std::filesystem::create_directories(Folder(), ignored);
    }
    const std::string failure = SaveFile::WriteAtomically(fullPath, bytes);
    if (!failure.empty()) {
        eng::Log::Error("Saving {} failed: {}", fullPath, failure);
        return false;
    }
    eng::Log::Info("Saving {} success!", fullPath);
    return true;
}

bool DataPersistent::ReadFile(const std::string& fullPath, std::vector<std::uint8_t>& bytes) {
    std::string error;
    switch (SaveFile::ReadAll(fullPath, bytes, error)) {
        case SaveFile::ReadStatus::Ok: return true;
        // A missing file is only a warning, since it is normal before the first save; the caller
        // gets false either way.
        case SaveFile::ReadStatus::Missing: eng::Log::Warning("Reading {} failed: {}", fullPath, error); return false;
        case SaveFile::ReadStatus::Failed: eng::Log::Error("Reading {} failed: {}", fullPath, error); return false;
    }
    return false;
}

bool DataPersistent::Drain(std::unique_ptr<std::istream> stream, std::vector<std::uint8_t>& bytes) {
    if (!stream) {
        ReportUnreadable("no stream");
        return false;
    }
    char chunk[16384];
    // The last read usually comes up short and sets the fail state, so gcount decides whether its
    // bytes are kept. A stream of 40000 bytes arrives as 16384, 16384 and 7232; the next read gets
    // 0 and ends the loop.
    while (stream->read(chunk, sizeof chunk) || stream->gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + stream->gcount());
        // Checked after each chunk, so an endless stream cannot grow the buffer by more than one
        // chunk past the limit. On false, bytes still holds what was read so far.
        if (bytes.size() > SaveFile::kMaxSize) {
            ReportUnreadable("stream too large");
            return false;
        }
    }
    // Reaching the end sets eof and fail as well, so only bad marks a real read error.
    if (stream->bad()) {
        ReportUnreadable("the stream failed while reading");
        return false;
    }
    return true;
}

// Moves the file out of the way under a new name, so the next save to this path does not overwrite
// the data that could not be read.
void DataPersistent::KeepUnreadable(const std::string& fullPath, const std::string& reason) {
    eng::Log::Error("Reading {} failed: {}", fullPath, reason);
    const std::string kept = fullPath + ".corrupt";
    if (std::rename(fullPath.c_str(), kept.c_str()) != 0) {
        eng::Log::Error("Keeping {} as {} failed: {}", fullPath, kept, std::strerror(errno));
        return;
    }
    eng::Log::Warning("Kept the unreadable {} as {}", fullPath, kept);
}

void DataPersistent::ReportUnreadable(const std::string& reason) {
    eng::Log::Error("Reading save data failed: {}", reason);
}

void DataPersistent::ReportUndecodableImage(const std::string& fullPath) {
    eng::Log::Error("Reading {} failed: not a PNG or JPEG picture", fullPath);
}

void DataPersistent::ClearData(std::string_view path, bool saveInPersistentFolder) {
    const std::string full = FullPath(path, saveInPersistentFolder);
    // A file that does not exist already counts as cleared, so ENOENT is not logged.
    if (std::remove(full.c_str()) != 0 && errno != ENOENT) {
        eng::Log::Error("Deleting {} failed: {}", full, std::strerror(errno));
    }
}

}  // namespace game

/*
 * Carries whole byte buffers between memory and disk for the header's record and picture
 * templates, and sorts failures by whether the file may still hold progress. A read that fails on
 * an existing file marks its full path in SaveHealth, and writes to a marked path are refused from
 * then on. A damaged record takes a second route: it is moved aside, and its path is marked only
 * when that move fails. Reads must therefore come before the first save of a path, or there is no
 * mark to stop it.
 */
#include "game/data/DataPersistent.h"

#include "engine/core/Log.h"
#include "engine/platform/PersistentFolder.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveHealth.h"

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
    // One string is shared by all callers and refilled on each call, so a returned reference shows
    // the folder as of the latest call. Copy it to keep an older value.
    static std::string folder;
    folder = eng::PersistentFolder::Path().string();
    return folder;
}

}  // namespace

void DataPersistent::SetPersistentDataPath(std::string folder) {
    eng::PersistentFolder::Use(folder);
    SaveHealth::StartSession();
}

const std::string& DataPersistent::PersistentDataPath() { return Folder(); }

std::string DataPersistent::FullPath(std::string_view path, bool saveInPersistentFolder) {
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
        // With an error code passed in, a failure here does not throw; a folder that could not be
        // made surfaces as a failed write below.
        std::filesystem::create_directories(Folder(), ignored);
    }
    // This has to come before the write, whose final rename would replace the kept file.
    if (SaveHealth::IsKept(fullPath)) {
        SaveHealth::ReportSaveFailed(fullPath, "it could not be read and is kept as it is");
        return false;
    }
    std::string failure;
    if (!SaveFile::WriteAtomically(fullPath, bytes, failure)) {
        eng::Log::Error("Saving {} failed: {}", fullPath, failure);
        SaveHealth::ReportSaveFailed(fullPath, failure);
        return false;
    }
    eng::Log::Info("Saving {} success!", fullPath);
    return true;
}

bool DataPersistent::ReadFile(const std::string& fullPath, std::vector<std::uint8_t>& bytes) {
    std::string error;
    switch (SaveFile::ReadAll(fullPath, bytes, error)) {
        case SaveFile::ReadStatus::Ok: return true;
        case SaveFile::ReadStatus::Missing: eng::Log::Warning("Reading {} failed: {}", fullPath, error); return false;
        case SaveFile::ReadStatus::Failed:
            // Only a missing file may be replaced by defaults: this one may still hold the progress.
            eng::Log::Error("Reading {} failed: {}; it is kept as it is and not saved over", fullPath, error);
            SaveHealth::ReportUnreadable(fullPath, error);
            return false;
    }
    return false;
}

bool DataPersistent::Drain(std::unique_ptr<std::istream> stream, std::vector<std::uint8_t>& bytes) {
    if (!stream) {
        ReportUnreadable("no stream");
        return false;
    }
    char chunk[16384];
    // The last, short chunk makes read() fail although it delivered bytes, so gcount() decides:
    // 20000 bytes arrive as 16384, then 3616 with a failed read, then 0, which ends the loop.
    while (stream->read(chunk, sizeof chunk) || stream->gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + stream->gcount());
        // Checked per chunk, so an endless stream is cut off at most one chunk past the limit.
        if (bytes.size() > SaveFile::kMaxSize) {
            ReportUnreadable("stream too large");
            return false;
        }
    }
    // A normal end sets only the eof and fail bits. The bad bit means the data broke off midway,
    // and a partial record must not reach the decoder.
    if (stream->bad()) {
        ReportUnreadable("the stream failed while reading");
        return false;
    }
    return true;
}

void DataPersistent::KeepUnreadable(const std::string& fullPath, const std::string& reason) {
    eng::Log::Error("Reading {} failed: {}", fullPath, reason);
    std::string keptAs;
    std::string failure;
    // Success leaves the path unmarked, so the recovered record or the defaults can be written
    // there next.
    if (SaveFile::KeepDamaged(fullPath, keptAs, failure)) {
        eng::Log::Warning("Kept the unreadable {} as {}", fullPath, keptAs);
        return;
    }
    // With no copy aside, the defaults must not replace the only one.
    eng::Log::Error("Keeping {} aside failed: {}; it stays as it is and is not saved over", fullPath, failure);
    SaveHealth::ReportUnreadable(fullPath, reason);
}

void DataPersistent::ReportUnreadable(const std::string& reason) {
    eng::Log::Error("Reading save data failed: {}", reason);
}

void DataPersistent::ReportUndecodableImage(const std::string& fullPath) {
    eng::Log::Error("Reading {} failed: not a PNG or JPEG picture", fullPath);
}

void DataPersistent::ClearData(std::string_view path, bool saveInPersistentFolder) {
    const std::string full = FullPath(path, saveInPersistentFolder);
    if (std::remove(full.c_str()) != 0 && errno != ENOENT) {
        eng::Log::Error("Deleting {} failed: {}", full, std::strerror(errno));
    }
}

}  // namespace game

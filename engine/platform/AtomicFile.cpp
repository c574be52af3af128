/*
 * Writes the bytes to a sibling temporary file, syncs it, renames it over the target and then
 * syncs the folder. The order carries the guarantee: the target's name moves to the new content
 * only after those bytes were flushed. Once the temporary file is open, a failure in any step up
 * to the rename removes it and reports the saved errno.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

// Makes the rename itself durable; a failure here loses no data, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// "saves/a.json" gives "saves/a.json.tmp". It stays in the target's folder because rename cannot
// move a file across file systems.
std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& file) {
    return file.parent_path() / (file.filename().string() + ".tmp");
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view data, std::string& error) {
    const std::filesystem::path temp = TempPathFor(file);
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        error = std::string("cannot create ") + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size() && std::fflush(out) == 0 &&
              ::fsync(::fileno(out)) == 0;
    // Kept now because fclose may overwrite errno.
    int err = errno;
    // Closes even after a failed write, so the handle is released; its own error counts only if
    // nothing failed earlier.
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        std::remove(temp.c_str());
        error = std::string("cannot write ") + file.string() + ": " + std::strerror(err);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace eng

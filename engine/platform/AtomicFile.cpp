/*
 * Replaces a file's content in stages: the bytes fill a sibling temporary file, which is flushed
 * and closed, then renamed over the target, and last the folder is flushed. Nothing touches the
 * target before the rename, so an earlier failure only has the temporary file to remove. The first
 * step that fails puts its reason in `error` and ends the work.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

// Always answers false, so a caller can record the reason and its failed result in one expression.
// The error number comes in by value, read before the string building here could change errno.
bool Fail(const char* action, const std::filesystem::path& file, int err, std::string& error) {
    error = std::string(action) + " " + file.string() + ": " + std::strerror(err);
    return false;
}

// One write may take only part of the bytes: if 4 of 10 go out, the next call starts at offset 4
// with 6 left. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller's message.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes, flushes and closes the temporary file; false with the reason on the first failure.
bool FillTemporary(const std::filesystem::path& temp, std::span<const std::uint8_t> data, std::string& error) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("cannot create", temp, errno, error);
    bool ok = true;
    if (!WriteAll(fd, data)) ok = Fail("cannot write", temp, errno, error);
    else if (::fsync(fd) != 0) ok = Fail("cannot flush", temp, errno, error);
    // The descriptor is closed even after a failed write or flush, but a close error is reported
    // only if nothing failed earlier, which keeps the first reason.
    if (::close(fd) != 0 && ok) ok = Fail("cannot close", temp, errno, error);
    return ok;
}

// Makes the rename itself durable; a failure here loses no data, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& file) {
    return file.parent_path() / (file.filename().string() + ".tmp");
}

bool AtomicFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> data, std::string& error) {
    const std::filesystem::path temp = TempPathFor(file);
    bool ok = FillTemporary(temp, data, error);
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) ok = Fail("cannot replace", file, errno, error);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view data, std::string& error) {
    return Write(file, std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), error);
}

}  // namespace eng

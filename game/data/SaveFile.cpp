/*
 * Replaces and reads whole files with POSIX calls, reporting failures as text. A write goes in a
 * fixed order: fill the temporary file, fsync it, close it, rename it over the target, then sync
 * the folder. The first step to fail supplies the reason and prevents the rename. A read checks
 * the type and size of the opened file before it makes room for the contents.
 */
#include "game/data/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

std::string Reason(const char* action, const std::string& path, int error) {
    return std::string(action) + " " + path + ": " + std::strerror(error);
}

// write() may take fewer bytes than asked, so the loop continues from `done` until the whole span
// is out. On failure errno holds the cause for the caller.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero-byte write sets no errno, so one is supplied for the message.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder itself reaches the disk; failing that is not worth
// failing the save over.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "saves/a" gives "saves", "/a" gives "/", and a bare "a" gives the current folder.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string SaveFile::WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = TemporaryPath(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Reason("cannot create", temporary, errno);
    std::string failure;
    if (!WriteAll(fd, bytes)) {
        failure = Reason("cannot write", temporary, errno);
    } else if (::fsync(fd) != 0) {
        failure = Reason("cannot flush", temporary, errno);
    }
    // Closing happens after a failed write too, which releases the descriptor; its own error
    // counts only if nothing failed earlier.
    if (::close(fd) != 0 && failure.empty()) failure = Reason("cannot close", temporary, errno);
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = Reason("cannot replace", path, errno);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolderOf(path);
    return {};
}

SaveFile::ReadStatus SaveFile::ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, because later calls may overwrite errno.
        const int e = errno;
        error = e == ENOENT ? "no such file" : std::strerror(e);
        return e == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    struct stat info {};
    ReadStatus status = ReadStatus::Ok;
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        status = ReadStatus::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        status = ReadStatus::Failed;
    } else if (static_cast<std::uint64_t>(info.st_size) > kMaxSize) {
        error = "file too large";
        status = ReadStatus::Failed;
    } else {
        out.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::strerror(errno);
                status = ReadStatus::Failed;
                break;
            }
            if (n == 0) break;  // the file shrank while we read it
            done += static_cast<std::size_t>(n);
        }
        // Trims the buffer to what really arrived, after a shrunken file or a read error alike.
        out.resize(done);
    }
    ::close(fd);
    return status;
}

}  // namespace game

#include "game/data/SaveFile.h"

#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

std::string TooLarge(std::size_t size) {
    return std::to_string(size) + " bytes, over the " + std::to_string(SaveFile::kMaxSize) + "-byte limit of a save file";
}

// Reads an open regular file of `size` bytes to its end.
bool ReadOpen(int fd, std::size_t size, std::vector<std::uint8_t>& out, std::string& error) {
    out.resize(size);
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        if (n == 0) break;  // the file shrank while we read it
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return true;
}

// Why the open file cannot be read as a save; empty when it can.
std::string Refusal(int fd, std::size_t& size) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    size = static_cast<std::size_t>(info.st_size);
    if (static_cast<std::uint64_t>(info.st_size) > SaveFile::kMaxSize) return "file too large: " + TooLarge(size);
    return {};
}

// Renames without ever replacing `to`: EEXIST when it is taken. Folders that cannot rename that
// way get a hard link and an unlink instead, which cannot replace either.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) == 0) return 0;
    const int err = errno;
    ::unlink(to.c_str());
    return err;
}

}  // namespace

bool SaveFile::WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxSize) {
        error = "refused to write " + path + ": " + TooLarge(bytes.size());
        return false;
    }
    return eng::AtomicFile::Write(path, bytes, error);
}

SaveFile::ReadStatus SaveFile::ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    // Non-blocking, so that a FIFO in the file's place cannot hold the open (and the game) until a
    // writer turns up; it makes no difference to a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        error = e == ENOENT ? "no such file" : std::strerror(e);
        return e == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    std::size_t size = 0;
    error = Refusal(fd, size);
    const bool ok = error.empty() && ReadOpen(fd, size, out, error);
    ::close(fd);
    return ok ? ReadStatus::Ok : ReadStatus::Failed;
}

std::string SaveFile::DamagedCopyPath(const std::string& path, int number) {
    return number <= 1 ? path + ".corrupt" : path + ".corrupt." + std::to_string(number);
}

bool SaveFile::KeepDamaged(const std::string& path, std::string& keptAs, std::string& error) {
    for (int number = 1; number <= kMaxDamagedCopies; ++number) {
        const std::string candidate = DamagedCopyPath(path, number);
        const int err = MoveWithoutReplacing(path, candidate);
        if (err == EEXIST) continue;
        if (err != 0) {
            error = "cannot move it to " + candidate + ": " + std::strerror(err);
            return false;
        }
        keptAs = candidate;
        return true;
    }
    error = "all " + std::to_string(kMaxDamagedCopies) + " damaged copies (" + DamagedCopyPath(path, 1) + " to " +
            DamagedCopyPath(path, kMaxDamagedCopies) + ") are kept already";
    return false;
}

}  // namespace game

#include "platform/data/TextFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace hopline::platform {
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }

private:
    int _fd;
};

// Reads up to one byte past the limit, so a file that grew after it was looked at is still caught.
Result<std::string> ReadAll(int fd, const std::string& name) {
    std::string content;
    char buffer[64 * 1024];
    while (content.size() <= kMaxTextFileBytes) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) return content;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failure{fmt::format("{}: read error ({})", name, std::strerror(errno))};
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return Failure{fmt::format("{}: is larger than {} bytes", name, kMaxTextFileBytes)};
}

}  // namespace

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return Failure{fmt::format("{}: cannot open ({})", name, std::strerror(errno))};
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) return Failure{fmt::format("{}: cannot stat ({})", name, std::strerror(errno))};
    if (S_ISDIR(info.st_mode)) return Failure{fmt::format("{}: is a directory", name)};
    if (!S_ISREG(info.st_mode)) return Failure{fmt::format("{}: is not a regular file", name)};
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxTextFileBytes)
        return Failure{fmt::format("{}: is larger than {} bytes", name, kMaxTextFileBytes)};
    return ReadAll(fd.get(), name);
}

}  // namespace hopline::platform

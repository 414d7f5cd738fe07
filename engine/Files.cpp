#include "engine/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine
{
namespace
{

namespace fs = std::filesystem;

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::string ErrnoText(int error)
{
    return std::generic_category().message(error);
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

std::string FolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::atomic<unsigned> tempCounter{0};

int CurrentProcessId();

std::string TempPathFor(const std::string& path)
{
    const int pid = CurrentProcessId();
    return path + ".tmp-" + std::to_string(pid) + "-" + std::to_string(tempCounter.fetch_add(1));
}

std::atomic<std::size_t> readCeiling{std::numeric_limits<std::size_t>::max()};

// When this process began, as the file system's clock tells it: a temporary file of our own
// process id older than this was left by an earlier process that had the same id.
const fs::file_time_type processStart = fs::file_time_type::clock::now();

int CurrentProcessId()
{
#if defined(_WIN32)
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

std::string TooLarge(const std::string& path, std::size_t maxBytes)
{
    return "Cannot read " + Quoted(path) + ": it is larger than " + std::to_string(maxBytes) +
           " bytes";
}

std::optional<std::string> ReadBytes(const std::string& path, std::size_t maxBytes,
                                     std::string& error)
{
    maxBytes = std::min(maxBytes, readCeiling.load());
    std::error_code code;
    const fs::file_status status = fs::status(path, code);
    if (status.type() == fs::file_type::not_found)
    {
        error = "File not found: " + Quoted(path);
        return std::nullopt;
    }
    if (code)
    {
        error = "Cannot read " + Quoted(path) + ": " + code.message();
        return std::nullopt;
    }
    if (fs::is_directory(status))
    {
        error = "Cannot read " + Quoted(path) + ": it is a folder";
        return std::nullopt;
    }
    // A named pipe would block the read until something writes to it, and a device such as
    // /dev/zero never ends; only the bytes of a regular file are ours to read.
    if (!fs::is_regular_file(status))
    {
        error = "Cannot read " + Quoted(path) + ": it is not a regular file";
        return std::nullopt;
    }
#if defined(_WIN32)
    const std::uintmax_t size = fs::file_size(path, code);
    if (!code && size > maxBytes)
    {
        error = TooLarge(path, maxBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        const int cause = errno;
        error = "Cannot open " + Quoted(path) + ": " + ErrnoText(cause);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (content.size() > maxBytes)
        {
            error = TooLarge(path, maxBytes);
            return std::nullopt;
        }
    }
    if (in.bad())
    {
        error = "Cannot read " + Quoted(path);
        return std::nullopt;
    }
    return content;
#else
    // Opened without blocking, and checked again on the descriptor: the name may have been
    // swapped for a pipe between the look above and the open.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        const int cause = errno;
        error = "Cannot open " + Quoted(path) + ": " + ErrnoText(cause);
        return std::nullopt;
    }
    struct stat opened
    {
    };
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
    {
        close(descriptor);
        error = "Cannot read " + Quoted(path) + ": it is not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(opened.st_size) > maxBytes)
    {
        close(descriptor);
        error = TooLarge(path, maxBytes);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(opened.st_size));
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            const int cause = errno;
            close(descriptor);
            error = "Cannot read " + Quoted(path) + ": " + ErrnoText(cause);
            return std::nullopt;
        }
        if (got == 0)
        {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        // The file may grow while it is read.
        if (content.size() > maxBytes)
        {
            close(descriptor);
            error = TooLarge(path, maxBytes);
            return std::nullopt;
        }
    }
    close(descriptor);
    return content;
#endif
}

// The process id in a temporary name "<name>.tmp-<pid>-<n>", or none for any other name.
std::optional<int> TempFileProcess(const std::string& name)
{
    const std::size_t marker = name.rfind(".tmp-");
    if (marker == std::string::npos || marker == 0)
    {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(name).substr(marker + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 >= rest.size())
    {
        return std::nullopt;
    }
    int pid = 0;
    const auto [pidEnd, pidError] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (pidError != std::errc() || pidEnd != rest.data() + dash || pid <= 0)
    {
        return std::nullopt;
    }
    unsigned counter = 0;
    const auto [end, counterError] =
        std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), counter);
    if (counterError != std::errc() || end != rest.data() + rest.size())
    {
        return std::nullopt;
    }
    return pid;
}

bool IsProcessRunning(int pid)
{
#if defined(_WIN32)
    (void)pid;
    // Without a cheap check every other process counts as running, and its files stay.
    return true;
#else
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

#if defined(_WIN32)

// Without POSIX descriptors the content is still written to a temporary file and renamed over
// the target, which the file system replaces in one step; only the explicit flushes are missing.
FileStatus WriteReplacing(const std::string& path, std::string_view contents)
{
    const std::string temp = TempPathFor(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        if (!out)
        {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return FileStatus::Failure("Cannot write " + Quoted(temp));
        }
    }
    std::error_code code;
    fs::rename(temp, path, code);
    if (code)
    {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return FileStatus::Failure("Cannot replace " + Quoted(path) + ": " + code.message());
    }
    return FileStatus::Success();
}

#else

// Closes the descriptor unless released, and removes the temporary file unless committed, so
// every early return below cleans up after itself.
class TempFile
{
public:
    TempFile(std::string path, int descriptor) : _path(std::move(path)), _descriptor(descriptor) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        if (_descriptor >= 0)
        {
            close(_descriptor);
        }
        if (!_isCommitted)
        {
            unlink(_path.c_str());
        }
    }

    int Descriptor() const { return _descriptor; }
    const std::string& Path() const { return _path; }

    // Closes the descriptor, reporting the error close may carry for delayed writes.
    int Close()
    {
        const int result = close(_descriptor);
        _descriptor = -1;
        return result;
    }

    void Commit() { _isCommitted = true; }

private:
    std::string _path;
    int _descriptor;
    bool _isCommitted = false;
};

std::optional<TempFile> CreateTempFile(const std::string& path, std::string& error)
{
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        std::string temp = TempPathFor(path);
        const int descriptor = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
        {
            return std::optional<TempFile>(std::in_place, std::move(temp), descriptor);
        }
        const int cause = errno;
        if (cause != EEXIST)
        {
            error =
                "Cannot create a temporary file beside " + Quoted(path) + ": " + ErrnoText(cause);
            return std::nullopt;
        }
    }
    error = "Cannot find a free temporary name beside " + Quoted(path);
    return std::nullopt;
}

bool WriteFully(int descriptor, std::string_view contents)
{
    std::size_t written = 0;
    while (written < contents.size())
    {
        const ssize_t result =
            write(descriptor, contents.data() + written, contents.size() - written);
        if (result < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// A folder's entry for a renamed file is only durable once the folder itself is flushed. Some
// file systems cannot flush folders at all (EINVAL); there is nothing more to do on those.
FileStatus SyncFolder(const std::string& folder, const std::string& path)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
    {
        const int cause = errno;
        return FileStatus::Failure(Quoted(path) +
                                   " was replaced, but its folder could not be opened to flush "
                                   "it: " +
                                   ErrnoText(cause));
    }
    const int result = fsync(descriptor);
    const int syncError = errno;
    close(descriptor);
    if (result != 0 && syncError != EINVAL && syncError != ENOTSUP)
    {
        return FileStatus::Failure(
            Quoted(path) +
            " was replaced, but its folder could not be flushed: " + ErrnoText(syncError));
    }
    return FileStatus::Success();
}

FileStatus WriteReplacing(const std::string& path, std::string_view contents)
{
    std::string error;
    std::optional<TempFile> temp = CreateTempFile(path, error);
    if (!temp)
    {
        return FileStatus::Failure(error);
    }
    const auto failure = [&](const std::string& what)
    {
        const int cause = errno;
        return FileStatus::Failure(what + " " + Quoted(temp->Path()) + ": " + ErrnoText(cause));
    };

    // Keep the permissions of the file being replaced (a save the player made private stays so).
    struct stat existing
    {
    };
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    {
        if (fchmod(temp->Descriptor(), existing.st_mode & 07777) != 0)
        {
            return failure("Cannot set the permissions of");
        }
    }
    if (!WriteFully(temp->Descriptor(), contents))
    {
        return failure("Cannot write");
    }
    if (fsync(temp->Descriptor()) != 0)
    {
        return failure("Cannot flush");
    }
    if (temp->Close() != 0)
    {
        return failure("Cannot close");
    }
    if (rename(temp->Path().c_str(), path.c_str()) != 0)
    {
        const int cause = errno;
        return FileStatus::Failure("Cannot replace " + Quoted(path) + ": " + ErrnoText(cause));
    }
    temp->Commit();
    return SyncFolder(FolderOf(path), path);
}

#endif

} // namespace

FileText Files::ReadAllText(const std::string& path, std::size_t maxBytes)
{
    FileText result;
    std::optional<std::string> bytes = ReadBytes(path, maxBytes, result.error);
    if (bytes)
    {
        if (std::string_view(*bytes).starts_with(UTF8_BOM))
        {
            bytes->erase(0, UTF8_BOM.size());
        }
        result.text = std::move(bytes);
    }
    return result;
}

Files::ScopedReadLimit::ScopedReadLimit(std::size_t maxBytes) : _previous(readCeiling.load())
{
    readCeiling = maxBytes;
}

Files::ScopedReadLimit::~ScopedReadLimit()
{
    readCeiling = _previous;
}

int Files::RemoveStaleTempFiles(const std::string& folder)
{
    std::error_code code;
    fs::directory_iterator entries(folder, code);
    if (code)
    {
        return 0;
    }
    const int self = CurrentProcessId();
    int removed = 0;
    for (const fs::directory_entry& entry : entries)
    {
        std::error_code entryCode;
        if (!entry.is_regular_file(entryCode) || entry.is_symlink(entryCode))
        {
            continue;
        }
        const std::optional<int> pid = TempFileProcess(entry.path().filename().string());
        if (!pid)
        {
            continue;
        }
        bool isStale = false;
        if (*pid == self)
        {
            const fs::file_time_type written = entry.last_write_time(entryCode);
            isStale = !entryCode && written < processStart;
        }
        else
        {
            isStale = !IsProcessRunning(*pid);
        }
        if (isStale && fs::remove(entry.path(), entryCode) && !entryCode)
        {
            ++removed;
        }
    }
    return removed;
}

bool Files::Exists(const std::string& path)
{
    std::error_code code;
    return fs::exists(path, code);
}

FileStatus Files::Delete(const std::string& path)
{
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    if (!fs::exists(status))
    {
        return FileStatus::Success();
    }
    if (fs::is_directory(status))
    {
        return FileStatus::Failure("Cannot delete " + Quoted(path) + ": it is a folder");
    }
    fs::remove(path, code);
    if (code)
    {
        return FileStatus::Failure("Cannot delete " + Quoted(path) + ": " + code.message());
    }
    return FileStatus::Success();
}

FileStatus Files::Move(const std::string& from, const std::string& to)
{
    std::error_code code;
    if (fs::exists(fs::symlink_status(to, code)))
    {
        return FileStatus::Failure("Cannot move " + Quoted(from) + " to " + Quoted(to) +
                                   ": the destination exists");
    }
    fs::rename(from, to, code);
    if (code)
    {
        return FileStatus::Failure("Cannot move " + Quoted(from) + " to " + Quoted(to) + ": " +
                                   code.message());
    }
    return FileStatus::Success();
}

std::string Files::Combine(std::string_view folder, std::string_view name)
{
    if (folder.empty())
    {
        return std::string(name);
    }
    if (name.empty())
    {
        return std::string(folder);
    }
    std::string joined(folder);
    if (joined.back() != '/')
    {
        joined.push_back('/');
    }
    joined.append(name.starts_with('/') ? name.substr(1) : name);
    return joined;
}

FileStatus Files::CreateDirectories(const std::string& path)
{
    std::error_code code;
    fs::create_directories(path, code);
    if (code)
    {
        return FileStatus::Failure("Cannot create the folder " + Quoted(path) + ": " +
                                   code.message());
    }
    return FileStatus::Success();
}

FileStatus Files::CheckWritable(const std::string& folder)
{
    const std::string probe = Combine(folder, ".write-check");
    const FileStatus written = WriteAllTextAtomic(probe, "");
    if (!written)
    {
        return written;
    }
    return Delete(probe);
}

FileStatus Files::WriteAllTextAtomic(const std::string& path, std::string_view contents)
{
    if (path.empty())
    {
        return FileStatus::Failure("Cannot write a file with an empty name");
    }
    const FileStatus folder = CreateDirectories(FolderOf(path));
    if (!folder)
    {
        return folder;
    }
    return WriteReplacing(path, contents);
}

FileStatus Files::CopyAtomic(const std::string& source, const std::string& destination)
{
    std::string error;
    const std::optional<std::string> bytes = ReadBytes(source, DEFAULT_MAX_READ_BYTES, error);
    if (!bytes)
    {
        return FileStatus::Failure("Cannot copy to " + Quoted(destination) + ": " + error);
    }
    return WriteAllTextAtomic(destination, *bytes);
}

} // namespace engine

#include "engine/Files.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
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

std::string TempPathFor(const std::string& path)
{
#if defined(_WIN32)
    const int pid = _getpid();
#else
    const int pid = static_cast<int>(getpid());
#endif
    return path + ".tmp-" + std::to_string(pid) + "-" + std::to_string(tempCounter.fetch_add(1));
}

std::optional<std::string> ReadBytes(const std::string& path, std::string& error)
{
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
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        const int cause = errno;
        error = "Cannot open " + Quoted(path) + ": " + ErrnoText(cause);
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
    {
        const int cause = errno;
        error = "Cannot read " + Quoted(path) + ": " + ErrnoText(cause);
        return std::nullopt;
    }
    return std::move(content).str();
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

FileText Files::ReadAllText(const std::string& path)
{
    FileText result;
    std::optional<std::string> bytes = ReadBytes(path, result.error);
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
    const std::optional<std::string> bytes = ReadBytes(source, error);
    if (!bytes)
    {
        return FileStatus::Failure("Cannot copy to " + Quoted(destination) + ": " + error);
    }
    return WriteAllTextAtomic(destination, *bytes);
}

} // namespace engine

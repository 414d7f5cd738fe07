#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// The outcome of a file operation that gives back no data: success, or failure with a text
// that names the file and the cause.
struct FileStatus
{
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static FileStatus Success() { return {}; }
    static FileStatus Failure(std::string error) { return {false, std::move(error)}; }
};

// The outcome of reading a text file: the text, or the reason it could not be read.
struct FileText
{
    std::optional<std::string> text;
    std::string error;

    explicit operator bool() const { return text.has_value(); }
};

// Plain file operations on UTF-8 paths. None of them throws for a file-system problem; each
// reports it in its result, so a failed save never unwinds through the frame loop. Safe to call
// from any thread (the operating system serialises what it must).
class Files
{
public:
    // What a read takes at most unless its caller names a smaller cap.
    static constexpr std::size_t DEFAULT_MAX_READ_BYTES = std::size_t{64} << 20;

    // The whole file as UTF-8 text, without a leading byte-order mark. Only a regular file (or a
    // link to one) is read: a missing file, a folder, a named pipe, a device or an unreadable
    // file is an error, and so is a file of more than maxBytes bytes, which is refused without
    // being read whole.
    static FileText ReadAllText(const std::string& path,
                                std::size_t maxBytes = DEFAULT_MAX_READ_BYTES);

    // Holds every read to at most the given number of bytes while it lives, whatever cap the
    // caller names, so that a test can show the refusal of an oversized file with a small one.
    class ScopedReadLimit
    {
    public:
        explicit ScopedReadLimit(std::size_t maxBytes);
        ScopedReadLimit(const ScopedReadLimit&) = delete;
        ScopedReadLimit& operator=(const ScopedReadLimit&) = delete;
        ~ScopedReadLimit();

    private:
        std::size_t _previous;
    };

    // Removes the temporary files that writes into this folder left behind when their process
    // was killed ("<name>.tmp-<process>-<n>"): those of processes that no longer run, and this
    // process's own from before it started (a process id used again). A temporary file of a
    // writer that still runs is left alone. Answers how many were removed; a missing folder has
    // none.
    static int RemoveStaleTempFiles(const std::string& folder);

    static bool Exists(const std::string& path);

    // Removes a file; a file that is already missing is fine. A folder is refused.
    static FileStatus Delete(const std::string& path);

    // Renames a file, refusing to replace one that already exists at the destination.
    static FileStatus Move(const std::string& from, const std::string& to);

    // Joins a folder and a relative name with one "/" between them.
    static std::string Combine(std::string_view folder, std::string_view name);

    // Creates the folder and any missing parents; an existing folder is fine.
    static FileStatus CreateDirectories(const std::string& path);

    // Whether files can be written in the folder (made first when missing): a small file is
    // written there atomically and removed again.
    static FileStatus CheckWritable(const std::string& folder);

    // Replaces the file's content so that a crash or power cut at any moment leaves either the
    // old content or the new, never a mixture: the text goes to a temporary file in the same
    // folder, which is flushed to the disk and renamed over the target, and then the folder
    // itself is flushed. Missing folders are created first, and an existing file's permissions
    // are kept. On a failure before the rename the old file is untouched and the temporary file
    // is removed. A failure to flush the folder after the rename is reported as well, although
    // the new content is then in place. The text is written exactly as given.
    static FileStatus WriteAllTextAtomic(const std::string& path, std::string_view contents);

    // Copies a file's bytes to the destination with the same guarantees as WriteAllTextAtomic;
    // a missing source is an error and leaves the destination alone.
    static FileStatus CopyAtomic(const std::string& source, const std::string& destination);
};

} // namespace engine

/*
 * Exercises Files on the real file system: capped reads, atomic writes and copies, deletes, moves,
 * path joining and the removal of left-over temporary files. Tests that touch the disk work in a
 * TempFolder of their own, fill it with WriteFile and inspect it with ReadFile and FolderNames.
 * Comparing the complete folder listing is how they notice a temporary file left behind. Results
 * convert to true on success, and failed reads and writes carry an error text as well.
 */
#include "engine/Files.h"

#include "tests/engine/PlatformTestHelpers.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using engine::Files;
using enginetest::FolderNames;
using enginetest::ReadFile;
using enginetest::TempFolder;
using enginetest::WriteFile;

TEST(FilesTest, ReadsWholeTextWithoutAByteOrderMark)
{
    TempFolder folder;
    const std::string text = "first line\nzweite Zeile: \xC3\xBC\n\xE4\xB8\xAD\xE6\x96\x87";
    WriteFile(folder / "plain.txt", text);
    // EF BB BF is the UTF-8 byte order mark. Both files must give the same text, so the mark is
    // dropped and the other multi-byte characters stay byte for byte.
    WriteFile(folder / "bom.txt", "\xEF\xBB\xBF" + text);
    for (const char* name : {"plain.txt", "bom.txt"})
    {
        SCOPED_TRACE(name);
        const engine::FileText read = Files::ReadAllText(folder / name);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(*read.text, text);
    }
}

TEST(FilesTest, ReadingSomethingThatIsNotAReadableFileIsAnErrorNamingIt)
{
    TempFolder folder;
    fs::create_directories(folder.Path() / "a-folder");
    // Without a writer a pipe would block the read for ever, and /dev/zero never ends.
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.Path() / "zero.json");
    // Four different obstacles: nothing there, a folder, a pipe, and a link to a device. For the
    // last one the target of the link has to be judged, not the link.
    for (const std::string& path :
         {folder / "missing.json", folder / "a-folder", folder / "pipe.json", folder / "zero.json"})
    {
        SCOPED_TRACE(path);
        const engine::FileText read = Files::ReadAllText(path);
        EXPECT_FALSE(read);
        EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
    }
}

TEST(FilesTest, AFileLargerThanTheCapIsRefusedAndATestCanLowerEveryCap)
{
    TempFolder folder;
    WriteFile(folder / "ten.txt", "0123456789");
    // The cap is inclusive: ten bytes pass a limit of 10 and fail a limit of 9.
    EXPECT_TRUE(Files::ReadAllText(folder / "ten.txt", 10));
    const engine::FileText over = Files::ReadAllText(folder / "ten.txt", 9);
    EXPECT_FALSE(over);
    EXPECT_NE(over.error.find(folder / "ten.txt"), std::string::npos) << over.error;
    EXPECT_NE(over.error.find("larger than 9 bytes"), std::string::npos) << over.error;
    {
        // While this object lives, its limit applies to reads that name none and to copies as
        // well; leaving the block restores the old cap.
        const Files::ScopedReadLimit limit(4);
        EXPECT_FALSE(Files::ReadAllText(folder / "ten.txt"));
        EXPECT_FALSE(Files::CopyAtomic(folder / "ten.txt", folder / "copy.txt"));
    }
    EXPECT_TRUE(Files::ReadAllText(folder / "ten.txt")) << "the cap is back once the limit goes";
}

// Killed writers leave "<name>.tmp-<pid>-<n>"; only those no running writer can still rename
// are removed.
TEST(FilesTest, TemporaryFilesOfWritersThatNoLongerRunAreRemoved)
{
    TempFolder folder;
    // A child that exits at once supplies a process id that belonged to a real process and is now
    // free.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Leaves without running the exit handlers and buffer flushes inherited from the test
        // process.
        _exit(0);
    }
    // Reaps the child; until then it would linger as a zombie and its id would still count as in
    // use.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string self = std::to_string(getpid());
    const std::vector<std::string> stale = {"save0.json.tmp-" + dead + "-0",
                                            "runs.json.tmp-" + dead + "-17",
                                            "save0.json.tmp-" + self + "-3"};
    // Each name misses one condition for removal: no suffix at all, process 1 still running, our
    // own id on a fresh file, no counter after the id, a counter that is not a number, and no file
    // name before the suffix.
    const std::vector<std::string> kept = {"save0.json",
                                           "save0.json.tmp-1-0",
                                           "save0.json.tmp-" + self + "-4",
                                           "notes.tmp-" + dead,
                                           "save0.json.tmp-" + dead + "-x",
                                           ".tmp-" + dead + "-1"};
    for (const std::string& name : stale)
    {
        WriteFile(folder / name, "half");
    }
    for (const std::string& name : kept)
    {
        WriteFile(folder / name, "keep");
    }
    // Our own process id on a file older than this process: an earlier run that had the id.
    fs::last_write_time(folder.Path() / stale[2],
                        fs::file_time_type::clock::now() - std::chrono::hours(1));

    EXPECT_EQ(Files::RemoveStaleTempFiles(folder.Path().string()), 3);
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>(kept.begin(), kept.end()));
    // A folder that does not exist counts as nothing to clean.
    EXPECT_EQ(Files::RemoveStaleTempFiles((folder / "missing").c_str()), 0);
}

TEST(FilesTest, DeleteRemovesFilesAcceptsMissingOnesAndRefusesFolders)
{
    TempFolder folder;
    WriteFile(folder / "save.json", "{}");
    fs::create_directories(folder.Path() / "keep");

    EXPECT_TRUE(Files::Delete(folder / "save.json"));
    EXPECT_FALSE(Files::Exists(folder / "save.json"));
    // Deleting a file that is already gone is a success, so callers need not check first.
    EXPECT_TRUE(Files::Delete(folder / "save.json"));
    // The folder is empty, so a call that removes files and empty folders alike would succeed
    // here; Delete must refuse.
    EXPECT_FALSE(Files::Delete(folder / "keep"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "keep"));
}

TEST(FilesTest, MoveNeverReplacesAnExistingFile)
{
    TempFolder folder;
    WriteFile(folder / "a", "A");
    WriteFile(folder / "b", "B");
    // A plain POSIX rename would silently replace b, so Move has to rule that out itself.
    EXPECT_FALSE(Files::Move(folder / "a", folder / "b"));
    EXPECT_EQ(ReadFile(folder / "b"), "B");
    EXPECT_TRUE(Files::Move(folder / "a", folder / "c"));
    EXPECT_EQ(ReadFile(folder / "c"), "A");
    EXPECT_FALSE(Files::Exists(folder / "a"));
}

TEST(FilesTest, CombineJoinsWithOneSlash)
{
    struct Case
    {
        const char* folder;
        const char* name;
        const char* expected;
    };
    // A slash at the end of the folder or the start of the name is not doubled, and a leading
    // slash does not turn the name into an absolute path. When one side is empty no slash is
    // added.
    for (const Case c : {Case{"data", "save0.json", "data/save0.json"},
                         Case{"data/", "save0.json", "data/save0.json"},
                         Case{"data", "/save0.json", "data/save0.json"},
                         Case{"/home/p/.local/share/ninecell", "runs.json",
                              "/home/p/.local/share/ninecell/runs.json"},
                         Case{"", "save0.json", "save0.json"}, Case{"data", "", "data"}})
    {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(Files::Combine(c.folder, c.name), c.expected);
    }
}

TEST(FilesTest, AtomicWriteCreatesFoldersAndWritesExactlyTheText)
{
    TempFolder folder;
    // Neither new nor nested exists yet; the write has to create both.
    const std::string path = folder / "new/nested/save0.json";
    const engine::FileStatus status = Files::WriteAllTextAtomic(path, "{\"a\":1}");
    ASSERT_TRUE(status) << status.error;
    EXPECT_EQ(ReadFile(path), "{\"a\":1}");
    EXPECT_EQ(FolderNames(folder.Path() / "new/nested"), std::set<std::string>{"save0.json"});
}

TEST(FilesTest, AtomicWriteReplacesTheOldTextAndKeepsItsPermissions)
{
    TempFolder folder;
    const std::string path = folder / "save0.json";
    // The old text is far longer than the new one, so bytes left over from it would show up in the
    // comparison.
    WriteFile(path, std::string(10000, 'o'));
    // Owner-only access differs from what a newly created file usually gets, so a replacement that
    // did not take over the old permissions would be noticed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(Files::WriteAllTextAtomic(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"save0.json"});
}

// Each case makes the write impossible in its own way; the write must say so, leave whatever
// was there alone and leave no temporary file behind.
TEST(FilesTest, AFailedAtomicWriteReportsFailureAndLeavesEverythingAsItWas)
{
    struct Case
    {
        const char* name;
        // Prepares the folder and returns the path to write to.
        std::function<std::string(const TempFolder&)> arrange;
        bool needsPermissionChecks;
    };
    const Case cases[] = {
        {"FolderIsAFile",
         [](const TempFolder& f)
         {
             // A regular file stands where the parent folder should be, so that folder can be
             // neither used nor created.
             WriteFile(f / "blocker", "not a folder");
             return f / "blocker/save0.json";
         },
         false},
        {"TargetIsAFolder",
         [](const TempFolder& f)
         {
             // The target is itself a folder with something in it, which a rename of a file cannot
             // replace.
             WriteFile(f / "save0.json/inside", "old");
             return f / "save0.json";
         },
         false},
        {"FolderIsReadOnly",
         [](const TempFolder& f)
         {
             WriteFile(f / "locked/save0.json", "old");
             // Without write permission the folder can be listed and its files opened, but no new
             // entry can be made in it.
             fs::permissions(f.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return f / "locked/save0.json";
         },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.needsPermissionChecks && geteuid() == 0)
        {
            // The superuser writes into read-only folders; the other cases still run.
            continue;
        }
        TempFolder folder;
        const std::string path = c.arrange(folder);
        const std::string parent = fs::path(path).parent_path().string();
        // In the first case the parent is a file, so there is no listing to take; the old text
        // likewise exists only where the target is a regular file.
        const std::set<std::string> before =
            fs::is_directory(parent) ? FolderNames(parent) : std::set<std::string>{};
        const std::optional<std::string> oldText =
            fs::is_regular_file(path) ? ReadFile(path) : std::nullopt;

        const engine::FileStatus status = Files::WriteAllTextAtomic(path, "new text");

        EXPECT_FALSE(status);
        EXPECT_NE(status.error, "");
        if (fs::is_directory(parent))
        {
            EXPECT_EQ(FolderNames(parent), before);
        }
        if (oldText)
        {
            EXPECT_EQ(ReadFile(path), oldText);
        }
    }
}

// A reader racing the writer sees the old text or the new one, whole, every time.
TEST(FilesTest, AReaderNeverSeesAPartlyWrittenFile)
{
    TempFolder folder;
    const std::string path = folder / "current_run.json";
    // The two texts differ in both letter and length, so a cut or mixed read equals neither of
    // them.
    const std::string first(64 * 1024, 'a');
    const std::string second(96 * 1024, 'b');
    ASSERT_TRUE(Files::WriteAllTextAtomic(path, first));

    std::atomic<bool> isWriting{true};
    std::atomic<int> tornReads{0};
    std::atomic<int> reads{0};
    std::thread reader(
        [&]
        {
            while (isWriting.load())
            {
                const engine::FileText read = Files::ReadAllText(path);
                // A failed read counts as torn too: the path must not be missing for a moment
                // between the old file and the new.
                if (!read || (*read.text != first && *read.text != second))
                {
                    ++tornReads;
                }
                ++reads;
            }
        });
    for (int i = 0; i < 200; ++i)
    {
        // Starts with the second text, since the first is already in place, so each write changes
        // the content.
        ASSERT_TRUE(Files::WriteAllTextAtomic(path, i % 2 == 0 ? second : first));
    }
    isWriting.store(false);
    reader.join();

    // Guards against an empty success, where the reader never got a turn and so saw nothing torn.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(tornReads.load(), 0);
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"current_run.json"});
}

TEST(FilesTest, CopyAtomicCopiesBytesAndAMissingSourceLeavesTheDestinationAlone)
{
    TempFolder folder;
    // The length is given because a constructor from a plain literal would stop at the first nul,
    // after 6 of the 17 bytes.
    const std::string bytes("binary\0with\0nuls\n", 17);
    WriteFile(folder / "save0.json", bytes);
    WriteFile(folder / "backup/save0.json", "older backup");

    ASSERT_TRUE(Files::CopyAtomic(folder / "save0.json", folder / "backup/save0.json"));
    EXPECT_EQ(ReadFile(folder / "backup/save0.json"), bytes);

    // The failed copy must leave the previous backup complete, neither emptied nor removed.
    EXPECT_FALSE(Files::CopyAtomic(folder / "missing.json", folder / "backup/save0.json"));
    EXPECT_EQ(ReadFile(folder / "backup/save0.json"), bytes);
    EXPECT_EQ(FolderNames(folder.Path() / "backup"), std::set<std::string>{"save0.json"});
}

} // namespace

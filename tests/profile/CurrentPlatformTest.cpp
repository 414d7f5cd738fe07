/*
 * Checks how files are written, backed up, read, deleted and moved aside, and how the platform
 * client is started or replaced. WriteFile hands back a future, and a test waits on it with get()
 * or calls Flush before it looks at the disk. The fixture supplies a scratch folder, a log and a
 * script that can make the client fail or stall. Afterwards a test compares the result, the files
 * on disk and the log lines.
 */
#include "profile/CurrentPlatform.h"

#include "profile/PlatformClient.h"
#include "tests/profile/ProfileTestSupport.h"

#include <future>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace
{

using game::CurrentPlatform;
using game::FileWriteResult;
using game::testing::FileNamesIn;
using game::testing::ProfileFixture;
using game::testing::ReadWholeFile;
using game::testing::WriteWholeFile;

class CurrentPlatformTest : public ProfileFixture
{
};

TEST_F(CurrentPlatformTest, TheLaterOfTwoQuickWritesIsTheTextThatStays)
{
    CurrentPlatform::WriteFile("save0.json", "first");
    CurrentPlatform::WriteFile("save0.json", "second");
    // The two futures were dropped, so Flush is what guarantees that both writes have landed
    // before the disk is read. The expected text ends in a newline that the caller did not pass:
    // the write adds it.
    CurrentPlatform::Flush();
    EXPECT_EQ(ReadWholeFile(PathOf("save0.json")), "second\n");
    EXPECT_EQ(ReadWholeFile(BackupOf("save0.json")), "second\n");
    // Nothing but the file itself is left in the folder: no temporary files.
    EXPECT_EQ(FileNamesIn(_folder.Path()), (std::vector<std::string>{"save0.json"}));
}

TEST_F(CurrentPlatformTest, TheBackupIsASeparateFileThatOutlivesTheOriginal)
{
    ASSERT_TRUE(CurrentPlatform::WriteFile("current_run.json", "{\"run\":1}").get());
    // Removed without going through CurrentPlatform, because DeleteFile would take the backup
    // along with the original.
    std::filesystem::remove(PathOf("current_run.json"));
    const engine::FileText backup = CurrentPlatform::ReadBackupFile("current_run.json");
    ASSERT_TRUE(backup);
    EXPECT_EQ(*backup.text, "{\"run\":1}\n");
    EXPECT_THROW(CurrentPlatform::ReadFile("current_run.json"), game::PlatformFileError);
}

// The backup stands for the file as it is on disk: a text the file refused would come back from
// it later as if it had been saved.
TEST_F(CurrentPlatformTest, AClientFailureIsReportedAndTheBackupLeftAsItWas)
{
    ASSERT_TRUE(CurrentPlatform::WriteFile("save0.json", "saved").get());
    _script->failWrites = true;
    // Two outcomes travel in one result: the result itself tests as the main write, its backup
    // member as the copy. After a failed main write both are false, and the earlier "saved" makes
    // an overwritten backup visible.
    const FileWriteResult result = CurrentPlatform::WriteFile("save0.json", "text").get();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.backup);
    EXPECT_EQ(ReadWholeFile(BackupOf("save0.json")), "saved\n");
    EXPECT_TRUE(
        _log->Contains(engine::LogLevel::Error, "Failed to write to client preferred data"));
}

TEST_F(CurrentPlatformTest, ABackupFailureIsReportedBesideASuccessfulWrite)
{
    // A file where the backup folder belongs makes the backup write fail.
    WriteWholeFile(PathOf("backup"), "in the way");
    const FileWriteResult result = CurrentPlatform::WriteFile("save0.json", "text").get();
    // A lost backup does not turn the save into a failure; a caller who cares has to look at the
    // backup member as well.
    EXPECT_TRUE(result);
    EXPECT_FALSE(result.backup);
    EXPECT_EQ(ReadWholeFile(PathOf("save0.json")), "text\n");
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "Failed to write data backup"));
}

TEST_F(CurrentPlatformTest, ReadsAndDeletionsComeAfterTheWritesAskedBeforeThem)
{
    // The writer is held up until the main thread has asked for everything; whatever comes
    // first in real time, each operation must see the writes asked before it.
    std::promise<void> release;
    // Shared, because the hook keeps its own copy and waits on it again for the second write; once
    // the value is set, later waits return at once.
    std::shared_future<void> released = release.get_future().share();
    _script->duringWrite = [released](const std::string&) { released.wait(); };
    CurrentPlatform::WriteFile("save0.json", "kept");
    CurrentPlatform::WriteFile("current_run.json", "doomed");
    // Another thread has to let go of the writer, since the main thread goes straight on into
    // ReadFile, which waits for the first write.
    std::thread releaser([&] { release.set_value(); });

    EXPECT_EQ(CurrentPlatform::ReadFile("save0.json"), "kept\n");
    // A deletion that overtook the queued write would find nothing, and the write would then bring
    // the file back.
    EXPECT_TRUE(CurrentPlatform::DeleteFile("current_run.json"));
    CurrentPlatform::Flush();
    releaser.join();
    EXPECT_FALSE(CurrentPlatform::FileExists("current_run.json"));
    EXPECT_FALSE(ReadWholeFile(BackupOf("current_run.json")));
}

TEST_F(CurrentPlatformTest, NamesThatLeaveTheDataFolderAreRefused)
{
    // The last name is given its length, 10, since a plain literal would end at the zero byte and
    // leave the ordinary name "nul". The backslash is refused as well, although it separates
    // folders only on Windows.
    const std::vector<std::string> names = {"../escape.json",
                                            "sub/save0.json",
                                            "..",
                                            ".",
                                            "",
                                            "\\windows.json",
                                            std::string("nul\0l.json", 10)};
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const FileWriteResult result = CurrentPlatform::WriteFile(name, "text").get();
        EXPECT_FALSE(result);
        EXPECT_FALSE(CurrentPlatform::FileExists(name));
        EXPECT_THROW(CurrentPlatform::ReadFile(name), game::PlatformFileError);
        EXPECT_FALSE(CurrentPlatform::DeleteFile(name));
    }
    CurrentPlatform::Flush();
    EXPECT_FALSE(std::filesystem::exists(_folder.Path().parent_path() / "escape.json"));
    EXPECT_TRUE(FileNamesIn(_folder.Path()).empty());
}

TEST_F(CurrentPlatformTest, AClientThatCannotStartIsReplacedByTheStandardOne)
{
    _script->failInit = true;
    Restart();
    CurrentPlatform::Init();
    EXPECT_TRUE(CurrentPlatform::IsUsingFallbackClient());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "the scripted client cannot start"));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Falling back to default client"));
    EXPECT_EQ(CurrentPlatform::PreferredClient()->FallbackErrorMessage(),
              "the scripted client failed");

    // The standard client now writes, and the scripted one hears nothing.
    EXPECT_TRUE(CurrentPlatform::WriteFile("save0.json", "text").get());
    EXPECT_EQ(_script->WritesOf("save0.json"), 0);
    EXPECT_EQ(ReadWholeFile(PathOf("save0.json")), "text\n");
}

TEST_F(CurrentPlatformTest, AClientThatStartsIsKept)
{
    CurrentPlatform::Init();
    EXPECT_FALSE(CurrentPlatform::IsUsingFallbackClient());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Info, "Dummy client - init"));
}

TEST_F(CurrentPlatformTest, AUserNameTheClientCannotTellBecomesUnknown)
{
    EXPECT_EQ(CurrentPlatform::GetUsername(), "DefaultUserName");
    // The switch is flipped after a successful call, so this also shows that the earlier name is
    // not remembered: the second call asks the client again.
    _script->failUserName = true;
    EXPECT_EQ(CurrentPlatform::GetUsername(), "#Unknown user");
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning,
                               "Couldn't get username; falling back to default"));
}

TEST_F(CurrentPlatformTest, MovingAsideNeverReplacesAnEarlierCopy)
{
    WriteWholeFile(PathOf("save0.json"), "one");
    const CurrentPlatform::MovedAside first = CurrentPlatform::MoveAside("save0.json");
    WriteWholeFile(PathOf("save0.json"), "two");
    // Nothing waits between the two moves, so a name drawn from a coarse clock alone could repeat;
    // the second copy must still get its own.
    const CurrentPlatform::MovedAside second = CurrentPlatform::MoveAside("save0.json");
    ASSERT_TRUE(first.status);
    ASSERT_TRUE(second.status);
    EXPECT_NE(first.asideName, second.asideName);
    EXPECT_TRUE(first.asideName.starts_with("save0.json.unreadable-"));
    EXPECT_EQ(ReadWholeFile(PathOf(first.asideName)), "one");
    EXPECT_EQ(ReadWholeFile(PathOf(second.asideName)), "two");
    EXPECT_FALSE(CurrentPlatform::FileExists("save0.json"));
}

TEST_F(CurrentPlatformTest, WritesFromManyThreadsEndWithTheLastPerformed)
{
    constexpr int THREADS = 6;
    constexpr int WRITES = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
    {
        threads.emplace_back(
            [t]
            {
                const std::string own = "thread" + std::to_string(t) + ".json";
                for (int i = 0; i < WRITES; ++i)
                {
                    CurrentPlatform::WriteFile(own, std::to_string(i));
                    CurrentPlatform::WriteFile("shared.json", own + " " + std::to_string(i));
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    // Joining ends the asking, not the writing: the 6 * 40 * 2 = 480 futures were dropped, and
    // Flush waits for the writes behind them.
    CurrentPlatform::Flush();
    for (int t = 0; t < THREADS; ++t)
    {
        const std::string own = "thread" + std::to_string(t) + ".json";
        EXPECT_EQ(ReadWholeFile(PathOf(own)), std::to_string(WRITES - 1) + "\n") << own;
    }
    // The shared file holds some thread's final text, and its backup the same.
    const std::optional<std::string> shared = ReadWholeFile(PathOf("shared.json"));
    ASSERT_TRUE(shared);
    // One thread's writes keep their order, so the last write performed on the shared file must be
    // number 39 of whichever thread it came from, as in "thread3.json 39".
    EXPECT_NE(shared->find(" " + std::to_string(WRITES - 1) + "\n"), std::string::npos) << *shared;
    EXPECT_EQ(ReadWholeFile(BackupOf("shared.json")), shared);
}

} // namespace

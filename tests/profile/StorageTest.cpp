/*
 * Plays starts of the game against a real data folder and compares what Storage then holds in
 * memory with what lies on disk and in the log. A test puts files in place, calls Load, which
 * picks the profile file, its backup or a new profile, and then looks at Saves, LoadMessage and
 * the folder. Where files or write counts are checked after a write, Flush comes first. Storage
 * and CurrentPlatform are shared by the whole process, so tests with several cases call StartOver
 * between them.
 */
#include "profile/Storage.h"

#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTestSupport.h"
#include "text/strings/Errors.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using game::CurrentPlatform;
using game::PlatformSettings;
using game::SaveData;
using game::Storage;
using game::testing::FileNamesIn;
using game::testing::ProfileFixture;
using game::testing::ReadWholeFile;
using game::testing::WriteWholeFile;

class StorageTest : public ProfileFixture
{
protected:
    // A profile as the game would have written it, with a name to recognise it by.
    std::string ProfileText(const std::string& playerName)
    {
        // PreSave runs before AsJson, so whatever it changes in the profile is in the text as
        // well.
        std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
        save->PlayerName = playerName;
        save->PreSave();
        return save->AsJson() + "\n";
    }

    // The names in the data folder that start with the prefix.
    std::vector<std::string> NamesStartingWith(const std::string& prefix,
                                               const std::filesystem::path& folder)
    {
        // Holds bare file names, not paths: a caller joins them to the folder again before
        // reading. It stays empty when nothing matches.
        std::vector<std::string> found;
        for (const std::string& name : FileNamesIn(folder))
        {
            if (name.starts_with(prefix))
            {
                found.push_back(name);
            }
        }
        return found;
    }
};

TEST_F(StorageTest, AFirstStartCreatesAndSavesANewProfile)
{
    // Loading the profiles ends with the run in progress.
    WriteWholeFile(PathOf("current_run.json"), R"({"_metaState": {"Seed": 5}})");
    // There is no save0.json and no backup of one here, which is what makes this a first start.
    Storage::Instance().Load();
    CurrentPlatform::Flush();

    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    // A new profile on a first start is the normal case, so the player is told nothing.
    EXPECT_FALSE(Storage::Instance().LoadMessage());
    ASSERT_NE(game::CurrentRun::Meta(), nullptr);
    EXPECT_EQ(game::CurrentRun::Meta()->Seed, 5);
    const std::unique_ptr<SaveData> written =
        SaveData::FromJson(*ReadWholeFile(PathOf("save0.json")));
    ASSERT_TRUE(written);
    // The GUID ties the file to the profile in memory: a second profile made just for writing
    // would carry another one.
    EXPECT_EQ(written->PlayerGuid, Storage::Instance().Saves[0]->PlayerGuid);
    // Both sides are optional texts. The file was read and parsed above, so they can't be equal
    // merely by both being absent.
    EXPECT_EQ(ReadWholeFile(BackupOf("save0.json")), ReadWholeFile(PathOf("save0.json")));
}

TEST_F(StorageTest, AReadableProfileIsLoadedAsItIs)
{
    WriteWholeFile(PathOf("save0.json"), ProfileText("Ann"));
    Storage::Instance().Load();
    CurrentPlatform::Flush();

    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    EXPECT_EQ(Storage::Instance().Saves[0]->PlayerName, "Ann");
    EXPECT_FALSE(Storage::Instance().LoadMessage());
    // Loading alone must not rewrite a profile that is fine as it is. The count would show a
    // rewrite even if the text came out the same.
    EXPECT_EQ(_script->WritesOf("save0.json"), 0);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Info, "Successfully loaded data in slot 0"));
}

TEST_F(StorageTest, ASecondStartInTheSameProcessHoldsOnlyTheProfileOnDisk)
{
    // A first start that made a new profile, then the player's own profile arrives on disk
    // (another device, a restored copy) before the game starts again without quitting.
    Storage::Instance().Load();
    CurrentPlatform::Flush();
    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    WriteWholeFile(PathOf("save0.json"), ProfileText("Ann"));
    // Restart keeps the folder, since the profile just written there has to be found by the next
    // Load.
    Restart();

    Storage::Instance().Load();
    CurrentPlatform::Flush();
    // Load has to replace the list of the first start. If it appended, there would be two profiles
    // here and the new one would still be in front.
    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    EXPECT_EQ(Storage::Instance().Saves.front()->PlayerName, "Ann");
}

// One damaged text and the name that a failing case is reported under. The contents are a
// string_view because one of them holds a zero byte.
struct Unreadable
{
    const char* name;
    std::string_view contents;
};

// The texts fail at different depths: some are not JSON at all, some are JSON but not an object,
// and some are objects with a member that can't be taken. The "not text" entry gives its length of
// 4, because a plain literal would end at its leading zero byte and repeat the "empty" case. 1e12
// is far above 2147483647, the largest 32-bit int.
const Unreadable UNREADABLE[] = {
    {"truncated", "{\n    \"MusicVolume\": 0.5,\n    \"Sound"},
    {"null", "null\n"},
    {"empty", ""},
    {"not an object", "[1, 2]\n"},
    {"a member of the wrong kind", "{\"VazivXp\": \"lots\"}\n"},
    {"a number out of range", "{\"VazivXp\": 1e12}\n"},
    {"not text", std::string_view("\x00\x01\xff\xfe", 4)},
    {"a hostile class tag", "{\"$type\": \"Shell+CommandRunner\"}\n"},
};

TEST_F(StorageTest, AnUnreadableProfileIsKeptAsideAndItsBackupRestored)
{
    for (const Unreadable& bad : UNREADABLE)
    {
        SCOPED_TRACE(bad.name);
        // Each case needs an empty folder: the file set aside by the case before would make the
        // count below 2 instead of 1.
        StartOver();

        WriteWholeFile(PathOf("save0.json"), std::string(bad.contents));
        WriteWholeFile(BackupOf("save0.json"), ProfileText("Backed up"));
        Storage::Instance().Load();
        CurrentPlatform::Flush();

        ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
        EXPECT_EQ(Storage::Instance().Saves[0]->PlayerName, "Backed up");
        // Fatal, because the next line dereferences the message.
        ASSERT_TRUE(Storage::Instance().LoadMessage());
        EXPECT_NE(Storage::Instance().LoadMessage()->find("restored from its backup"),
                  std::string::npos);

        const std::vector<std::string> aside =
            NamesStartingWith("save0.json.unreadable-", _folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        // The damaged file is kept byte for byte, zero bytes included, not as some repaired form
        // of it.
        EXPECT_EQ(ReadWholeFile(PathOf(aside[0])), std::string(bad.contents));
        // The restored profile is the one in the file again.
        const std::unique_ptr<SaveData> written =
            SaveData::FromJson(*ReadWholeFile(PathOf("save0.json")));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->PlayerName, "Backed up");
    }
}

TEST_F(StorageTest, WithoutAReadableBackupANewProfileIsStartedAndNothingIsOverwritten)
{
    for (const Unreadable& bad : UNREADABLE)
    {
        // Each damaged text runs twice, once with no backup and once with one that can't be read
        // either. Both must end in a new profile.
        for (const bool hasBrokenBackup : {false, true})
        {
            SCOPED_TRACE(std::string(bad.name) + (hasBrokenBackup ? ", broken backup" : ""));
            StartOver();

            WriteWholeFile(PathOf("save0.json"), std::string(bad.contents));
            if (hasBrokenBackup)
            {
                WriteWholeFile(BackupOf("save0.json"), "{ broken");
            }
            Storage::Instance().Load();
            CurrentPlatform::Flush();

            ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
            // The name a new profile has before the player picks one, so neither file has supplied
            // any data.
            EXPECT_EQ(Storage::Instance().Saves[0]->PlayerName, "DefaultUserName");
            ASSERT_TRUE(Storage::Instance().LoadMessage());
            EXPECT_NE(Storage::Instance().LoadMessage()->find("a new one was started"),
                      std::string::npos);

            const std::vector<std::string> aside =
                NamesStartingWith("save0.json.unreadable-", _folder.Path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadWholeFile(PathOf(aside[0])), std::string(bad.contents));
            // A broken backup is set aside under the same prefix, but inside the backup folder, so
            // the two searches don't count each other's files.
            const std::vector<std::string> backupAside = NamesStartingWith(
                "save0.json.unreadable-", _folder.Path() / CurrentPlatform::BACKUP_FOLDER);
            ASSERT_EQ(backupAside.size(), hasBrokenBackup ? 1u : 0u);
            if (hasBrokenBackup)
            {
                EXPECT_EQ(ReadWholeFile(_folder / (std::string("backup/") + backupAside[0])),
                          "{ broken");
            }
            // The new profile is written at once, in a file of its own.
            EXPECT_TRUE(SaveData::FromJson(*ReadWholeFile(PathOf("save0.json"))));
        }
    }
}

// A pipe would block the start for ever and a huge file would take the memory; both are
// refused with their path, kept aside, and the backup takes their place.
TEST_F(StorageTest, APipeOrAnOversizedFileInPlaceOfTheProfileIsRefusedAtOnce)
{
    // The three objects are made in different ways, so each case carries a function. It runs
    // inside the loop after StartOver, not when the table is built.
    struct Case
    {
        const char* name;
        std::function<void()> make;
        const char* cause;
    };
    // 16 * 1024 is the 16384 named in the last cause below, so the two change together. The
    // 20000-letter name alone goes past it, while the backup with its short name has to stay under
    // it to be readable.
    const engine::Files::ScopedReadLimit limit(16 * 1024);
    // The lambdas return void, which ASSERT_EQ needs in the function that holds it. The link leads
    // to a device that delivers bytes without end, so reading until the end would never finish.
    const Case cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(PathOf("save0.json").c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to a device",
         [&] { std::filesystem::create_symlink("/dev/zero", PathOf("save0.json")); },
         "not a regular file"},
        {"a file past the cap",
         [&] { WriteWholeFile(PathOf("save0.json"), ProfileText(std::string(20000, 'n'))); },
         "larger than 16384 bytes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartOver();
        c.make();
        WriteWholeFile(BackupOf("save0.json"), ProfileText("Backed up"));
        Storage::Instance().Load();
        CurrentPlatform::Flush();

        ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
        EXPECT_EQ(Storage::Instance().Saves[0]->PlayerName, "Backed up");
        // The path and the cause are looked for separately, so the wording around them is free to
        // change.
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, PathOf("save0.json")));
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, c.cause));
        int aside = 0;
        // Walks the directory entries without opening them, as opening the pipe for reading could
        // block. A match adds 1, because true counts as 1.
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
        {
            aside += entry.path().filename().string().starts_with("save0.json.unreadable-");
        }
        EXPECT_EQ(aside, 1) << "the pipe, the link or the file is kept as it was";
    }
}

TEST_F(StorageTest, ALoadedNameIsCutAsTheNameDialogCutsIt)
{
    // The name starts with a three-byte UTF-8 character and goes on with 100000 letters. The
    // result is 24 letters, so the leading character is dropped before the cut: if the cut came
    // first, fewer letters would be left.
    WriteWholeFile(PathOf("save0.json"),
                   ProfileText("\xE2\x80\xAE" + std::string(100000, 'n') + "\n"));
    Storage::Instance().Load();
    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    EXPECT_EQ(Storage::Instance().Saves[0]->PlayerName, std::string(24, 'n'));
}

// A file in place of the data folder: nothing can ever be saved, and the menu says so.
TEST_F(StorageTest, ADataFolderThatCannotBeWrittenIsTold)
{
    WriteWholeFile(PathOf("data"), "a file where the folder should be");
    PlatformSettings settings;
    // The path names an existing regular file, so no folder can be made there and no file can be
    // created below it.
    settings.dataPath = PathOf("data");
    CurrentPlatform::Install(std::move(settings));
    Storage::Instance().Load();
    ASSERT_TRUE(Storage::Instance().LoadMessage());
    EXPECT_EQ(*Storage::Instance().LoadMessage(),
              game::StringResource::Errors::DATA_FOLDER_NOT_WRITABLE);

    // Goes back to a folder that can be written, so the second half shows that the message is not
    // left over from the first.
    StartOver();
    Storage::Instance().Load();
    EXPECT_FALSE(Storage::Instance().LoadMessage()) << "a folder that can be written says nothing";
    // The check for a writable folder must not leave a file of its own behind.
    EXPECT_EQ(NamesStartingWith(".write-check", _folder.Path()).size(), 0u);
}

TEST_F(StorageTest, AMissingProfileComesBackFromItsBackup)
{
    // Only the backup exists. That is enough to make this a loss and not a first start, so the
    // profile is restored and the player is told.
    WriteWholeFile(BackupOf("save0.json"), ProfileText("Backed up"));
    Storage::Instance().Load();
    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    EXPECT_EQ(Storage::Instance().Saves[0]->PlayerName, "Backed up");
    EXPECT_TRUE(Storage::Instance().LoadMessage());
}

// A kill between deleting the run save and deleting its backup, as a run ends, leaves the backup
// alone: it belongs to a run that is over, so the next start removes it; a run save that is
// there keeps its backup.
TEST_F(StorageTest, ARunSaveBackupWithoutItsFileIsRemovedAtStart)
{
    const std::string run = R"({"_metaState": {"Seed": 5}})";
    WriteWholeFile(BackupOf(Storage::RUN_SAVE_FILE), run);
    Storage::Instance().Load();
    // A run is treated differently from a profile: its lone backup is deleted, and no run save is
    // made from it.
    EXPECT_FALSE(ReadWholeFile(BackupOf(Storage::RUN_SAVE_FILE)));
    EXPECT_FALSE(ReadWholeFile(PathOf(Storage::RUN_SAVE_FILE)));

    StartOver();
    WriteWholeFile(PathOf(Storage::RUN_SAVE_FILE), run);
    WriteWholeFile(BackupOf(Storage::RUN_SAVE_FILE), run);
    Storage::Instance().Load();
    EXPECT_EQ(ReadWholeFile(BackupOf(Storage::RUN_SAVE_FILE)), run);
}

TEST_F(StorageTest, AProfileThatCannotBeMovedAsideIsNeverOverwritten)
{
    WriteWholeFile(PathOf("save0.json"), "{ damaged");
    // Makes the step of setting the damaged file aside fail, so that file is still under the name
    // the new profile would be written to.
    _script->failMoveAside = true;
    Storage::Instance().Load();
    CurrentPlatform::Flush();

    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    // The game still gets a profile to play with, but the Load that made it has left the damaged
    // file alone.
    EXPECT_EQ(ReadWholeFile(PathOf("save0.json")), "{ damaged");
    // An explicit save is refused as well, and get() hands that refusal to the caller. Without it,
    // the first save during play would destroy what is left of the old profile.
    const game::FileWriteResult refused = Storage::Instance().Saves[0]->Save(false).get();
    EXPECT_FALSE(refused);
    EXPECT_EQ(ReadWholeFile(PathOf("save0.json")), "{ damaged");
}

TEST_F(StorageTest, TheSlotIndexInAFileNeverPicksAnotherFile)
{
    std::unique_ptr<SaveData> foreign = SaveData::CreateNewSave();
    // The profile claims slot 7 but is written to the file of slot 0. The file it was read from
    // has to win.
    foreign->SlotIndex = 7;
    foreign->PlayerName = "Imported";
    foreign->PreSave();
    WriteWholeFile(PathOf("save0.json"), foreign->AsJson());

    Storage::Instance().Load();
    ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
    EXPECT_EQ(Storage::Instance().Saves[0]->SlotIndex, 0);

    std::shared_ptr<SaveData> imported = SaveData::FromJson(foreign->AsJson());
    // Storage takes over the very object it is given and sets its slot to 0, as the pointer
    // comparison below shows. The caller's profile is therefore changed by the call.
    Storage::Instance().ReplaceActiveSave(imported);
    EXPECT_EQ(imported->SlotIndex, 0);
    EXPECT_EQ(Storage::Instance().Saves[0], imported);
    EXPECT_TRUE(imported->Save(false).get());

    // The index is a plain field that anyone can change after the profile was taken over. A save
    // then has to fail instead of creating save7.json, and save0.json keeps what the last accepted
    // save wrote.
    imported->SlotIndex = 7;
    EXPECT_FALSE(imported->Save(false).get());
    CurrentPlatform::Flush();
    EXPECT_FALSE(ReadWholeFile(PathOf("save7.json")));
    EXPECT_EQ(SaveData::FromJson(*ReadWholeFile(PathOf("save0.json")))->PlayerName, "Imported");
}

TEST_F(StorageTest, NukeThenDefaultDataLeavesOneUnsavedProfile)
{
    Storage::Instance().Load();
    CurrentPlatform::Flush();
    // Proves that there was a file to delete, otherwise its absence further down would say
    // nothing.
    ASSERT_TRUE(ReadWholeFile(PathOf("save0.json")));
    WriteWholeFile(PathOf("current_run.json"), R"({"_metaState": {"Seed": 5}})");

    EXPECT_TRUE(Storage::Instance().Nuke());
    EXPECT_TRUE(Storage::Instance().Saves.empty());
    EXPECT_FALSE(ReadWholeFile(PathOf("current_run.json")));
    // Nuke leaves the list empty, so this call has to follow before anything uses a profile.
    // Unlike Load on a first start, it writes no file.
    Storage::Instance().CreateDefaultData();
    CurrentPlatform::Flush();

    EXPECT_EQ(Storage::Instance().Saves.size(), 1u);
    EXPECT_FALSE(ReadWholeFile(PathOf("save0.json")));
    // The backup goes too: otherwise the next start would bring the deleted profile back.
    EXPECT_FALSE(ReadWholeFile(BackupOf("save0.json")));
    // With the file and the backup both gone this counts as a first start again, so there is no
    // message about a restored profile.
    Storage::Instance().Load();
    EXPECT_FALSE(Storage::Instance().LoadMessage());
}

} // namespace

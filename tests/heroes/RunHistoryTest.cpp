/*
 * Checks that finished runs survive on disk, where RunHistoryFormat turns them into JSON text and
 * back and RunManager keeps them in one shared list and in runs.json. The damage tests plant
 * broken files in a temporary folder, call Load, then look at the list, the logged errors and the
 * files left behind. A save is on disk for certain only after CurrentPlatform::Flush, so that call
 * stands between saving and reading a file. The list outlives a test, so the fixture empties it
 * before and after. The last tests cover FilterRuns, which picks the runs to show from a given
 * list, and profile upgrades that meet a missing or an existing history.
 */
#include "profile/RunHistory.h"

#include "engine/Log.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "tests/support/TempDataFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using game::CurrentPlatform;
using game::HeroClass;
using game::RunDetail;
using game::RunManager;
namespace fs = std::filesystem;

// Both folder strings end in a slash because file names are joined to them as plain text, not as
// path parts.
const std::string FIXTURES = std::string(NINECELL_SOURCE_ASSETS) + "/../tests/heroes/fixtures/";
const std::string PROFILE_FIXTURES =
    std::string(NINECELL_SOURCE_ASSETS) + "/../tests/profile/fixtures/";

// Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that can't
// be opened reads as an empty string, so a missing fixture shows up as a failed comparison rather
// than an exception.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces an existing file but creates no folders, which is why tests make the backup folder
// first. The temporary stream closes at the end of the statement, so the text is complete before
// the next line runs.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not matched again. Replacing "a" by "aa" in "aba" gives "aaba", goes on from index 2 and
    // ends with "aabaa". The searched text must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The two runs of the golden file: every field set, a modifier name with every escape and
// characters from three scripts (one beyond the 16-bit range), and the extreme seed.
std::vector<RunDetail> GoldenRuns()
{
    RunDetail won;
    won.Version = "2.2";
    won.TimeInMillis = 638400123456789012;
    won.HeroClass = HeroClass::rogue;
    won.IsVictory = true;
    won.Score = 1234;
    // Half an hour in ticks of a ten-millionth of a second, 18,000,000,000. The LL suffix makes
    // the product 64 bits wide, since it doesn't fit in 32.
    won.ElapsedTicks = 30LL * 60 * 10'000'000;
    won.Seed = 42;
    won.Difficulty = 2;
    won.PerkIds = {"lucky-break"};
    won.TileIds = {"rusty-sword", "oak-shield"};
    won.MonstersDefeated = 31;
    won.TilesAcquired = 12;
    won.LeftoverGems = 7;
    won.GemDeckValue = 45;
    won.LeftoverGold = 3;
    won.SpeedBonus = 150;

    RunDetail lost;
    lost.Version = "2.1";
    lost.TimeInMillis = 638400999999999999;
    lost.HeroClass = HeroClass::necromancer;
    lost.Score = -5;
    lost.ElapsedTicks = 902430000000;
    // The lowest 32-bit integer has to be written as a subtraction, because 2147483648 on its own
    // doesn't fit in an int before the minus sign is applied.
    lost.Seed = -2147483647 - 1;
    // The zero character is added on its own because a string built from a literal stops at the
    // first zero, which would drop the rest of the name. The non-ASCII letters are spelled as
    // UTF-8 bytes, so they don't depend on the encoding of the source.
    lost.CustomModeName = std::string("Bell\a zero") + '\0' +
                          " \"quoted\" back\\slash tab\t line\n \xC3\x96lg\xC3\xB6tze "
                          "\xE6\xAD\xBB\xE7\xA5\x9E \xF0\x9F\x8E\xB2";
    lost.SpecialScoring = 77;
    return {won, lost};
}

// Collects the error lines logged while it is in scope. Declare it before the call under test,
// since earlier lines are not seen.
class LogLines
{
public:
    LogLines()
    {
        // The handler holds a pointer to this object, so the destructor must unsubscribe with the
        // token before the members go away. The mutex also makes the class uncopyable, which keeps
        // that pointer right.
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& line)
            {
                std::lock_guard lock(_mutex);
                if (level == engine::LogLevel::Error)
                {
                    _errors.push_back(line);
                }
            });
    }
    ~LogLines() { engine::Log::Received().Unsubscribe(_token); }
    std::vector<std::string> Errors() const
    {
        // Returns a copy made under the lock, so a test can index the result while the handler may
        // still be adding lines.
        std::lock_guard lock(_mutex);
        return _errors;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _errors;
    engine::EventToken _token;
};

// Gives each test its own data folder and an empty run list. The folder is a member, so it exists
// before SetUp runs and is still there during TearDown.
class RunHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override { RunManager::OverrideRuns({}); }
    void TearDown() override { RunManager::OverrideRuns({}); }

    fs::path PathOf(const std::string& name) const { return _folder.Path() / name; }
    std::string History() const { return ReadText(PathOf("runs.json")); }
    // The files a failed read left beside the history.
    std::vector<std::string> AsideTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
        {
            // Calling rfind with position 0 can match only at the start, so this is a prefix test
            // that accepts whatever suffix the name carries. Subfolders are not entered, so files
            // set aside in the backup folder don't count here.
            if (entry.path().filename().string().rfind("runs.json.unreadable", 0) == 0)
            {
                texts.push_back(ReadText(entry.path()));
            }
        }
        return texts;
    }

    game::testing::TempDataFolder _folder;
};

TEST_F(RunHistoryTest, WritesTheGoldenFileAndReadsItBack)
{
    for (const RunDetail& run : GoldenRuns())
    {
        RunManager::RecordRun(run);
    }
    // Both runs must have reached the disk before the file is compared with the golden text.
    CurrentPlatform::Flush();
    const std::string golden = ReadText(FIXTURES + "runs-golden.json");
    EXPECT_EQ(History(), golden);
    // The bytes are read as unsigned char because a plain char may be signed, and a byte above 127
    // would then be negative and pass the check.
    for (unsigned char c : History())
    {
        ASSERT_LT(c, 128) << "the history is pure ASCII";
    }

    // Emptying the list first means the runs compared below can only have come from the file.
    RunManager::OverrideRuns({});
    RunManager::Load();
    EXPECT_EQ(RunManager::AllRuns(), GoldenRuns());
    EXPECT_TRUE(AsideTexts().empty());
}

TEST_F(RunHistoryTest, ReadsTheOlderBellAndZeroEscapes)
{
    std::string older = ReadText(FIXTURES + "runs-golden.json");
    // Turns the standard JSON escapes for characters 7 and 0 into the short forms that the reader
    // must also accept.
    older = Replaced(Replaced(older, "\\u0007", "\\a"), "\\u0000", "\\0");
    // Makes sure the replacements took place. Without this, a changed fixture would leave the text
    // as it was and the test would pass without trying the short escapes.
    ASSERT_NE(older.find("Bell\\a zero\\0"), std::string::npos);
    // An escaped backslash before an "a" is a backslash and an "a", not a bell.
    older = Replaced(older, "back\\\\slash", "back\\\\a0");

    const auto read = game::RunHistoryFormat::Read(older);
    // The message is dereferenced only when the assertion fails, which is exactly when there is
    // one.
    ASSERT_FALSE(read.unreadable) << *read.unreadable;
    ASSERT_EQ(read.runs.size(), 2u);
    std::vector<RunDetail> expected = GoldenRuns();
    // The JSON text back\\a0 stands for a backslash followed by "a0". A reader that looked for the
    // short bell escape without first consuming the escaped backslash would take the second
    // backslash and the "a" for a bell.
    expected[1].CustomModeName = Replaced(*expected[1].CustomModeName, "back\\slash", "back\\a0");
    EXPECT_EQ(read.runs, expected);
}

TEST_F(RunHistoryTest, EmptyNullAndSparseRecords)
{
    EXPECT_EQ(game::RunHistoryFormat::Write({}), "[]");
    for (const char* text : {"[]", "null", " [ ] "})
    {
        const auto read = game::RunHistoryFormat::Read(text);
        EXPECT_FALSE(read.unreadable) << text;
        EXPECT_TRUE(read.runs.empty()) << text;
    }

    // A fresh record writes its missing strings as null, and they read back as missing; absent
    // keys keep their defaults and unknown ones are ignored.
    const std::string fresh = game::RunHistoryFormat::Write({RunDetail{}});
    // Null rather than "" keeps a missing string distinct from an empty one, which the equality
    // check on the record read back relies on.
    EXPECT_NE(fresh.find(R"("Version":null)"), std::string::npos);
    EXPECT_NE(fresh.find(R"("CustomModeName":null)"), std::string::npos);
    EXPECT_EQ(game::RunHistoryFormat::Read(fresh).runs, std::vector<RunDetail>{RunDetail{}});

    const auto sparse = game::RunHistoryFormat::Read(R"([{"Score":9,"Colour":"red"}])");
    ASSERT_EQ(sparse.runs.size(), 1u);
    EXPECT_EQ(sparse.runs[0].Score, 9);
    EXPECT_TRUE(sparse.runs[0].PerkIds.empty());
    EXPECT_FALSE(sparse.runs[0].CustomModeName);
}

TEST_F(RunHistoryTest, AnUnreadableRecordIsSkippedAndTheFileKeptAside)
{
    const std::string text = R"([{"Version":"2.2","Score":1},{"Version":"2.2","Score":"high"},)"
                             R"({"Version":"2.2","HeroClass":"bard"},{"Version":"2.2","Score":3}])";
    WriteText(PathOf("runs.json"), text);
    LogLines log;
    RunManager::Load();
    ASSERT_EQ(RunManager::AllRuns().size(), 2u);
    EXPECT_EQ(RunManager::AllRuns()[0].Score, 1);
    EXPECT_EQ(RunManager::AllRuns()[1].Score, 3);
    const std::vector<std::string> errors = log.Errors();
    // Each rejected record logs one error, and the numbers count from one over all records in the
    // file. The text score is run 2 and the unknown hero class is run 3.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("run 2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("run 3"), std::string::npos) << errors[1];

    // There is no backup here, so the two good records are all that remains. The new run joins
    // them as the third, and saving must leave the copy set aside untouched.
    RunDetail next;
    next.Score = 5;
    RunManager::RecordRun(next);
    CurrentPlatform::Flush();
    const auto kept = game::RunHistoryFormat::Read(History());
    ASSERT_EQ(kept.runs.size(), 3u);
    EXPECT_EQ(kept.runs[2].Score, 5);
    EXPECT_EQ(AsideTexts(), std::vector<std::string>{text});
}

TEST_F(RunHistoryTest, AFileThatIsNoHistoryIsMovedAsideNeverOverwritten)
{
    for (const std::string text :
         {"{\"Score\":1}", "[{\"Score\":1}", "\x01\x02 not json", "\"runs\""})
    {
        // Each pass needs a clean folder, or the file set aside by the pass before would be found
        // as well and the comparison with a single text would fail.
        fs::remove_all(_folder.Path());
        fs::create_directories(_folder.Path());
        WriteText(PathOf("runs.json"), text);
        LogLines log;
        RunManager::Load();
        // From the second pass on, the list still holds the run recorded at the end of the
        // previous one, so this also shows that a failed Load empties the list.
        EXPECT_TRUE(RunManager::AllRuns().empty()) << text;
        EXPECT_FALSE(log.Errors().empty()) << text;
        // There is no Flush since Load, so Load must have moved the file by the time it returns.
        EXPECT_FALSE(fs::exists(PathOf("runs.json"))) << text;
        EXPECT_EQ(AsideTexts(), std::vector<std::string>{text});

        RunManager::RecordRun(RunDetail{});
        CurrentPlatform::Flush();
        EXPECT_EQ(game::RunHistoryFormat::Read(History()).runs.size(), 1u) << text;
        EXPECT_EQ(AsideTexts(), std::vector<std::string>{text});
    }
}

// The profile and the run save fall back on their backups; the history does too, and a backup
// that is no better is kept aside rather than overwritten by the next save.
TEST_F(RunHistoryTest, AnUnreadableHistoryGivesWayToItsBackup)
{
    const fs::path backup = _folder.Path() / "backup" / "runs.json";
    fs::create_directories(backup.parent_path());
    const std::string good = R"([{"Version":"2.2","Score":11},{"Version":"2.2","Score":12}])";
    struct Case
    {
        const char* name;
        std::string backupText;
        std::size_t runs;
    };
    const Case cases[] = {
        {"a good backup", good, 2},
        {"a backup that is no history either", "{\"Score\":1}", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears only the files, as the backup folder is removed and made anew just below.
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
        {
            if (entry.is_regular_file())
            {
                fs::remove(entry.path());
            }
        }
        fs::remove_all(backup.parent_path());
        fs::create_directories(backup.parent_path());
        WriteText(PathOf("runs.json"), "[{\"Score\":1");
        WriteText(backup, c.backupText);
        LogLines log;
        RunManager::Load();
        EXPECT_EQ(RunManager::AllRuns().size(), c.runs);
        EXPECT_EQ(AsideTexts(), std::vector<std::string>{"[{\"Score\":1"});
        // No Save is called here: Load itself must arrange for the runs taken from the backup to
        // be written back to runs.json.
        CurrentPlatform::Flush();
        if (c.runs > 0)
        {
            EXPECT_EQ(game::RunHistoryFormat::Read(History()).runs.size(), c.runs)
                << "written back from the backup";
            continue;
        }
        // Only the case with a useless backup gets here. This save would replace that backup, so
        // its text must turn up under an unreadable name in the backup folder.
        RunManager::RecordRun(RunDetail{});
        CurrentPlatform::Flush();
        std::vector<std::string> keptBackups;
        for (const auto& entry : fs::directory_iterator(backup.parent_path()))
        {
            if (entry.path().filename().string().rfind("runs.json.unreadable", 0) == 0)
            {
                keptBackups.push_back(ReadText(entry.path()));
            }
        }
        EXPECT_EQ(keptBackups, std::vector<std::string>{c.backupText});
    }
}

// One record of the wrong type must not cost the player the rest of the history: the file is
// kept aside, the backup is read, the damaged file's good records the backup lacks join it, and
// neither the next start nor the next finished run shortens the history or its backup.
TEST_F(RunHistoryTest, ABadRecordGivesWayToTheBackupThroughTwoStartsAndAFinishedRun)
{
    const fs::path backup = _folder.Path() / "backup" / "runs.json";
    fs::create_directories(backup.parent_path());
    const std::string backedUp = R"([{"Version":"2.2","TimeInMillis":1,"Score":11},)"
                                 R"({"Version":"2.2","TimeInMillis":2,"Score":12},)"
                                 R"({"Version":"2.2","TimeInMillis":3,"Score":13}])";
    // The backup of the last write but one, and a run finished since, then damaged.
    const std::string damaged = R"([{"Version":"2.2","TimeInMillis":1,"Score":11},)"
                                R"({"Version":"2.2","TimeInMillis":2,"Score":"x"},)"
                                R"({"Version":"2.2","TimeInMillis":3,"Score":13},)"
                                R"({"Version":"2.2","TimeInMillis":4,"Score":14}])";
    WriteText(backup, backedUp);
    WriteText(PathOf("runs.json"), damaged);
    const auto scores = [](const std::vector<RunDetail>& runs)
    {
        std::vector<int> all;
        for (const RunDetail& run : runs)
        {
            all.push_back(run.Score);
        }
        return all;
    };

    RunManager::Load();
    // Scores 11, 12 and 13 come from the backup, which still has the record damaged in the main
    // file, and 14 comes from the damaged file. Runs 11 and 13 are in both and must appear once.
    // The parentheses keep the macro from splitting its arguments at the commas in the braces.
    EXPECT_EQ(scores(RunManager::AllRuns()), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(AsideTexts(), std::vector<std::string>{damaged});
    CurrentPlatform::Flush();

    RunManager::OverrideRuns({});
    RunManager::Load();
    EXPECT_EQ(scores(RunManager::AllRuns()), (std::vector<int>{11, 12, 13, 14}))
        << "the second start reads the restored history";

    RunDetail next;
    next.Version = "2.2";
    next.TimeInMillis = 5;
    next.Score = 15;
    RunManager::RecordRun(next);
    CurrentPlatform::Flush();
    EXPECT_EQ(scores(game::RunHistoryFormat::Read(History()).runs),
              (std::vector<int>{11, 12, 13, 14, 15}));
    // The backup must hold the new run too, not just the four that came before it.
    EXPECT_EQ(scores(game::RunHistoryFormat::Read(ReadText(backup)).runs),
              (std::vector<int>{11, 12, 13, 14, 15}));
}

// Whatever replaces the history with fewer runs than its backup holds (a cloud copy taken, a
// new profile), the longer backup is kept beside it first.
TEST_F(RunHistoryTest, AWriteOfFewerRunsKeepsTheLongerBackup)
{
    const fs::path backup = _folder.Path() / "backup" / "runs.json";
    fs::create_directories(backup.parent_path());
    const std::string longer = R"([{"Version":"2.2","Score":11},{"Version":"2.2","Score":12}])";
    for (const bool isNewProfile : {false, true})
    {
        SCOPED_TRACE(isNewProfile ? "a new profile" : "a shorter history");
        // Files kept by the first pass would otherwise be counted again in the second.
        for (const auto& entry : fs::directory_iterator(backup.parent_path()))
        {
            fs::remove(entry.path());
        }
        WriteText(backup, longer);
        if (isNewProfile)
        {
            // CreateEmpty writes the empty history by itself, while the other branch changes only
            // the list and needs Save.
            RunManager::CreateEmpty();
        }
        else
        {
            RunManager::OverrideRuns({RunDetail{}});
            RunManager::Save();
        }
        CurrentPlatform::Flush();
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(backup.parent_path()))
        {
            if (entry.path().filename().string().rfind("runs.json.longer-", 0) == 0)
            {
                kept.push_back(ReadText(entry.path()));
            }
        }
        EXPECT_EQ(kept, std::vector<std::string>{longer});
        EXPECT_EQ(game::RunHistoryFormat::Read(ReadText(backup)).runs.size(),
                  isNewProfile ? 0u : 1u);

        // A history as long as its backup or longer replaces it as usual.
        RunManager::OverrideRuns({RunDetail{}, RunDetail{}});
        RunManager::Save();
        CurrentPlatform::Flush();
        EXPECT_EQ(game::RunHistoryFormat::Read(ReadText(backup)).runs.size(), 2u);
        // The backup now holds no runs or one, and two are written, so nothing longer is lost. The
        // count must stay at the one file kept earlier.
        std::size_t longerFiles = 0;
        for (const auto& entry : fs::directory_iterator(backup.parent_path()))
        {
            longerFiles += entry.path().filename().string().rfind("runs.json.longer-", 0) == 0;
        }
        EXPECT_EQ(longerFiles, 1u);
    }
}

TEST_F(RunHistoryTest, AMissingFileIsAnEmptyHistoryAndDeleteKeepsTheList)
{
    LogLines log;
    RunManager::Load();
    EXPECT_TRUE(RunManager::AllRuns().empty());
    EXPECT_TRUE(log.Errors().empty());

    RunManager::RecordRun(RunDetail{});
    CurrentPlatform::Flush();
    RunManager::Delete();
    // Delete takes effect at once, without a Flush. It removes the file but leaves the list in
    // memory, and a second call with no file left logs no error.
    EXPECT_FALSE(fs::exists(PathOf("runs.json")));
    EXPECT_EQ(RunManager::AllRuns().size(), 1u);
    RunManager::Delete();
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RunHistoryTest, TheLastSnapshotSavedIsTheOneKept)
{
    std::vector<RunDetail> many(3);
    for (int i = 0; i < 3; ++i)
    {
        many[static_cast<std::size_t>(i)].Score = i;
    }
    RunManager::OverrideRuns(many);
    // Two saves may be waiting at once, each with the list as it was when Save was called. The
    // file must end with one run, not the three of the first save or the none of the later change.
    RunManager::Save();
    RunManager::OverrideRuns({many[0]});
    RunManager::Save();
    // Changing the list after a save does not reach that save.
    RunManager::OverrideRuns({});
    CurrentPlatform::Flush();
    EXPECT_EQ(game::RunHistoryFormat::Read(History()).runs, std::vector<RunDetail>{many[0]});
}

// ---------------------------------------------------------------------------------------------
// The list the history screen shows.

RunDetail At(std::int64_t time, const char* version = "2.2", int score = 0)
{
    RunDetail run;
    // A null version gives a record without one, since a string can't be built from a null
    // pointer.
    run.Version = version == nullptr ? std::optional<std::string>() : std::string(version);
    run.TimeInMillis = time;
    run.Score = score;
    return run;
}

TEST(FilterRunsTest, ListsTheTwentyNewestOfThisVersionOrOlder)
{
    std::vector<RunDetail> runs;
    // As 7 and 25 share no factor, the times take each value from 0 to 24000 in steps of 1000
    // once: i = 1 gives 7000 and i = 4 gives 3000. With no ties, the strict comparison below
    // holds.
    for (int i = 0; i < 25; ++i)
    {
        // Recorded out of time order, so the list has to sort.
        runs.push_back(At((i * 7) % 25 * 1000, i == 24 ? "2.3" : "2.2", i));
    }
    const std::vector<RunDetail> listed = RunManager::FilterRuns(runs);
    ASSERT_EQ(listed.size(), 20u);
    for (std::size_t i = 0; i + 1 < listed.size(); ++i)
    {
        EXPECT_GT(listed[i].TimeInMillis, listed[i + 1].TimeInMillis);
    }
    for (const RunDetail& run : listed)
    {
        EXPECT_NE(run.Version, "2.3");
    }
    // The "2.3" run was recorded at 18000. Of the 24 that may be listed (0 to 24000 without
    // 18000), the four oldest fall off.
    EXPECT_EQ(listed.front().TimeInMillis, 24000);
    EXPECT_EQ(listed.back().TimeInMillis, 4000);
}

TEST(FilterRunsTest, VersionsCompareAsNumbersAndTiesListTheLaterRecordedFirst)
{
    struct Case
    {
        std::optional<std::string> version;
        bool listed;
    };
    // Versions are compared as decimal numbers, not part by part: 2.19 is below 2.2 and 2.21 is
    // above it. Comparing as text would wrongly list "10", which sorts before "2.2". A missing,
    // empty, negative or malformed version is not listed.
    const std::vector<Case> cases = {
        {"2.2", true},         {"1", true},    {"2.10", true},   {"2.19", true},
        {"2.21", false},       {"2.3", false}, {"10", false},    {"", false},
        {std::nullopt, false}, {"two", false}, {"2.2.1", false}, {"-1", false},
    };
    for (const Case& c : cases)
    {
        RunDetail run = At(1);
        run.Version = c.version;
        EXPECT_EQ(RunManager::FilterRuns({run}).size(), c.listed ? 1u : 0u)
            << c.version.value_or("(none)");
    }

    // The run at time 9 comes first. Scores 1 and 3 share time 5, and the one recorded later
    // leads, so a plain stable sort by time would give the wrong order. Score 4 drops out for its
    // version.
    const std::vector<RunDetail> listed = RunManager::FilterRuns(
        {At(5, "2.2", 1), At(9, "2.2", 2), At(5, "2.2", 3), At(5, "2.3", 4)});
    std::vector<int> scores;
    for (const RunDetail& run : listed)
    {
        scores.push_back(run.Score);
    }
    EXPECT_EQ(scores, (std::vector<int>{2, 3, 1}));
}

// ---------------------------------------------------------------------------------------------
// The history across the profile's upgrade, from every kind of old profile: the step that
// brought the history starts an empty one, later versions find none, and one that exists is
// always kept and read.

struct UpgradeCase
{
    const char* fixture;
    // Becomes part of the test name, where gtest allows only letters, digits and underscores,
    // hence v1_31 for 1.31.
    const char* shownAs;
    bool startsEmptyHistory;
};

class HistoryAcrossUpgradeTest : public RunHistoryTest,
                                 public ::testing::WithParamInterface<UpgradeCase>
{
protected:
    // Reads the old profile afresh, so a second call goes through the whole upgrade again. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Upgrade()
    {
        std::unique_ptr<game::SaveData> save =
            game::SaveData::FromJson(ReadText(PROFILE_FIXTURES + GetParam().fixture));
        ASSERT_NE(save, nullptr);
        game::SaveData::Upgrade(*save);
        EXPECT_EQ(save->CompatibilityVersion, game::SaveData::COMPATABILITY_VERSION);
        CurrentPlatform::Flush();
    }
};

TEST_P(HistoryAcrossUpgradeTest, StartsOrKeepsTheHistory)
{
    Upgrade();
    EXPECT_EQ(fs::exists(PathOf("runs.json")), GetParam().startsEmptyHistory);
    if (GetParam().startsEmptyHistory)
    {
        // The file ends in a newline that RunHistoryFormat::Write does not produce for an empty
        // list.
        EXPECT_EQ(History(), "[]\n");
    }
    RunManager::Load();
    EXPECT_TRUE(RunManager::AllRuns().empty());

    // The same upgrade now meets an existing history. Even the profiles that start an empty one
    // must leave these bytes alone.
    const std::string golden = ReadText(FIXTURES + "runs-golden.json");
    WriteText(PathOf("runs.json"), golden);
    Upgrade();
    EXPECT_EQ(History(), golden);
    RunManager::Load();
    EXPECT_EQ(RunManager::AllRuns(), GoldenRuns());
    EXPECT_TRUE(AsideTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(FromEveryOldProfile, HistoryAcrossUpgradeTest,
                         ::testing::Values(UpgradeCase{"profile-missing-version.json", "none",
                                                       true},
                                           UpgradeCase{"profile-1.json", "v1", true},
                                           UpgradeCase{"profile-1.31.json", "v1_31", false},
                                           UpgradeCase{"profile-1.6.json", "v1_6", false},
                                           UpgradeCase{"profile-2.2.json", "v2_2", false}),
                         [](const ::testing::TestParamInfo<UpgradeCase>& info)
                         { return std::string(info.param.shownAs); });

} // namespace

#pragma once

#include "engine/Files.h"
#include "profile/FileWriteResult.h"
#include "profile/HeroClass.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

// One finished run as the history keeps it. Every field is stored, under its own name, in this
// order.
struct RunDetail
{
    // The profile version the run was recorded with; the history screen leaves out records of
    // a newer version.
    std::optional<std::string> Version;
    // Local date and time of the recording as 100-nanosecond ticks since 0001-01-01 (the name
    // is the stored key; the value has always been ticks).
    std::int64_t TimeInMillis = 0;
    game::HeroClass HeroClass = game::HeroClass::unknown;
    bool IsVictory = false;
    std::int32_t Score = 0;
    // Play time of the run in 100-nanosecond ticks.
    std::int64_t ElapsedTicks = 0;
    std::int32_t Seed = 0;
    // The prestige level played at.
    std::int32_t Difficulty = 0;
    // The run modifier's display name at the time of the run; none without a modifier.
    std::optional<std::string> CustomModeName;
    std::vector<std::string> PerkIds;
    std::vector<std::string> TileIds;
    std::int32_t MonstersDefeated = 0;
    std::int32_t TilesAcquired = 0;
    std::int32_t LeftoverGems = 0;
    std::int32_t GemDeckValue = 0;
    std::int32_t LeftoverGold = 0;
    std::int32_t SpeedBonus = 0;
    std::int32_t SpecialScoring = 0;

    void Describe(engine::ObjectMapper& m);

    // The record alone, indented.
    std::string AsJson() const;

    bool operator==(const RunDetail&) const = default;
};

// The text form of "runs.json": one compact JSON array, oldest record first, pure ASCII (every
// character above code 127 is a \u escape of its UTF-16 unit, and control characters are \u
// escapes too, so any JSON reader takes the file).
namespace RunHistoryFormat
{

std::string Write(const std::vector<RunDetail>& runs);

// What reading a history text gave: the records that could be read, and a line for each that
// could not. A text that is not a JSON array (nor the JSON null) is unreadable as a whole.
struct ReadResult
{
    std::vector<RunDetail> runs;
    std::vector<std::string> skipped;
    std::optional<std::string> unreadable;
};
// Also accepts the two escapes older files hold for the bell and the zero character, "\a" and
// "\0".
ReadResult Read(std::string_view text);

} // namespace RunHistoryFormat

// The history of finished runs: kept in memory for the whole process, oldest first, and stored
// in "runs.json" in the per-user data folder. A file that cannot be read in full is moved aside
// (or, when even that fails, never written again this session), so the runs in it are never
// overwritten by a shorter history, and gives way to its backup copy, joined by the records of
// the damaged file the backup lacks; a backup that is unreadable too is moved aside in turn.
class RunManager
{
public:
    static constexpr const char* FILE_NAME = "runs.json";

    // Makes the stored records the history. Unreadable records are skipped and logged.
    static void Load();
    // Writes the history as it is now; the text is printed and written in the background, and
    // writes land in the order they were asked for, so the last history saved is the one kept.
    static std::shared_future<FileWriteResult> Save();
    // Appends the record and saves.
    static std::shared_future<FileWriteResult> RecordRun(RunDetail runDetail);
    // The live history, oldest first.
    static const std::vector<RunDetail>& AllRuns();
    // Replaces the history in memory (the cloud sync); the caller saves.
    static void OverrideRuns(std::vector<RunDetail> runs);
    // Writes the empty history a new profile starts with.
    static std::shared_future<FileWriteResult> CreateEmpty();
    // Deletes the file and its backup copy; the history in memory stays. A missing file is fine.
    static engine::FileStatus Delete();

    // The records a history list shows: those of this profile version or older, newest first
    // (of two recorded at the same moment, the later-recorded first), at most the 20 newest.
    // A record whose version is missing or not a number is left out.
    static std::vector<RunDetail> FilterRuns(const std::vector<RunDetail>& runs);
    static constexpr std::size_t LISTED_RUNS = 20;

private:
    static std::vector<RunDetail>& Runs();
    static void RestoreFromBackup();
    // Writes a history of that many runs. A backup copy holding more runs is first kept
    // beside itself as "runs.json.longer-<UTC time>", so no write shortens the only copy left.
    static std::shared_future<FileWriteResult> WriteHistory(std::function<std::string()> print,
                                                            std::size_t runs);
    static void KeepLongerBackup(const std::string& backupPath, std::size_t runs);
};

} // namespace game

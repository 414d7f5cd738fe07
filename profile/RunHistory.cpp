#include "profile/RunHistory.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "profile/CurrentPlatform.h"
#include "profile/HeroClassNames.h"
#include "profile/PlatformClient.h"
#include "profile/SaveData.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace game
{
namespace
{

// The history's own text form: compact, and ASCII only.
std::string Print(const engine::JsonTree& tree)
{
    return tree.dump(-1, ' ', true);
}

// Older files spell the bell and the zero character "\a" and "\0", which JSON readers refuse;
// inside strings they become the \u escapes every reader takes. Text outside strings is left
// alone, so a stray backslash there still fails the read.
std::string WithStandardEscapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (!inString)
        {
            inString = c == '"';
            out += c;
            continue;
        }
        if (c == '"')
        {
            inString = false;
            out += c;
            continue;
        }
        if (c != '\\' || i + 1 >= text.size())
        {
            out += c;
            continue;
        }
        const char next = text[++i];
        if (next == 'a')
        {
            out += "\\u0007";
        }
        else if (next == '0')
        {
            out += "\\u0000";
        }
        else
        {
            out += c;
            out += next;
        }
    }
    return out;
}

// A version such as "2.2" as a number; none for a missing or malformed one.
std::optional<double> VersionNumber(const std::optional<std::string>& version)
{
    if (!version || version->empty())
    {
        return std::nullopt;
    }
    const std::string& text = *version;
    const bool digitsAndOnePoint =
        std::all_of(text.begin(), text.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
        std::count(text.begin(), text.end(), '.') <= 1 && text.front() != '.' && text.back() != '.';
    if (!digitsAndOnePoint)
    {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
    {
        return std::nullopt;
    }
    return value;
}

} // namespace

void RunDetail::Describe(engine::ObjectMapper& m)
{
    m.Field("Version", Version);
    m.Field("TimeInMillis", TimeInMillis);
    m.Field("HeroClass", HeroClass);
    m.Field("IsVictory", IsVictory);
    m.Field("Score", Score);
    m.Field("ElapsedTicks", ElapsedTicks);
    m.Field("Seed", Seed);
    m.Field("Difficulty", Difficulty);
    m.Field("CustomModeName", CustomModeName);
    m.Field("PerkIds", PerkIds);
    m.Field("TileIds", TileIds);
    m.Field("MonstersDefeated", MonstersDefeated);
    m.Field("TilesAcquired", TilesAcquired);
    m.Field("LeftoverGems", LeftoverGems);
    m.Field("GemDeckValue", GemDeckValue);
    m.Field("LeftoverGold", LeftoverGold);
    m.Field("SpeedBonus", SpeedBonus);
    m.Field("SpecialScoring", SpecialScoring);
}

std::string RunDetail::AsJson() const
{
    RunDetail copy = *this;
    return engine::ToJsonTree(copy).dump(4, ' ', true);
}

std::string RunHistoryFormat::Write(const std::vector<RunDetail>& runs)
{
    std::vector<RunDetail> copy = runs;
    return Print(engine::ToJsonTree(copy));
}

RunHistoryFormat::ReadResult RunHistoryFormat::Read(std::string_view text)
{
    ReadResult result;
    engine::JsonValue document;
    try
    {
        document = engine::ParseJson(WithStandardEscapes(text));
    }
    catch (const std::exception& error)
    {
        result.unreadable = error.what();
        return result;
    }
    if (document.is_null())
    {
        return result;
    }
    if (!document.is_array())
    {
        result.unreadable = "the history is not a list of runs";
        return result;
    }
    for (std::size_t i = 0; i < document.size(); ++i)
    {
        RunDetail record;
        try
        {
            engine::FromJsonValue(document[i], record);
            result.runs.push_back(std::move(record));
        }
        catch (const std::exception& error)
        {
            result.skipped.push_back("run " + std::to_string(i + 1) + ": " + error.what());
        }
    }
    return result;
}

std::vector<RunDetail>& RunManager::Runs()
{
    static std::vector<RunDetail> runs;
    return runs;
}

void RunManager::Load()
{
    std::vector<RunDetail>& runs = Runs();
    runs.clear();
    if (!CurrentPlatform::FileExists(FILE_NAME))
    {
        return;
    }
    std::string text;
    RunHistoryFormat::ReadResult read;
    try
    {
        text = CurrentPlatform::ReadFile(FILE_NAME);
        read = RunHistoryFormat::Read(text);
    }
    catch (const std::exception& error)
    {
        read.unreadable = error.what();
    }
    for (const std::string& problem : read.skipped)
    {
        engine::Log::Error(std::string("Skipped an unreadable record of the run history, ") +
                           problem);
    }
    runs = std::move(read.runs);
    if (!read.unreadable && read.skipped.empty())
    {
        return;
    }
    if (read.unreadable)
    {
        engine::Log::Error(std::string("The run history cannot be read: ") + *read.unreadable);
    }
    // The next save would replace the file with what could be read; the file goes aside first
    // so the runs that could not be read are kept for the player.
    const CurrentPlatform::MovedAside moved = CurrentPlatform::MoveAside(FILE_NAME);
    if (moved.status)
    {
        engine::Log::Warning(std::string("The run history was kept as ") + moved.asideName);
    }
    else
    {
        engine::Log::Error("The run history could not be moved aside and will not be written: " +
                           moved.status.error);
        CurrentPlatform::RefuseWritesTo(FILE_NAME);
    }
    RestoreFromBackup();
}

void RunManager::RestoreFromBackup()
{
    const engine::FileText backup = CurrentPlatform::ReadBackupFile(FILE_NAME);
    if (!backup)
    {
        return;
    }
    RunHistoryFormat::ReadResult read = RunHistoryFormat::Read(*backup.text);
    if (read.unreadable)
    {
        // Kept aside as well: the next save would replace it with a history of none.
        engine::Log::Error("The backup of the run history cannot be read either: " +
                           *read.unreadable);
        CurrentPlatform::MoveBackupAside(FILE_NAME);
        return;
    }
    // The records the damaged file still gave that the backup lacks (runs finished after the
    // backup was last written) join the backup's.
    std::vector<RunDetail> restored = std::move(read.runs);
    const std::size_t fromBackup = restored.size();
    for (RunDetail& run : Runs())
    {
        if (std::find(restored.begin(), restored.begin() + static_cast<std::ptrdiff_t>(fromBackup),
                      run) == restored.begin() + static_cast<std::ptrdiff_t>(fromBackup))
        {
            restored.push_back(std::move(run));
        }
    }
    if (restored.size() > fromBackup)
    {
        std::stable_sort(restored.begin(), restored.end(),
                         [](const RunDetail& a, const RunDetail& b)
                         { return a.TimeInMillis < b.TimeInMillis; });
    }
    engine::Log::Warning(
        "Restored the run history from its backup copy (" + std::to_string(fromBackup) + " runs, " +
        std::to_string(restored.size() - fromBackup) + " more from the damaged file)");
    Runs() = std::move(restored);
    Save();
}

std::shared_future<FileWriteResult> RunManager::Save()
{
    // The tree is the snapshot: later changes to the list do not reach this write.
    std::vector<RunDetail> copy = Runs();
    auto tree = std::make_shared<engine::JsonTree>(engine::ToJsonTree(copy));
    return WriteHistory([tree] { return Print(*tree); }, copy.size());
}

std::shared_future<FileWriteResult> RunManager::WriteHistory(std::function<std::string()> print,
                                                             std::size_t runs)
{
    std::string backupPath = CurrentPlatform::BackupPathOf(FILE_NAME);
    return CurrentPlatform::WriteFile(
        FILE_NAME, std::function<std::string()>(
                       [print = std::move(print), runs, backupPath = std::move(backupPath)]
                       {
                           KeepLongerBackup(backupPath, runs);
                           return print();
                       }));
}

void RunManager::KeepLongerBackup(const std::string& backupPath, std::size_t runs)
{
    if (!engine::Files::Exists(backupPath))
    {
        return;
    }
    const engine::FileText backup =
        engine::Files::ReadAllText(backupPath, PlatformClient::MAX_FILE_BYTES);
    if (!backup)
    {
        return;
    }
    const RunHistoryFormat::ReadResult read = RunHistoryFormat::Read(*backup.text);
    const std::size_t held = read.runs.size() + read.skipped.size();
    if (held <= runs)
    {
        return;
    }
    const std::string stamp = engine::DateTime::UtcNow().Format("yyyyMMdd'T'HHmmss");
    std::string kept = backupPath + ".longer-" + stamp;
    for (int suffix = 2; engine::Files::Exists(kept); ++suffix)
    {
        kept = backupPath + ".longer-" + stamp + "-" + std::to_string(suffix);
    }
    const engine::FileStatus moved = engine::Files::Move(backupPath, kept);
    if (moved)
    {
        engine::Log::Warning("The backup of the run history held " + std::to_string(held) +
                             " runs, the history written " + std::to_string(runs) +
                             "; kept it as " + kept);
    }
    else
    {
        engine::Log::Error("Cannot keep the longer backup of the run history: " + moved.error);
    }
}

std::shared_future<FileWriteResult> RunManager::RecordRun(RunDetail runDetail)
{
    Runs().push_back(std::move(runDetail));
    return Save();
}

const std::vector<RunDetail>& RunManager::AllRuns()
{
    return Runs();
}

void RunManager::OverrideRuns(std::vector<RunDetail> runs)
{
    Runs() = std::move(runs);
}

std::shared_future<FileWriteResult> RunManager::CreateEmpty()
{
    return WriteHistory([] { return std::string("[]"); }, 0);
}

engine::FileStatus RunManager::Delete()
{
    // The backup copy goes with the file even when the file itself is gone already, so that a
    // deleted history never comes back from it.
    engine::FileStatus status = engine::FileStatus::Success();
    try
    {
        status = CurrentPlatform::DeleteFile(FILE_NAME);
    }
    catch (const std::exception& error)
    {
        status = engine::FileStatus::Failure(error.what());
    }
    if (!status)
    {
        engine::Log::Error("Failed to delete run history: " + status.error);
    }
    return status;
}

std::vector<RunDetail> RunManager::FilterRuns(const std::vector<RunDetail>& runs)
{
    const double current = *VersionNumber(std::string(SaveData::COMPATABILITY_VERSION));
    std::vector<RunDetail> listed;
    for (const RunDetail& run : runs)
    {
        const std::optional<double> version = VersionNumber(run.Version);
        if (version && *version <= current)
        {
            listed.push_back(run);
        }
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const RunDetail& a, const RunDetail& b)
                     { return a.TimeInMillis < b.TimeInMillis; });
    std::reverse(listed.begin(), listed.end());
    if (listed.size() > LISTED_RUNS)
    {
        listed.resize(LISTED_RUNS);
    }
    return listed;
}

} // namespace game

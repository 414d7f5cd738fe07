// Feeds outside text to the readers of the web service's replies and of the build manifest: the
// leaderboard rows, the profile transfer record (and the profile inside it) and the manifest.
// Each either refuses the text or gives values within their limits: names plain and short, and
// no row without a place in the merged leaderboard.

#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "profile/BuildInfo.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/DataExport.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace
{

bool Setup()
{
    engine::Log::SetConsoleEnabled(false);
    // A stored score of the fuzzed date, so that the merge runs too.
    std::shared_ptr<game::SaveData> profile = game::SaveData::CreateNewSave();
    profile->todaysScore.emplace(20260314,
                                 game::DailyScore{-1, "Me", 50, "00:10:00", "False", true});
    game::Storage::Instance().ReplaceActiveSave(profile);
    return true;
}

std::size_t Characters(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
    {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void ReadScores(std::string_view text)
{
    const auto rows = game::DailyChallengeApiClient::ParseScores(text);
    if (!rows)
    {
        return;
    }
    for (const game::DailyScore& row : *rows)
    {
        if (Characters(row.name) > game::DailyChallengeApiClient::MAX_NAME_LENGTH)
        {
            std::abort();
        }
        for (const char c : row.name)
        {
            if (static_cast<unsigned char>(c) < 0x20)
            {
                std::abort();
            }
        }
    }
    const auto merged = game::DailyChallengeApiClient::ScoresWithLocalScoreAdded("20260314", *rows);
    // Rows without a place are never shown.
    for (const game::DailyScore& row : merged)
    {
        if (row.rank == -1)
        {
            std::abort();
        }
    }
}

void ReadTransfer(std::string_view text)
{
    const auto record = game::DataExportFormat::Parse(text);
    if (!record)
    {
        return;
    }
    if (record->saveData.empty())
    {
        std::abort();
    }
    try
    {
        game::SaveData::FromJson(record->saveData);
    }
    catch (const engine::JsonMappingError&)
    {
    }
    // The import's own check never throws, and what it takes is a profile of a known version.
    std::string problem;
    const std::unique_ptr<game::SaveData> imported =
        game::SaveData::FromOutsideJson(record->saveData, problem);
    if (imported == nullptr ? problem.empty()
                            : !game::SaveData::IsKnownCompatibilityVersion(
                                  imported->CompatibilityVersion.value_or("")))
    {
        std::abort();
    }
}

void ReadExportReply(std::string_view text)
{
    std::string error;
    if (!game::DataExportApiClient::IsExportAccepted(text, "AB12Z", &error) && error.empty())
    {
        std::abort();
    }
}

void ReadManifest(std::string_view text)
{
    const auto manifest = game::BuildInfo::ParseManifest(text);
    if (manifest && (manifest->buildNumber.empty() || manifest->buildNumber.size() > 64 ||
                     manifest->scmCommitId.empty() || manifest->scmCommitId.size() > 64))
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = Setup();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadScores(text);
    ReadTransfer(text);
    ReadExportReply(text);
    ReadManifest(text);
    return 0;
}

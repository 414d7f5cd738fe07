#include "rules/ScoreSubmitter.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Tile.h"
#include "profile/CurrentPlatform.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/Numbers.h"
#include "rules/ScoreUtil.h"
#include "text/strings/Misc.h"

#include <algorithm>
#include <cctype>

namespace game
{
namespace
{

bool IsItemOrAbility(const Tile* tile)
{
    return tile != nullptr && (tile->AsItem() != nullptr || tile->AsAbility() != nullptr);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

ScoreSubmitter::ScoreSubmitter()
{
    OnPlayerDeathAction = [] { SubmitScore(GlobalProvider::Provider()); };
    OnDungeonCompletedAction = [](SubDungeon*)
    {
        GameState* meta = GlobalProvider::Provider().Meta();
        if (meta == nullptr || meta->CurrentJourney == nullptr)
        {
            return;
        }
        // The completion is announced before it is counted, so the last dungeon is the one
        // that makes the count reach the journey's length.
        if (meta->DungeonsCompleted + 1 == static_cast<int>(meta->CurrentJourney->Dungeons.size()))
        {
            meta->IsVictory = true;
            SubmitScore(GlobalProvider::Provider());
        }
    };
}

std::string ScoreSubmitter::FormatDuration(std::int64_t elapsedTicks)
{
    return engine::TimeSpan(elapsedTicks).Format("hh:mm:ss");
}

void ScoreSubmitter::SyncPlayerNameWithLoggedInUser()
{
    SaveData* profile = Storage::Instance().ActiveSave.get();
    if (profile == nullptr)
    {
        return;
    }
    const std::string& name = profile->PlayerName;
    if (name.empty() || name == StringResource::Misc::AnonymousPlayer ||
        Lower(name) == "uninitialized")
    {
        profile->PlayerName = CurrentPlatform::GetUsername();
        profile->Save(true);
    }
}

void ScoreSubmitter::SubmitScore(Provider& context)
{
    GameState* meta = context.Meta();
    SaveData* profile = Storage::Instance().ActiveSave.get();
    if (meta == nullptr || profile == nullptr)
    {
        return;
    }
    int score = ScoreUtil::GetTotalScore(*meta);
    if (meta->IsVictory)
    {
        if (const DungeonState* dungeon = context.Dungeon())
        {
            if (dungeon->Board != nullptr)
            {
                for (const auto& tile : dungeon->Board->Tiles)
                {
                    score += IsItemOrAbility(tile.get()) ? Numbers::Gems::GEM_PER_UNUSED_ITEM : 0;
                }
            }
            for (const auto& card : dungeon->DungeonDeck.CardsReadOnly())
            {
                score += IsItemOrAbility(card.get()) ? Numbers::Gems::GEM_PER_UNUSED_ITEM : 0;
            }
        }
    }
    SyncPlayerNameWithLoggedInUser();

    DailyScore record;
    record.name = profile->PlayerName;
    record.duration = FormatDuration(meta->ElapsedTicks);
    record.isPlayer = true;
    record.rank = -1;
    record.score = score;
    record.victory = meta->IsVictory ? "True" : "False";

    const int todaysSeed = DailyChallengeUtil::TodaysSeed();
    if (meta->Seed != todaysSeed)
    {
        engine::Log::Error("Score rejected! Daily seed was " + std::to_string(todaysSeed) +
                           " and run seed was " + std::to_string(meta->Seed));
        return;
    }
    profile->todaysScore.emplace(todaysSeed, record);
    profile->Save(true);

    DailyChallengeApiClient::PostScore(
        profile->PlayerGuid, profile->PlayerName, SaveData::COMPATABILITY_VERSION,
        std::to_string(DailyChallengeApiClient::DailySeed()), score, meta->IsVictory,
        record.duration, [] {}, [](const std::string&) {});
}

} // namespace game

#include "model/DailyChallenge.h"

#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/RunModifiers.h"
#include "rules/ScoreSubmitter.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr int BOSS_MODE_GEMS = 90;
// The dungeons boss mode drops, removed in this order so that the indices stay right.
constexpr int BOSS_MODE_REMOVED[] = {6, 4, 3, 1};
constexpr int BOSS_MODE_MINIMUM_DUNGEONS = 7;

void AddTreasureAndPerk(SubDungeon& dungeon, int offset)
{
    dungeon.Rewards.push_back(std::make_unique<LocationTreasure>(offset));
    dungeon.Rewards.push_back(std::make_unique<Academy>());
}

} // namespace

DailyChallenge::DailyChallenge()
    : AvailableClasses{HeroClass::warrior, HeroClass::rogue,       HeroClass::priest,
                       HeroClass::mage,    HeroClass::necromancer, HeroClass::hunter},
      tileBlackList{
          {"LuckyAce", true}, {"Pickpocket", true}, {"BloodMoney", true}, {"ThiefGlove", true}}
{
}

std::vector<std::shared_ptr<Effect>> DailyChallenge::GetMods()
{
    std::vector<std::shared_ptr<Effect>> mods;
    // First among the run's effects: the score is taken before the modifier's own effects hear
    // the death or the end of the last dungeon.
    mods.push_back(std::make_shared<ScoreSubmitter>());
    mods.insert(mods.end(), AdditionalMods.begin(), AdditionalMods.end());
    return mods;
}

void DailyChallenge::ModifyJourney(Journey& journey)
{
    if (UseBossMode)
    {
        ModifyJourneyBossesOnly(journey);
    }
}

void DailyChallenge::ModifyJourneyBossesOnly(Journey& journey)
{
    auto& dungeons = journey.Dungeons;
    if (static_cast<int>(dungeons.size()) < BOSS_MODE_MINIMUM_DUNGEONS)
    {
        return;
    }
    for (const int index : BOSS_MODE_REMOVED)
    {
        dungeons.erase(dungeons.begin() + index);
    }
    dungeons.front()->IsCompleted = true;
    GameState* meta = CurrentRun::Meta();
    if (meta != nullptr)
    {
        meta->SetGems(BOSS_MODE_GEMS);
    }
    const int offsets[4][3] = {{20, 30, 0}, {40, 50, 60}, {70, 80, 0}, {90, 0, 0}};
    for (std::size_t index = 0; index + 1 < dungeons.size() && index < 4; ++index)
    {
        SubDungeon& dungeon = *dungeons[index];
        dungeon.Rewards.clear();
        for (const int offset : offsets[index])
        {
            if (offset != 0)
            {
                AddTreasureAndPerk(dungeon, offset);
            }
        }
    }
    if (meta != nullptr)
    {
        meta->CurrentDungeonIndex = 1;
        meta->DungeonsCompleted = 1;
        CurrentRun::Instance().SetDungeonState(nullptr);
    }
    // A boss rush's own list includes its score submission, so a boss-mode run holds two sets
    // of these rules; the duplicate is kept as the game has it.
    const auto bossRush = BossRush().GetMods();
    AdditionalMods.insert(AdditionalMods.end(), bossRush.begin(), bossRush.end());
}

void DailyChallenge::AddAdditionalRandomHero(const std::shared_ptr<Effect>& /*randomTileFilter*/)
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->Hero == nullptr)
    {
        return;
    }
    const HeroClass second = DailyChallengeUtil::RandomHeroDifferentThanSelectedHero(
        meta->Hero->HeroClass, *this, meta->Seed);
    SecondClass = second;
    const auto lender = Catalogue::Get().CreateHero(second);
    if (lender != nullptr && !lender->Perks.empty())
    {
        meta->Hero->Perks.push_back(lender->Perks.front());
    }
}

void DailyChallenge::PerksOnly(Journey& journey)
{
    for (const auto& dungeon : journey.Dungeons)
    {
        auto& rewards = dungeon->Rewards;
        rewards.erase(std::remove_if(rewards.begin(), rewards.end(),
                                     [](const auto& reward) { return reward->Id != Academy::ID; }),
                      rewards.end());
    }
}

} // namespace game

#include "rules/DailyChallengeUtil.h"

#include "audio/MusicManager.h"
#include "core/GlobalProvider.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "model/Catalogue.h"
#include "model/DailyChallenge.h"
#include "model/Tile.h"
#include "model/TilePredicate.h"
#include "presenters/DungeonHud.h"
#include "presenters/OnlineDialogs.h"
#include "profile/DailyChallengeApiClient.h"
#include "rules/RunModifiers.h"
#include "rules/StartCustomRun.h"

#include <string>

namespace game
{
namespace
{

constexpr const char* HALLOWEEN_SUFFIX = "1031";
constexpr int MAGE_ABILITY_THRESHOLD = 70;
constexpr int ABILITY_THRESHOLD = 40;

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int SeedOverride()
{
    return DailyChallengeApiClient::SeedOverride();
}

} // namespace

int DailyChallengeUtil::DateToSeed(const engine::DateTime& date)
{
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

int DailyChallengeUtil::TodaysSeed()
{
    return DateToSeed(engine::DateTime::UtcNow()) + SeedOverride();
}

std::vector<std::unique_ptr<DailyChallenge>> DailyChallengeUtil::AllMods()
{
    std::vector<std::unique_ptr<DailyChallenge>> mods;
    mods.push_back(std::make_unique<Archmage>());
    mods.push_back(std::make_unique<PiratesBooty>());
    mods.push_back(std::make_unique<UnidentifiedLoot>());
    mods.push_back(std::make_unique<EveningTheOdds>());
    mods.push_back(std::make_unique<Pauper>());
    mods.push_back(std::make_unique<SealedDeck>());
    mods.push_back(std::make_unique<DungeonCrawler>());
    mods.push_back(std::make_unique<BossRush>());
    mods.push_back(std::make_unique<ReapersCurse>());
    mods.push_back(std::make_unique<Baron>());
    return mods;
}

std::unique_ptr<DailyChallenge> DailyChallengeUtil::GetChallengeForSeed(int seed)
{
    if (EndsWith(std::to_string(seed), HALLOWEEN_SUFFIX))
    {
        return std::make_unique<ReapersCurse>();
    }
    auto mods = AllMods();
    const int count = static_cast<int>(mods.size());
    // Floor modulo, so that a negative seed still picks from the list.
    const int index = ((seed % count) + count) % count;
    std::unique_ptr<DailyChallenge> challenge = std::move(mods[static_cast<std::size_t>(index)]);
    if (challenge->SupportsBossMode)
    {
        engine::Random generator(seed);
        challenge->UseBossMode = generator.Next(2) != 1;
    }
    return challenge;
}

HeroClass DailyChallengeUtil::HeroForSeed(const DailyChallenge& challenge, int seed)
{
    if (challenge.AvailableClasses.empty())
    {
        return HeroClass::warrior;
    }
    engine::Random generator(seed);
    const int k = generator.Next(static_cast<int>(challenge.AvailableClasses.size()));
    return challenge.AvailableClasses[static_cast<std::size_t>(k)];
}

HeroClass DailyChallengeUtil::TodaysHero()
{
    const int seed = TodaysSeed();
    return HeroForSeed(*GetChallengeForSeed(seed), seed);
}

void DailyChallengeUtil::BeginTodaysChallenge(int /*seedToUse*/, int /*dayOfMonth*/)
{
    OnlineDialogs::Get().DismissMainMenuButtons();
    const int seed = TodaysSeed();
    auto challenge = GetChallengeForSeed(seed);
    challenge->IsExplicitSeed = true;
    MusicManager& music = MusicManager::Instance();
    music.StopWinMusic();
    music.StopLossMusic();
    music.StopShopMusic(false);
    music.StopCurrentMusic();
    music.StartIntroMusic();
    DungeonHud::Get().DismissTopBar();
    const HeroClass hero = HeroForSeed(*challenge, seed);
    StartCustomRun::Go(std::move(challenge), hero, seed);
}

HeroClass DailyChallengeUtil::RandomHeroDifferentThanSelectedHero(HeroClass heroClass,
                                                                  const DailyChallenge& challenge,
                                                                  int seed)
{
    std::vector<HeroClass> others;
    for (const HeroClass candidate : challenge.AvailableClasses)
    {
        if (candidate != heroClass)
        {
            others.push_back(candidate);
        }
    }
    if (others.empty())
    {
        return heroClass;
    }
    engine::Random generator(seed);
    return others[static_cast<std::size_t>(generator.Next(static_cast<int>(others.size())))];
}

std::shared_ptr<Tile> DailyChallengeUtil::BiasedRandomTileForHero(HeroClass heroClass,
                                                                  engine::Random& rng)
{
    const int n = rng.Next(100);
    const int threshold = heroClass == HeroClass::mage ? MAGE_ABILITY_THRESHOLD : ABILITY_THRESHOLD;
    const bool wantsAbility = n > threshold;
    const TilePredicate kind = [wantsAbility](Tile* tile)
    {
        return tile != nullptr &&
               (wantsAbility ? tile->AsAbility() != nullptr : tile->AsItem() != nullptr);
    };
    const auto drawn = Catalogue::Get().RandomCardsForHero(heroClass, 1, kind, 0, &rng);
    if (drawn.empty())
    {
        return nullptr;
    }
    return Catalogue::Get().TileById(drawn.front()->Id, &GlobalProvider::Provider());
}

} // namespace game

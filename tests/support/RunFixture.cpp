#include "tests/support/RunFixture.h"

#include "content/ContentCatalogue.h"
#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/Monster.h"
#include "model/Trait.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/ProcessorPipeline.h"

namespace game::testing
{

Provider& RunProvider()
{
    Provider& provider = GlobalProvider::Provider();
    // First registration wins, so this is harmless once the locator registers the run itself.
    provider.RegisterType<DungeonState>([] { return CurrentRun::Dungeon(); });
    provider.RegisterType<GameState>([] { return CurrentRun::Meta(); });
    return provider;
}

void RunFixture::SetUp()
{
    ResetProcessState();
    RunProvider();
    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    Dungeon().Board->Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
    auto hero = std::make_unique<Hero>();
    hero->Hp = std::make_unique<Stat>(20);
    hero->Provider = &RunProvider();
    Dungeon().Hero = std::move(hero);
    BeltManager::Instance().SetCurrentBelt(Dungeon().Belt.get());
}

void RunFixture::TearDown()
{
    ResetProcessState();
}

DungeonState& RunFixture::Dungeon()
{
    return *CurrentRun::Dungeon();
}

GameState& RunFixture::Meta()
{
    return *CurrentRun::Meta();
}

void RunFixture::GivePerk(std::shared_ptr<Effect> effect, const std::string& id)
{
    auto perk = std::make_shared<Trait>();
    perk->Id = id;
    perk->Effect = std::move(effect);
    TheHero().Perks.push_back(std::move(perk));
}

void RunFixture::BeginBattle(Monster& monster)
{
    Dungeon().Battle = std::make_unique<BattleState>();
    Dungeon().Battle->Monster = &monster;
}

} // namespace game::testing

#include "tests/minions/MinionFixture.h"

#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "effects/items/Companion.h"
#include "effects/items/DraftScreen.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Minion.h"
#include "profile/CurrentPlatform.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/Numbers.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "ui/battle/BattleScene.h"
#include "ui/battle/MonsterViewActions.h"

#include <random>
#include <system_error>
#include <utility>

namespace game::testing
{
namespace
{

std::shared_ptr<Tile> StandIn(const std::string& id)
{
    auto ability = std::make_shared<Ability>();
    ability->Id = id;
    ability->Durability = std::make_unique<Stat>(Numbers::INFINITE);
    ability->CanMinionUse = true;
    return ability;
}

std::vector<std::shared_ptr<Attack>> Strikes(int damage)
{
    auto attack = std::make_shared<Attack>();
    attack->SetName("Strike");
    attack->AddDetail(AttackDetail::Attack(damage));
    return {attack};
}

} // namespace

void DeathWitness::OnMinionDied(Minion* minion)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    bool inBelt = false;
    if (dungeon != nullptr && dungeon->Belt != nullptr && minion != nullptr)
    {
        for (const auto& held : dungeon->Belt->Minions())
        {
            inBelt = inBelt || held->Id == minion->Id;
        }
    }
    _journal->push_back(std::string("died ") + (inBelt ? "in belt" : "after removal"));
}

void MinionFixture::SetUp()
{
    RunFixture::SetUp();
    views = std::make_unique<ActionViewsRecorder>();
    DebounceHelper::Instance().Forget();
    DebounceHelper::Instance().SetClock(clock);
    std::random_device device;
    _dataFolder = std::filesystem::temp_directory_path() /
                  ("ninecell-minions-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_dataFolder);
    PlatformSettings settings;
    settings.dataPath = _dataFolder.string();
    CurrentPlatform::Install(std::move(settings));
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            if (const auto it = catalogue.find(id); it != catalogue.end())
            {
                return it->second;
            }
            for (const auto& entry : CompanionTileTable())
            {
                if (entry.id == id)
                {
                    return entry.build;
                }
            }
            return [id] { return StandIn(id); };
        });
}

void MinionFixture::TearDown()
{
    DraftScreen::CloseAll();
    Timeline::Instance().ClearQueue();
    UiStackManager::Initialize();
    BattleScene::Close();
    EngineHost::Install(nullptr);
    _engine.reset();
    views.reset();
    DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
    DebounceHelper::Instance().Forget();
    RunFixture::TearDown();
    CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

std::shared_ptr<Monster> MinionFixture::AddMonster(const std::string& id, int hp, int damage,
                                                   int cell)
{
    catalogue[id] = [damage]() -> std::shared_ptr<Tile>
    {
        auto monster = std::make_shared<Monster>();
        monster->Hp = std::make_unique<Stat>(10);
        monster->Attacks = Strikes(damage);
        return monster;
    };
    auto monster = MakeTile<Monster>(id);
    monster->Guid = id + "-" + std::to_string(cell);
    monster->Hp = std::make_unique<Stat>(hp);
    monster->Attacks = Strikes(damage);
    for (const auto& attack : monster->Attacks)
    {
        attack->Owner = monster.get();
    }
    Place(monster, cell);
    return monster;
}

std::shared_ptr<Minion> MinionFixture::MakeMinion(const std::string& id, int hp, int attack)
{
    auto minion = MakeTile<Minion>(id);
    minion->Hp = std::make_unique<Stat>(hp);
    minion->Attack = attack;
    minion->Guid = id + "-guid";
    return minion;
}

std::shared_ptr<Companion> MinionFixture::TakeCompanion()
{
    auto tile = TileFactory::TileById("VidoMinion", &RunProvider());
    auto companion = std::dynamic_pointer_cast<Companion>(tile);
    AddTileToBeltTask::Execute(tile, true, true, nullptr);
    Settle();
    return companion;
}

void MinionFixture::EnterBattle(Monster& monster)
{
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
        std::static_pointer_cast<Tile>(monster.shared_from_this()), &TheBoard()));
    Settle();
}

void MinionFixture::Fight(Monster& monster)
{
    MonsterViewActions::RightActionSelected(monster);
    Settle();
}

void MinionFixture::Tap(const std::shared_ptr<Tile>& tile, Belt* belt)
{
    SelectTileInBeltTask::Execute(tile.get(), belt != nullptr ? belt : &TheBelt(), true);
    Settle();
}

void MinionFixture::Settle(double maxSeconds)
{
    constexpr double FRAME = 0.05;
    constexpr double QUIET = 1.5;
    double quiet = 0.0;
    for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += FRAME)
    {
        quiet = Timeline::Instance().QueuedEventCount() == 0 ? quiet + FRAME : 0.0;
        if (quiet >= QUIET)
        {
            return;
        }
        _engine->Step(FRAME);
    }
    ADD_FAILURE() << "the timeline never went quiet: " << Timeline::Instance().QueuedEventCount()
                  << " tasks still wait";
}

Unit* MinionFixture::ActiveUnit() const
{
    return ActiveHeroManager::Instance().ActiveUnit;
}

} // namespace game::testing

#include "tests/battle/BattleFixture.h"

#include "content/TileFactory.h"
#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Board.h"
#include "profile/CurrentPlatform.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "ui/battle/BattleScene.h"
#include "ui/battle/MonsterViewActions.h"

#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace game::testing
{

void BattleFixture::SetUp()
{
    RunFixture::SetUp();
    std::random_device device;
    _dataFolder = std::filesystem::temp_directory_path() /
                  ("ninecell-battle-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_dataFolder);
    PlatformSettings settings;
    settings.dataPath = _dataFolder.string();
    CurrentPlatform::Install(std::move(settings));
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            const auto it = catalogue.find(id);
            if (it == catalogue.end())
            {
                return {};
            }
            AttackBuilder attacks = it->second;
            return [attacks]() -> std::shared_ptr<Tile>
            {
                auto monster = std::make_shared<Monster>();
                monster->Hp = std::make_unique<Stat>(10);
                monster->Attacks = attacks();
                return monster;
            };
        });
}

void BattleFixture::TearDown()
{
    Timeline::Instance().ClearQueue();
    UiStackManager::Initialize();
    BattleScene::Close();
    EngineHost::Install(nullptr);
    _engine.reset();
    RunFixture::TearDown();
    CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

std::shared_ptr<Monster> BattleFixture::AddMonster(const std::string& id, int hp,
                                                   AttackBuilder attacks, int cell)
{
    catalogue[id] = attacks;
    auto monster = MakeTile<Monster>(id);
    monster->Guid = id + "-" + std::to_string(cell);
    monster->Hp = std::make_unique<Stat>(hp);
    monster->Attacks = attacks();
    for (const auto& attack : monster->Attacks)
    {
        attack->Owner = monster.get();
    }
    if (cell >= 0)
    {
        Place(monster, cell);
    }
    return monster;
}

std::shared_ptr<Attack>
BattleFixture::MakeAttack(std::vector<std::shared_ptr<AttackDetail>> details,
                          const std::string& name)
{
    auto attack = std::make_shared<Attack>();
    attack->SetName(name);
    for (auto& detail : details)
    {
        attack->AddDetail(std::move(detail));
    }
    return attack;
}

BattleFixture::AttackBuilder BattleFixture::Hits(std::vector<int> damages)
{
    return [damages]
    {
        std::vector<std::shared_ptr<Attack>> attacks;
        for (const int damage : damages)
        {
            attacks.push_back(MakeAttack({AttackDetail::Attack(damage)}));
        }
        return attacks;
    };
}

void BattleFixture::EnterBattle(Monster& monster)
{
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
        std::static_pointer_cast<Tile>(monster.shared_from_this()), &TheBoard()));
    Settle();
}

void BattleFixture::Fight(Monster& monster)
{
    MonsterViewActions::RightActionSelected(monster);
    Settle();
}

void BattleFixture::Step(double seconds)
{
    _engine->Step(seconds);
}

void BattleFixture::Settle(double maxSeconds)
{
    constexpr double FRAME = 0.05;
    // Longer than the longest delay the battle leaves behind without a task (a death's second).
    constexpr double QUIET = 1.5;
    double quiet = 0.0;
    for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += FRAME)
    {
        quiet = Timeline::Instance().QueuedEventCount() == 0 ? quiet + FRAME : 0.0;
        if (quiet >= QUIET)
        {
            return;
        }
        Step(FRAME);
    }
    ADD_FAILURE() << "the timeline never went quiet: " << Timeline::Instance().QueuedEventCount()
                  << " tasks still wait";
}

} // namespace game::testing

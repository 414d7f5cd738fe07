#include "tests/weapons/WeaponFixture.h"

#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "profile/CurrentPlatform.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "ui/battle/BattleScene.h"
#include "ui/battle/MonsterViewActions.h"
#include "ui/dungeon/ToastPresenter.h"

#include <random>
#include <system_error>
#include <utility>

namespace game::testing
{
namespace
{

std::vector<std::shared_ptr<Attack>> AttacksOf(const std::vector<int>& hits)
{
    std::vector<std::shared_ptr<Attack>> attacks;
    for (const int damage : hits)
    {
        auto attack = std::make_shared<Attack>();
        attack->SetName("Strike");
        attack->AddDetail(AttackDetail::Attack(damage));
        attacks.push_back(attack);
    }
    return attacks;
}

class ToastRecorder final : public ToastPresenter
{
public:
    void ShowError(const std::string& message, double /*seconds*/) override
    {
        shown.push_back(message);
    }

    std::vector<std::string> shown;
};

ToastRecorder* InstalledToasts = nullptr;

} // namespace

std::vector<std::string>& WeaponFixture::Toasts()
{
    return InstalledToasts->shown;
}

void WeaponFixture::SetUp()
{
    RunFixture::SetUp();
    std::random_device device;
    _dataFolder = std::filesystem::temp_directory_path() /
                  ("ninecell-weapons-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_dataFolder);
    PlatformSettings settings;
    settings.dataPath = _dataFolder.string();
    CurrentPlatform::Install(std::move(settings));
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            if (const auto hits = _monsterHits.find(id); hits != _monsterHits.end())
            {
                const std::vector<int> pattern = hits->second;
                return [pattern]() -> std::shared_ptr<Tile>
                {
                    auto monster = std::make_shared<Monster>();
                    monster->Hp = std::make_unique<Stat>(10);
                    monster->Attacks = AttacksOf(pattern);
                    return monster;
                };
            }
            if (const auto extra = extraTiles.find(id); extra != extraTiles.end())
            {
                return extra->second;
            }
            for (const auto& table : {BaseWeaponTable(), BaseArmorTable()})
            {
                for (const TileBuilderEntry& entry : table)
                {
                    if (entry.id == id)
                    {
                        return entry.build;
                    }
                }
            }
            return {};
        });
    auto toasts = std::make_unique<ToastRecorder>();
    InstalledToasts = toasts.get();
    ToastPresenter::Slot::Install(std::move(toasts));
    lurker = AddMonster("Lurker", 10, {1}, -1);
    Dungeon().DungeonDeck.AddCard(lurker);
}

void WeaponFixture::TearDown()
{
    Timeline::Instance().ClearQueue();
    ToastPresenter::Slot::Install(nullptr);
    InstalledToasts = nullptr;
    UiStackManager::Initialize();
    BattleScene::Close();
    EngineHost::Install(nullptr);
    _engine.reset();
    RunFixture::TearDown();
    CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

std::shared_ptr<Item> WeaponFixture::Build(const std::string& id)
{
    auto tile = TileFactory::TileById(id, &RunProvider());
    EXPECT_NE(tile, nullptr) << id;
    return tile != nullptr ? std::static_pointer_cast<Item>(tile) : nullptr;
}

std::shared_ptr<Item> WeaponFixture::CarryBuilt(const std::string& id, int slot)
{
    return Carry(Build(id), slot);
}

bool WeaponFixture::Equip(const std::shared_ptr<Tile>& tile)
{
    SelectTileInBeltTask::Execute(tile.get(), &TheBelt(), true);
    return IsEquipped(tile);
}

bool WeaponFixture::IsEquipped(const std::shared_ptr<Tile>& tile)
{
    return TheBelt().IsTileSelected(tile.get());
}

std::shared_ptr<Monster> WeaponFixture::AddMonster(const std::string& id, int hp,
                                                   std::vector<int> hits, int cell)
{
    _monsterHits[id] = hits;
    auto monster = MakeTile<Monster>(id);
    monster->Guid = id + "-" + std::to_string(cell);
    monster->Hp = std::make_unique<Stat>(hp);
    monster->Attacks = AttacksOf(hits);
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

void WeaponFixture::EnterBattle(Monster& monster)
{
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
        std::static_pointer_cast<Tile>(monster.shared_from_this()), &TheBoard()));
    Settle();
}

void WeaponFixture::Fight(Monster& monster)
{
    MonsterViewActions::RightActionSelected(monster);
    Settle();
}

void WeaponFixture::LeaveBattle()
{
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->ClickFlee();
        Settle();
    }
}

void WeaponFixture::Step(double seconds)
{
    _engine->Step(seconds);
}

void WeaponFixture::Settle(double maxSeconds)
{
    constexpr double FRAME = 0.05;
    // Longer than the longest delay an item or a battle leaves behind without a task.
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

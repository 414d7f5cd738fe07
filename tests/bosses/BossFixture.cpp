#include "tests/bosses/BossFixture.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Log.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Board.h"
#include "profile/CurrentPlatform.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "ui/battle/BattleScene.h"
#include "ui/battle/MonsterViewActions.h"

#include <algorithm>
#include <random>
#include <system_error>
#include <utility>

namespace game::testing
{

int ViewRecorder::CountSound(const std::string& path) const
{
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
}

void BossFixture::SetUp()
{
    RunFixture::SetUp();
    engine::Log::SetConsoleEnabled(false);
    std::random_device device;
    _dataFolder = std::filesystem::temp_directory_path() /
                  ("ninecell-bosses-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_dataFolder);
    PlatformSettings settings;
    settings.dataPath = _dataFolder.string();
    CurrentPlatform::Install(std::move(settings));
    _audio = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{48000, 17});
    LoopingSoundManager::Release();
    MusicManager::ClearInstance();
    AudioHost::Install(_audio.get());
    _audio->LoadBank(GameBanks::MASTER_BANK, false);
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
    ActionViews::Install(&views);
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            if (const auto it = _extraTiles.find(id); it != _extraTiles.end())
            {
                return it->second;
            }
            for (const TileBuilderEntry& entry : BossTable())
            {
                if (entry.id == id)
                {
                    return entry.build;
                }
            }
            return {};
        });
}

void BossFixture::TearDown()
{
    Timeline::Instance().ClearQueue();
    UiStackManager::Initialize();
    BattleScene::Close();
    ActionViews::Install(nullptr);
    EngineHost::Install(nullptr);
    _engine.reset();
    RunFixture::TearDown();
    LoopingSoundManager::Release();
    MusicManager::ClearInstance();
    AudioHost::Install(nullptr);
    _audio.reset();
    CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
    engine::Log::SetConsoleEnabled(true);
}

std::shared_ptr<Monster> BossFixture::AddBoss(const std::string& id, int cell)
{
    auto boss = TileFactory::MonsterById(id, &RunProvider());
    if (boss != nullptr && cell >= 0)
    {
        Place(boss, cell);
    }
    return boss;
}

std::shared_ptr<Monster> BossFixture::AddMonster(const std::string& id, int hp, int damage,
                                                 int cell)
{
    _extraTiles[id] = [hp, damage]() -> std::shared_ptr<Tile>
    {
        auto monster = std::make_shared<Monster>();
        monster->Hp = std::make_unique<Stat>(hp);
        auto attack = std::make_shared<Attack>();
        attack->SetName("Strike");
        attack->AddDetail(AttackDetail::Attack(damage));
        monster->Attacks.push_back(std::move(attack));
        return monster;
    };
    auto monster = TileFactory::MonsterById(id, &RunProvider());
    if (monster != nullptr && cell >= 0)
    {
        Place(monster, cell);
    }
    return monster;
}

void BossFixture::AddTileToCatalogue(const std::string& id, TileBuilder builder)
{
    _extraTiles[id] = std::move(builder);
}

void BossFixture::EnterBattle(Monster& monster)
{
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
        std::static_pointer_cast<Tile>(monster.shared_from_this()), &TheBoard()));
    Settle();
}

void BossFixture::Fight(Monster& monster)
{
    MonsterViewActions::RightActionSelected(monster);
    Settle();
}

void BossFixture::LeaveBattle()
{
    if (BattleScene::Current() != nullptr)
    {
        BattleScene::Current()->ClickFlee();
        Settle();
    }
    if (BattleScene::Current() != nullptr)
    {
        BattleScene::Current()->ClickCancel();
        Settle();
    }
    EXPECT_EQ(Dungeon().Battle, nullptr) << "the battle is over";
}

void BossFixture::Step(double seconds)
{
    _engine->Step(seconds);
    _audio->Update(seconds);
}

void BossFixture::Settle(double maxSeconds)
{
    constexpr double FRAME = 0.05;
    // Longer than the longest delay a rule leaves behind without a task (a death's second).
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

bool BossFixture::IsInDeck(const Tile* tile)
{
    const auto& cards = Dungeon().DungeonDeck.CardsReadOnly();
    return std::any_of(cards.begin(), cards.end(),
                       [tile](const auto& card) { return card.get() == tile; });
}

} // namespace game::testing

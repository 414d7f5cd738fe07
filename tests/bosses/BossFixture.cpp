#include "tests/bosses/BossFixture.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/Log.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "presenters/BattleScene.h"

#include <algorithm>
#include <utility>

namespace game::testing
{

int ViewRecorder::CountSound(const std::string& path) const
{
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
}

void BossFixture::SetUp()
{
    engine::Log::SetConsoleEnabled(false);
    SteppedRunFixture::SetUp();
    // A boss fight runs longer than a plain battle before it goes quiet.
    SetSettleLimit(60.0);
    _audio = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{48000, 17});
    LoopingSoundManager::Release();
    MusicManager::ClearInstance();
    AudioHost::Install(_audio.get());
    InstallFastAnimationsAmbience();
    _audio->LoadBank(GameBanks::MASTER_BANK, false);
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
    SteppedRunFixture::TearDown();
    ActionViews::Install(nullptr);
    LoopingSoundManager::Release();
    MusicManager::ClearInstance();
    AudioHost::Install(nullptr);
    _audio.reset();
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
    SteppedRunFixture::Step(seconds);
    _audio->Update(seconds);
}

bool BossFixture::IsInDeck(const Tile* tile)
{
    const auto& cards = Dungeon().DungeonDeck.CardsReadOnly();
    return std::any_of(cards.begin(), cards.end(),
                       [tile](const auto& card) { return card.get() == tile; });
}

} // namespace game::testing

#include "tests/model/RunSaveTestSupport.h"

#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "effects/base/composites/DoMultipleTimes.h"
#include "effects/buffs/Corrupted.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/AutosaveManager.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Campaign.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/Reward.h"
#include "model/RunSave.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Regenerate.h"
#include "model/buffs/Stunned.h"
#include "model/buffs/TempBlockBuff.h"
#include "profile/CurrentPlatform.h"
#include "rules/RunModifiers.h"
#include "tests/support/RunFixture.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace game::testing
{
namespace
{

std::shared_ptr<Tile> BuildSword()
{
    auto sword = std::make_shared<Item>();
    sword->Name = "Sword";
    sword->Description = "Deal {0} damage";
    sword->DescriptionArgs = std::vector<std::string>{"3"};
    sword->Sprite = "sword";
    sword->Cost = 5;
    sword->Durability = std::make_unique<Stat>(3);
    sword->ItemType = ItemType::Attack;
    sword->PrimaryAttribute = PrimaryAttributeType::Attack;
    sword->AddEffect(std::make_shared<ApplyNTimes>(2, std::make_shared<Effect>()));
    return sword;
}

std::shared_ptr<Tile> BuildFireball()
{
    auto fireball = std::make_shared<Ability>();
    fireball->Name = "Fireball";
    fireball->Cost = 7;
    fireball->Durability = std::make_unique<Stat>(2);
    fireball->SpriteColor = engine::Color{0.25f, 0.5f, 0.75f, 1.0f};
    fireball->AddEffect(std::make_shared<DoMultipleTimes>(3, std::make_shared<Effect>()));
    return fireball;
}

std::shared_ptr<Tile> BuildRock()
{
    auto rock = std::make_shared<Tile>();
    rock->Name = "Rock";
    rock->IsDiscardable = false;
    return rock;
}

std::shared_ptr<Tile> BuildGoblin()
{
    auto goblin = std::make_shared<Monster>();
    goblin->Name = "Goblin";
    goblin->SkeletalAsset = "goblin";
    goblin->Skin = "green";
    goblin->Hp = std::make_unique<Stat>(12);
    goblin->Armor = 1;
    goblin->AttackTypeForSfx = AttackType::Blunt;
    goblin->BodyTypeForSfx = BodyType::Hard;
    auto stab = std::make_shared<Attack>();
    stab->SetName("Stab");
    auto slash = std::make_shared<Attack>();
    slash->SetName("Slash");
    slash->AddDetail(AttackDetail::Attack(3));
    slash->AddDetail(AttackDetail::Poison(1));
    goblin->Attacks = {stab, slash};
    auto effect = std::make_shared<Effect>();
    effect->SetId("GoblinCunning");
    goblin->AddEffect(effect);
    return goblin;
}

std::shared_ptr<Tile> BuildWolf()
{
    auto wolf = std::make_shared<Minion>();
    wolf->Name = "Wolf";
    wolf->Hp = std::make_unique<Stat>(5);
    wolf->Attack = 2;
    wolf->Cost = 3;
    return wolf;
}

std::shared_ptr<Trait> BuildTough()
{
    auto perk = std::make_shared<Trait>();
    perk->Name = "Tough";
    perk->Description = "Take less damage";
    perk->IncludedClasses = "warrior";
    perk->Color = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    perk->EffectGenerator = []
    { return std::make_shared<ApplyNTimes>(1, std::make_shared<Effect>()); };
    perk->ProcessorGenerator = [] { return std::make_shared<Processor>(); };
    return perk;
}

std::unique_ptr<Hero> BuildWarrior()
{
    auto hero = std::make_unique<Hero>();
    hero->Name = "Warrior";
    hero->HeroClass = HeroClass::warrior;
    hero->PortraitSprite = "warrior";
    hero->AttackVo = "event:/vo/warrior/attack";
    hero->Hp = std::make_unique<Stat>(30);
    hero->Attack = std::make_unique<Stat>(2);
    return hero;
}

std::unique_ptr<SubDungeon> BuildDungeon(const std::string& name, int tier)
{
    auto dungeon = std::make_unique<SubDungeon>();
    dungeon->Name = name;
    dungeon->Tier = tier;
    return dungeon;
}

template <class T> std::shared_ptr<T> Make(const std::string& id)
{
    return std::dynamic_pointer_cast<T>(TileFactory::TileById(id, &RunProvider()));
}

} // namespace

void ClientControl::Hold()
{
    std::lock_guard lock(_mutex);
    _isHeld = true;
}

void ClientControl::Release()
{
    {
        std::lock_guard lock(_mutex);
        _isHeld = false;
    }
    _changed.notify_all();
}

void ClientControl::WaitWhileHeld()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isHeld; });
}

ControlledClient::ControlledClient(std::string dataPath, std::shared_ptr<ClientControl> control)
    : DefaultPlatformClient(std::move(dataPath)), _control(std::move(control))
{
}

engine::FileStatus ControlledClient::WriteFile(const std::string& filename,
                                               const std::string& contents)
{
    _control->WaitWhileHeld();
    if (_control->failWrites)
    {
        return engine::FileStatus::Failure("the disk is full");
    }
    return DefaultPlatformClient::WriteFile(filename, contents);
}

void InstallTestCatalogue()
{
    TileFactory::SetBuilderLookup(
        [](const std::string& id) -> TileFactory::Builder
        {
            if (id == "Sword")
            {
                return &BuildSword;
            }
            if (id == "Fireball")
            {
                return &BuildFireball;
            }
            if (id == "Rock")
            {
                return &BuildRock;
            }
            if (id == "Goblin")
            {
                return &BuildGoblin;
            }
            if (id == "Wolf")
            {
                return &BuildWolf;
            }
            return {};
        });
    TileFactory::SetPerkBuilderLookup(
        [](const std::string& id) -> TileFactory::PerkBuilder {
            return id == "Tough" ? TileFactory::PerkBuilder(&BuildTough)
                                 : TileFactory::PerkBuilder();
        });
    HeroFactory::SetBuilderLookup(
        [](HeroClass heroClass) -> HeroFactory::Builder
        {
            return heroClass == HeroClass::warrior ? HeroFactory::Builder(&BuildWarrior)
                                                   : HeroFactory::Builder();
        });
    Dungeons::SetBuilderLookup(
        [](const std::string& id) -> Dungeons::Builder
        {
            if (id == "Crypt")
            {
                return [] { return BuildDungeon("The Crypt", 1); };
            }
            if (id == "Caves")
            {
                return [] { return BuildDungeon("The Caves", 2); };
            }
            return {};
        });
}

void InstallMidDungeonRun()
{
    RunProvider();
    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    GameState& meta = *CurrentRun::Meta();
    DungeonState& dungeon = *CurrentRun::Dungeon();

    meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
    meta.Hero->Perks.push_back(TileFactory::PerkById("Tough"));
    meta.GameMode = std::make_unique<GameModeZozedirudu>();
    meta.PrestigeLevel = 2;
    // A modifier class of its own, with fields changed during set-up.
    auto modifiers = std::make_unique<Baron>();
    modifiers->Name = "Boss rush";
    modifiers->UseBossMode = true;
    modifiers->SecondClass = HeroClass::rogue;
    meta.CustomModifiers = std::move(modifiers);
    auto campaign = std::make_unique<Campaign>();
    campaign->Id = "Ashes";
    campaign->HeroClass = HeroClass::rogue;
    auto act = std::make_unique<Journey>();
    act->Id = "ActOne";
    act->Dungeons.push_back(Dungeons::SubDungeonById("Caves"));
    campaign->Dungeons.push_back(std::move(act));
    campaign->Dialogs.push_back(Campaign::TravelDialog{{"The road is long.", "Walk it."}});
    meta.CurrentCampaign = std::move(campaign);
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    journey->Dungeons.push_back(Dungeons::SubDungeonById("Crypt"));
    journey->Dungeons.push_back(Dungeons::SubDungeonById("Caves"));
    auto reward = std::make_unique<Reward>();
    reward->Id = "GoldReward";
    reward->IconPath = "coin";
    journey->Dungeons[0]->Rewards.push_back(std::move(reward));
    journey->Dungeons[0]->Rewards.push_back(std::make_unique<LocationTreasure>(17));
    meta.CurrentJourney = std::move(journey);
    meta.CurrentDungeonIndex = 0;
    auto globalCounter = std::make_shared<ApplyNTimes>(3, std::make_shared<Effect>());
    globalCounter->Apply();
    meta.AddGlobalEffect(globalCounter);
    meta.ElapsedTicks = 1234567890123;
    meta.MonstersDefeated = 3;
    meta.TilesAcquired = 4;
    meta.GetAvailablePerks().push_back(TileFactory::PerkById("Tough"));
    meta.Seed = 1234;
    meta.Rng = engine::Random(meta.Seed);
    for (int i = 0; i < 5; ++i)
    {
        meta.Rng.Next();
    }
    meta.ShopRerolls = 1;
    auto shop = std::make_unique<ShopViewModel>();
    shop->Items = {Make<Tile>("Sword"), nullptr, Make<Tile>("Wolf")};
    meta.CurrentShopViewModel = std::move(shop);
    meta.SetGems(12);
    meta.UpdateGems(5);
    meta.PackCost = 10;
    meta.HeroDeck.AddCard(Make<Tile>("Sword"));
    meta.HeroDeck.AddCard(Make<Tile>("Fireball"));
    meta.HeroDeck.AddCard(Make<Tile>("Rock"));
    meta.CurrentMapNodeIndex = 1;

    std::unique_ptr<Hero> hero = HeroFactory::CreateHero(HeroClass::warrior);
    hero->Hp->Set(17);
    auto block = std::make_shared<TempBlockBuff>();
    block->SetLevel(1);
    hero->Buffs().Set(block->Id, block);
    block->Attach(hero.get());
    std::shared_ptr<Trait> perk = TileFactory::PerkById("Tough");
    perk->Effect->Apply();
    hero->Perks.push_back(perk);
    dungeon.Hero = std::move(hero);

    dungeon.Board->Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
    std::shared_ptr<Monster> goblin = Make<Monster>("Goblin");
    goblin->Hp->Set(7);
    goblin->Block = 2;
    goblin->Armor = 0;
    goblin->AttackIndex = 1;
    goblin->IsIntroduced = true;
    // Not in id order, so that a save that lost the order would show it.
    auto stunned = std::make_shared<Stunned>();
    auto poison = std::make_shared<Poison>(2);
    goblin->Buffs().Set(stunned->Id, stunned);
    goblin->Buffs().Set(poison->Id, poison);
    for (const auto& buff : goblin->SafeBuffList())
    {
        buff->Attach(goblin.get());
    }
    dungeon.Board->Tiles[4] = goblin;
    std::shared_ptr<Tile> rock = Make<Tile>("Rock");
    dungeon.Board->Tiles[7] = rock;

    std::shared_ptr<Item> sword = Make<Item>("Sword");
    sword->Durability->Set(1);
    sword->EffectsReadOnly().front()->Apply();
    dungeon.Belt->SetTileAt(0, sword);
    std::shared_ptr<Ability> fireball = Make<Ability>("Fireball");
    fireball->IsAcquired = true;
    dungeon.Belt->SetTileAt(1, fireball);
    std::shared_ptr<Minion> wolf = Make<Minion>("Wolf");
    wolf->OriginalSource = rock;
    auto regenerate = std::make_shared<Regenerate>();
    wolf->Buffs().Set(regenerate->Id, regenerate);
    regenerate->Attach(wolf.get());
    dungeon.Belt->SetTileAt(2, wolf);

    dungeon.GlobalEffects.push_back(
        std::make_shared<DoMultipleTimes>(2, std::make_shared<Effect>()));
    dungeon.Gold = 42;
    dungeon.AreInitialTasksCompleted = true;
    dungeon.DungeonDeck.AddCard(Make<Tile>("Goblin"));
    dungeon.DungeonDeck.AddCard(Make<Tile>("Sword"));
}

std::string RunText(CurrentRun& run)
{
    return RunSave::AsJson(run);
}

void RunSaveFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallTestCatalogue();
    std::random_device device;
    _dataFolder = std::filesystem::temp_directory_path() /
                  ("ninecell-runsave-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_dataFolder);
    InstallPlatform();
}

void RunSaveFixture::TearDown()
{
    client->Release();
    AutosaveManager::Stop();
    RunSave::StopBackgroundSaves();
    RunSave::Flush();
    CurrentPlatform::Shutdown();
    ResetProcessState();
    CurrentRun::ClearInstance();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
    EngineFixture::TearDown();
}

void RunSaveFixture::InstallPlatform()
{
    PlatformSettings settings;
    settings.dataPath = _dataFolder.string();
    settings.preferredClient = [control = client](const std::string& dataPath)
    { return std::make_unique<ControlledClient>(dataPath, control); };
    CurrentPlatform::Install(std::move(settings));
}

std::string RunSaveFixture::DataFile(const std::string& name) const
{
    return (_dataFolder / name).string();
}

std::optional<std::string> RunSaveFixture::ReadDataFile(const std::string& name) const
{
    std::ifstream in(_dataFolder / name, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void RunSaveFixture::WriteDataFile(const std::string& name, const std::string& text) const
{
    std::ofstream out(_dataFolder / name, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace game::testing

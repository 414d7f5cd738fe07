#include "content/Campaigns.h"
#include "content/CardPools.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/Timeline.h"
#include "engine/Random.h"
#include "model/Campaign.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/RunSave.h"
#include "model/ShopViewModel.h"
#include "profile/HeroClassNames.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/LocationUtil.h"
#include "rules/ShopUtil.h"
#include "rules/Zozedirudu.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunFixture.h"
#include "tests/support/TempDataFolder.h"
#include "ui/map/CampaignJourneys.h"
#include "ui/map/CampaignMapPicker.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A standard warrior run between its first and second dungeon, with a profile and a data
// folder of its own, so that what the shop and the deck box change can be read back from the
// run save as a quit and a resume would.
class BetweenDungeonsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        RunProvider();
        _folder.emplace();
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        CurrentRun::Instance().SetDungeonState(nullptr);
        GameState& meta = Meta();
        meta.Seed = 4321;
        meta.Rng = engine::Random(meta.Seed);
        meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        meta.CurrentDungeonIndex = 1;
        meta.DungeonsCompleted = 1;
        meta.SetGems(0);
        // A warrior pool of twelve cards of every rarity, so that every stock is full.
        std::string pool = "TileId,HeroClass,UnlockLevel,Rarity\n";
        for (int i = 0; i < 12; ++i)
        {
            pool += "Card" + std::to_string(i) + ",warrior,0," + std::to_string(i % 3) + "\n";
        }
        CardPools::LoadFromText(pool);
        TileFactory::SetBuilderLookup(
            [](const std::string& id) -> TileFactory::Builder
            { return [id] { return std::static_pointer_cast<Tile>(MakeTile<Item>(id)); }; });
        // The run as the dungeon's end left it on disk.
        CurrentRun::Instance().SaveToFile(true);
        RunSave::Flush();
    }

    void TearDown() override
    {
        RunSave::Flush();
        CardPools::LoadFromText({});
        ResetProcessState();
        CurrentRun::Instance().SetGameState(nullptr);
        Storage::Instance().ActiveSave = nullptr;
        _folder.reset();
        EngineFixture::TearDown();
    }

    static GameState& Meta() { return *CurrentRun::Meta(); }

    // A stock of the given tiles, in slot order.
    static void Stock(const std::vector<std::shared_ptr<Tile>>& tiles)
    {
        auto shop = std::make_unique<ShopViewModel>();
        shop->Items = tiles;
        Meta().CurrentShopViewModel = std::move(shop);
    }

    static bool DeckHolds(const GameState& meta, const std::string& id)
    {
        const auto cards = meta.HeroDeck.Cards();
        return std::any_of(cards.begin(), cards.end(),
                           [&id](const auto& card) { return card != nullptr && card->Id == id; });
    }

    // Lets the save routines run, writes what they handed over, drops the run as a quit to the
    // menu does and reads it back from its file.
    void QuitAndResume()
    {
        Run(1.0);
        RunSave::Flush();
        CurrentRun::Instance().SetGameState(nullptr);
        CurrentRun::Load();
        ASSERT_NE(CurrentRun::Meta(), nullptr) << "the run save was not written";
    }

private:
    std::optional<TempDataFolder> _folder;
};

TEST_F(BetweenDungeonsTest, BuyingWithExactlyThePriceEmptiesTheSlotAndTheRunSaveKeepsIt)
{
    const auto sword = MakeTile<Item>("ShortSword");
    const auto helm = MakeTile<Item>("BucketHelm");
    Stock({sword, helm});
    const int price = ShopUtil::CostForTile(*sword);
    Meta().SetGems(price - 1);

    EXPECT_EQ(ShopUtil::TryBuy(0), ShopOutcome::NotEnoughGems);
    EXPECT_EQ(Meta().Gems(), price - 1);
    EXPECT_EQ(Meta().CurrentShopViewModel->Items[0], sword) << "a refused purchase changes nothing";

    Meta().SetGems(price);
    EXPECT_EQ(ShopUtil::TryBuy(0), ShopOutcome::Done);
    EXPECT_EQ(Meta().Gems(), 0);
    EXPECT_EQ(Meta().CurrentShopViewModel->Items[0], nullptr);
    EXPECT_EQ(Meta().CurrentShopViewModel->Items[1], helm) << "the other slots keep their cards";
    EXPECT_TRUE(DeckHolds(Meta(), "ShortSword"));
    EXPECT_EQ(ShopUtil::TryBuy(0), ShopOutcome::Refused) << "an empty slot sells nothing";
    EXPECT_EQ(ShopUtil::TryBuy(7), ShopOutcome::Refused);

    QuitAndResume();
    EXPECT_EQ(Meta().Gems(), 0);
    EXPECT_TRUE(DeckHolds(Meta(), "ShortSword"));
    ASSERT_NE(Meta().CurrentShopViewModel, nullptr);
    ASSERT_EQ(Meta().CurrentShopViewModel->Items.size(), 2u);
    EXPECT_EQ(Meta().CurrentShopViewModel->Items[0], nullptr);
    ASSERT_NE(Meta().CurrentShopViewModel->Items[1], nullptr);
    EXPECT_EQ(Meta().CurrentShopViewModel->Items[1]->Id, "BucketHelm");
}

TEST_F(BetweenDungeonsTest, RerollsCostFiveTenThenFifteenAndEachStockIsTheOneItsSeedDraws)
{
    Meta().SetGems(100);
    int spent = 0;
    for (const int expected : {5, 10, 15, 15})
    {
        ASSERT_EQ(ShopUtil::RerollCost(), expected);
        ASSERT_EQ(ShopUtil::TryReroll(), ShopOutcome::Done);
        spent += expected;
        EXPECT_EQ(Meta().Gems(), 100 - spent);
        // What the screen shows is what a preview drawn for the same reroll count shows.
        const auto preview =
            ShopViewModel::CreateTileShop(Meta().ShopRerolls + ShopViewModel::REROLL_SEED_OFFSET);
        ASSERT_EQ(preview->Items.size(), static_cast<std::size_t>(ShopViewModel::STOCK_SIZE));
        ASSERT_EQ(preview->Items.size(), Meta().CurrentShopViewModel->Items.size());
        for (std::size_t i = 0; i < preview->Items.size(); ++i)
        {
            EXPECT_EQ(preview->Items[i]->Id, Meta().CurrentShopViewModel->Items[i]->Id);
        }
    }
    EXPECT_EQ(Meta().ShopRerolls, 4);

    Meta().SetGems(14);
    EXPECT_EQ(ShopUtil::TryReroll(), ShopOutcome::NotEnoughGems);
    EXPECT_EQ(Meta().ShopRerolls, 4);
    EXPECT_EQ(Meta().Gems(), 14);

    QuitAndResume();
    EXPECT_EQ(Meta().ShopRerolls, 4) << "the reroll count runs on after a resume";
    EXPECT_EQ(ShopUtil::RerollCost(), 15);
}

TEST_F(BetweenDungeonsTest, TheStockOfAStopIsTheSameWheneverItIsDrawn)
{
    const auto first = ShopViewModel::CreateTileShop(0);
    const auto again = ShopViewModel::CreateTileShop(0);
    ASSERT_FALSE(first->Items.empty()) << "the warrior's pool stocks the shop";
    ASSERT_EQ(first->Items.size(), again->Items.size());
    for (std::size_t i = 0; i < first->Items.size(); ++i)
    {
        EXPECT_EQ(first->Items[i]->Id, again->Items[i]->Id);
    }
    Meta().CurrentDungeonIndex = 2;
    const auto nextStop = ShopViewModel::CreateTileShop(0);
    std::vector<std::string> before;
    std::vector<std::string> after;
    for (std::size_t i = 0; i < first->Items.size(); ++i)
    {
        before.push_back(first->Items[i]->Id);
    }
    for (const auto& item : nextStop->Items)
    {
        after.push_back(item->Id);
    }
    EXPECT_NE(before, after) << "the next stop stocks anew";
}

struct TrashCase
{
    const char* name;
    bool curse;
    int gemsBefore;
    ShopOutcome outcome;
    int gemsAfter;
};

class TrashTest : public BetweenDungeonsTest, public ::testing::WithParamInterface<TrashCase>
{
};

TEST_P(TrashTest, TrashingACurseCostsThirtyAndAnyOtherCardGivesFive)
{
    const TrashCase& c = GetParam();
    auto card = MakeTile<Item>(c.curse ? "Curse" : "ShortSword");
    card->IsCurse = c.curse;
    Meta().HeroDeck.AddCard(card);
    Meta().SetGems(c.gemsBefore);

    EXPECT_EQ(ShopUtil::TrashGemChange(*card), c.curse ? -30 : 5) << "the trash button's bubble";
    EXPECT_EQ(ShopUtil::TryTrash(card), c.outcome);
    EXPECT_EQ(Meta().Gems(), c.gemsAfter);
    const bool trashed = c.outcome == ShopOutcome::Done;
    EXPECT_EQ(DeckHolds(Meta(), card->Id), !trashed);

    QuitAndResume();
    if (trashed)
    {
        EXPECT_EQ(Meta().Gems(), c.gemsAfter);
        EXPECT_FALSE(DeckHolds(Meta(), card->Id));
    }
    else
    {
        EXPECT_EQ(Meta().Gems(), 0) << "a refusal saves nothing: the run save is the one before";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deck, TrashTest,
    ::testing::Values(TrashCase{"CurseWithExactlyThirty", true, 30, ShopOutcome::Done, 0},
                      TrashCase{"CurseShortOfThirty", true, 29, ShopOutcome::NotEnoughGems, 29},
                      TrashCase{"CardWithNoGems", false, 0, ShopOutcome::Done, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BetweenDungeonsTest, TheDeckBoxTrashesNothingWithoutARunOrWhenTheRunForbidsDeckChanges)
{
    auto card = MakeTile<Item>("ShortSword");
    Meta().HeroDeck.AddCard(card);
    auto modifier = std::make_unique<DailyChallenge>();
    modifier->IsDeckModifiable = false;
    Meta().CustomModifiers = std::move(modifier);
    EXPECT_FALSE(ShopUtil::CanTrash());
    EXPECT_EQ(ShopUtil::TryTrash(card), ShopOutcome::Refused);
    EXPECT_TRUE(DeckHolds(Meta(), "ShortSword"));
    EXPECT_EQ(Meta().Gems(), 0);

    EXPECT_EQ(ShopUtil::TryTrash(MakeTile<Item>("NotInTheDeck")), ShopOutcome::Refused);

    CurrentRun::Instance().SetGameState(nullptr);
    EXPECT_FALSE(ShopUtil::CanTrash());
    EXPECT_EQ(ShopUtil::TryTrash(card), ShopOutcome::Refused);
    EXPECT_EQ(ShopUtil::TryBuy(0), ShopOutcome::Refused);
    EXPECT_EQ(ShopUtil::TryReroll(), ShopOutcome::Refused);
}

TEST_F(BetweenDungeonsTest, CampaignLevelZeroOpensTheFirstLocationOnlyAndAMissingEntryIsZero)
{
    std::string json = Storage::Instance().ActiveSave->AsJson();
    // A profile from before the level was kept: its last field is missing.
    json = std::regex_replace(json, std::regex(",\\s*\"CampaignLevelLookUp\": \\{[^}]*\\}"), "");
    ASSERT_EQ(json.find("CampaignLevelLookUp"), std::string::npos);
    Storage::Instance().ActiveSave = SaveData::FromJson(json);
    ASSERT_NE(Storage::Instance().ActiveSave, nullptr);

    EXPECT_EQ(LocationUtil::CampaignLevel(HeroClass::warrior), 0);
    EXPECT_FALSE(LocationUtil::IsCampaignLocationOpen(HeroClass::warrior, 0)) << "the start";
    EXPECT_TRUE(LocationUtil::IsCampaignLocationOpen(HeroClass::warrior, 1));
    EXPECT_FALSE(LocationUtil::IsCampaignLocationOpen(HeroClass::warrior, 2));

    Storage::Instance().ActiveSave->CampaignLevelLookUp[HeroClass::rogue] = 2;
    EXPECT_EQ(LocationUtil::CampaignLevel(HeroClass::warrior), 0) << "each class has its own";
    EXPECT_TRUE(LocationUtil::IsCampaignLocationOpen(HeroClass::rogue, 2)) << "reached, open again";
    EXPECT_TRUE(LocationUtil::IsCampaignLocationOpen(HeroClass::rogue, 3));
    EXPECT_FALSE(LocationUtil::IsCampaignLocationOpen(HeroClass::rogue, 4));

    Storage::Instance().ActiveSave = nullptr;
    EXPECT_EQ(LocationUtil::CampaignLevel(HeroClass::rogue), 0) << "no profile, nothing reached";
}

TEST_F(BetweenDungeonsTest, TheCampaignMapPicksOnlyOpenLocationsAndSetsOutOnce)
{
    constexpr int LOCATIONS = 4;
    struct PickCase
    {
        int level;
        int firstPicked;
        int click;
        int afterClick;
        int stepRight;
    };
    const PickCase cases[] = {
        {0, 1, 2, 1, 1}, // the next location is locked: the click and the arrow change nothing
        {0, 1, 0, 1, 1}, // the start is no place to set out for
        {2, 3, 1, 1, 2}, // a reached location may be played again; the arrow stops at open ones
        {2, 3, 4, 3, 3}, {9, 4, 5, 4, 4}, // past the last location is off the campaign
    };
    for (const PickCase& c : cases)
    {
        Storage::Instance().ActiveSave->CampaignLevelLookUp[HeroClass::warrior] = c.level;
        std::vector<int> setOuts;
        CampaignMapPicker picker(HeroClass::warrior, LOCATIONS,
                                 [&setOuts](int location) { setOuts.push_back(location); });
        EXPECT_EQ(picker.Selected(), c.firstPicked) << "level " << c.level;
        EXPECT_EQ(picker.Pick(c.click), c.afterClick == c.click) << "level " << c.level;
        EXPECT_EQ(picker.Selected(), c.afterClick) << "level " << c.level << ", click " << c.click;
        picker.Step(1);
        EXPECT_EQ(picker.Selected(), c.stepRight) << "level " << c.level;
        EXPECT_TRUE(setOuts.empty()) << "picking sets nothing out";
        EXPECT_TRUE(picker.SetOut());
        EXPECT_FALSE(picker.SetOut()) << "a second OK";
        EXPECT_FALSE(picker.Pick(1)) << "nothing is picked after setting out";
        EXPECT_EQ(setOuts, std::vector<int>{c.stepRight}) << "level " << c.level;
    }
}

TEST_F(BetweenDungeonsTest, WinningTheOpenCampaignJourneyRaisesTheLevelAndARestartKeepsIt)
{
    struct VictoryCase
    {
        const char* mode;
        int location;
        int levelAfter;
    };
    const VictoryCase cases[] = {
        {GameModeZozedirudu::ID, 1, 0}, // a standard run is no campaign journey
        {GameModeCampaign::ID, 2, 0},   // locked when it set out: no skipping ahead
        {GameModeCampaign::ID, 1, 1},
        {GameModeCampaign::ID, 1, 1}, // a reached location played again raises nothing
        {GameModeCampaign::ID, 2, 2},
    };
    for (const VictoryCase& c : cases)
    {
        if (std::string(c.mode) == GameModeCampaign::ID)
        {
            Meta().GameMode = std::make_unique<GameModeCampaign>();
        }
        else
        {
            Meta().GameMode = std::make_unique<GameModeZozedirudu>();
        }
        Meta().CampaignLocation = c.location;
        LocationUtil::RecordCampaignVictory(Meta());
        EXPECT_EQ(LocationUtil::CampaignLevel(HeroClass::warrior), c.levelAfter)
            << c.mode << " at location " << c.location;
    }

    Run(1.0);
    RunSave::Flush();
    // A restart of the game reads the profile from its file.
    Storage::Instance().ActiveSave = SaveData::Load(0);
    ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
    EXPECT_EQ(LocationUtil::CampaignLevel(HeroClass::warrior), 2);
    EXPECT_TRUE(LocationUtil::IsCampaignLocationOpen(HeroClass::warrior, 3));
}

TEST_F(BetweenDungeonsTest, TheLocationPickedOnTheCampaignMapChoosesTheJourneyThatSetsOut)
{
    Meta().Hero->HeroClass = HeroClass::mage;
    const auto campaign = Campaigns::CampaignForHero(HeroClass::mage);
    ASSERT_GE(campaign->Dungeons.size(), 2u);

    EXPECT_FALSE(CampaignJourneys::SetOut(Meta(), 2)) << "locked at level 0";
    EXPECT_EQ(Meta().GameMode->Id, GameModeZozedirudu::ID) << "a refusal changes nothing";
    EXPECT_FALSE(CampaignJourneys::SetOut(Meta(), 0)) << "the start is no journey";

    ASSERT_TRUE(CampaignJourneys::SetOut(Meta(), 1));
    EXPECT_EQ(Meta().GameMode->Id, GameModeCampaign::ID);
    EXPECT_EQ(Meta().CampaignLocation, 1);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 0);
    ASSERT_NE(Meta().CurrentJourney, nullptr);
    EXPECT_EQ(Meta().CurrentJourney->Id, campaign->Dungeons[0]->Id);

    // Won, it opens the next location, which then sets out on the second journey.
    LocationUtil::RecordCampaignVictory(Meta());
    ASSERT_TRUE(CampaignJourneys::SetOut(Meta(), 2));
    EXPECT_EQ(Meta().CampaignLocation, 2);
    EXPECT_EQ(Meta().CurrentJourney->Id, campaign->Dungeons[1]->Id);

    // Past the campaign's last journey there is nothing to set out on, however far it reached.
    const int past = static_cast<int>(campaign->Dungeons.size()) + 1;
    Storage::Instance().ActiveSave->CampaignLevelLookUp[HeroClass::mage] = past;
    EXPECT_FALSE(CampaignJourneys::SetOut(Meta(), past));
    EXPECT_EQ(Meta().CampaignLocation, 2);
}

TEST_F(BetweenDungeonsTest, ACampaignWithoutLocationsSetsOutFromItsStartOnADrawnJourney)
{
    for (const HeroClass heroClass : {HeroClass::warrior, HeroClass::rogue, HeroClass::priest})
    {
        SCOPED_TRACE(HeroClassName(heroClass));
        ASSERT_TRUE(Campaigns::CampaignForHero(heroClass)->Dungeons.empty())
            << "a campaign that gained locations belongs to the table below";
        Meta().Hero->HeroClass = heroClass;
        Meta().GameMode = std::make_unique<GameModeZozedirudu>();
        Meta().CurrentJourney.reset();

        // The map holds only the start, picked, and OK sets out from it once.
        std::vector<int> setOuts;
        CampaignMapPicker picker(heroClass, 0,
                                 [&setOuts](int location) { setOuts.push_back(location); });
        EXPECT_EQ(picker.Selected(), 0);
        EXPECT_FALSE(picker.Pick(1));
        EXPECT_FALSE(picker.Step(1));
        EXPECT_TRUE(picker.SetOut());
        EXPECT_FALSE(picker.SetOut());
        EXPECT_EQ(setOuts, std::vector<int>{0});

        // From the map's start, or from the location a map that draws nothing asks for.
        for (const int location : {0, 1})
        {
            Meta().CurrentJourney.reset();
            ASSERT_TRUE(CampaignJourneys::SetOut(Meta(), location)) << location;
            EXPECT_EQ(Meta().GameMode->Id, GameModeCampaign::ID);
            ASSERT_NE(Meta().CurrentJourney, nullptr);
            EXPECT_FALSE(Meta().CurrentJourney->Dungeons.empty());
            EXPECT_EQ(Meta().CurrentDungeonIndex, 0);
            EXPECT_EQ(Meta().CampaignLocation, 0);
        }
        // Winning it reaches no location of a campaign that has none.
        LocationUtil::RecordCampaignVictory(Meta());
        EXPECT_EQ(LocationUtil::CampaignLevel(heroClass), 0);
    }
}

} // namespace
} // namespace game::testing

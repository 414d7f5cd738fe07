#include "audio/Sounds.h"
#include "content/CardPools.h"
#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "effects/items/drafts/ChoosePerk.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/drafts/GainPerkById.h"
#include "effects/items/drafts/ReplacePerk.h"
#include "effects/items/drafts/ReplaceStartingPerk.h"
#include "effects/items/drafts/SyncPerkViewById.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Trait.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DraftScreen.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"
#include "tests/minions/MinionFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::vector<std::string> ids;
    for (const auto& tile : tiles)
    {
        ids.push_back(tile != nullptr ? tile->Id : "-");
    }
    return ids;
}

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Trait>>& perks)
{
    std::vector<std::string> ids;
    for (const auto& perk : perks)
    {
        ids.push_back(perk->Id);
    }
    return ids;
}

class PerkScreensRecorder final : public HeadlessBetweenDungeonScreens
{
public:
    void ShowPerkSelection(const std::function<void()>& /*finished*/,
                           const std::function<void()>& /*closed*/) override
    {
        ++shown;
    }
    int shown = 0;
};

class DraftAndPerkTest : public MinionFixture
{
protected:
    void SetUp() override
    {
        MinionFixture::SetUp();
        catalogue["Snare"] = []() -> std::shared_ptr<Tile>
        {
            auto trap = std::make_shared<Item>();
            trap->isTrap = true;
            trap->Durability = std::make_unique<Stat>(1);
            return trap;
        };
        TileFactory::SetPerkBuilderLookup(
            [](const std::string& id) -> TileFactory::PerkBuilder
            {
                if (id == "Nope")
                {
                    return {};
                }
                return [id]
                {
                    auto perk = std::make_shared<Trait>();
                    perk->Name = id + " perk";
                    return perk;
                };
            });
        Meta().Hero = std::make_unique<Hero>();
        AddMonster("Goblin", 10, 1, 4);
    }

    // An ability in the belt carrying the effect, so that the effect reaches the run.
    template <class E> std::shared_ptr<E> OnTile(std::shared_ptr<E> effect)
    {
        auto tile = Carry(MakeTile<Ability>("Giver"), 3);
        tile->Durability = std::make_unique<Stat>(1);
        tile->AddEffect(effect);
        return effect;
    }
    void GiveHeroPerks(const std::vector<std::string>& ids)
    {
        TheHero().Perks.clear();
        for (const auto& id : ids)
        {
            TheHero().Perks.push_back(TileFactory::PerkById(id));
        }
    }
    DraftScreen& LatestScreen()
    {
        EXPECT_FALSE(DraftScreen::Open().empty());
        return *DraftScreen::Open().back();
    }
};

TEST_F(DraftAndPerkTest, AFixedDraftOffersFreshTilesOnEveryUseWithoutItsTraps)
{
    auto draft =
        OnTile(std::make_shared<DraftCard>(std::vector<std::string>{"Axe", "Snare", "Bow"}));

    draft->Apply();
    const auto first = LatestScreen().Model().Tiles;
    draft->Apply();
    const auto second = LatestScreen().Model().Tiles;

    EXPECT_EQ(IdsOf(first), (std::vector<std::string>{"Axe", "Bow"}));
    EXPECT_EQ(IdsOf(second), IdsOf(first));
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i)
    {
        EXPECT_NE(first[i], second[i]) << "a second use never hands out the same tile";
        EXPECT_NE(first[i]->Guid, second[i]->Guid);
        EXPECT_EQ(first[i]->Provider, draft->GetTile()->Provider);
    }
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 2);
}

struct ConfirmCase
{
    const char* name;
    bool hasOnTake;
    const char* confirmSound;
    std::vector<std::string> expectedBelt;
};

TEST_F(DraftAndPerkTest, ConfirmingTakesTheTileOnceForFreeOrHandsItToTheAction)
{
    const ConfirmCase cases[] = {
        {"into the belt", false, "", {"Axe", "-", "-", "Giver"}},
        {"into the belt with a sound", false, "event:/draft-pick", {"Axe", "-", "-", "Giver"}},
        {"to the action", true, "", {"-", "-", "-", "Giver"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto draft = OnTile(std::make_shared<DraftCard>(std::vector<std::string>{"Axe", "Bow"}));
        std::vector<std::string> taken;
        if (c.hasOnTake)
        {
            draft->SetOnTakeTileAction([&taken](Tile* tile) { taken.push_back(tile->Id); });
        }
        draft->SetCustomConfirmSfx(c.confirmSound);
        Dungeon().Gold = 0;
        draft->Apply();
        // Held, since the screen lets go of itself once it is confirmed.
        const auto screen = LatestScreen().shared_from_this();
        const auto axe = screen->Model().Tiles.front();
        const auto bow = screen->Model().Tiles.back();

        screen->Confirm(axe.get());
        screen->Confirm(bow.get());
        Settle();

        EXPECT_EQ(IdsOf(std::vector(TheBelt().Tiles.begin(), TheBelt().Tiles.end())),
                  c.expectedBelt);
        EXPECT_EQ(taken,
                  c.hasOnTake ? std::vector<std::string>{"Axe"} : std::vector<std::string>{});
        EXPECT_TRUE(axe->IsDrafted);
        EXPECT_FALSE(bow->IsDrafted) << "a draft takes one tile";
        EXPECT_TRUE(DraftScreen::Open().empty());
        EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 0);
        EXPECT_EQ(views->Played(c.confirmSound), std::string(c.confirmSound) != "");
    }
}

// A draft that finds nothing to offer would open a screen that cannot be left. The tome says so
// instead, and keeps its use; with something in the pool it opens as ever.
TEST_F(DraftAndPerkTest, ATomeWithNothingToDraftSaysSoAndKeepsItsUse)
{
    struct Case
    {
        const char* name;
        const char* pool;
        bool opens;
    };
    for (const Case& c : {Case{"only a trap in the pool", "Snare", false},
                          Case{"a cheap spell in the pool", "Zap", true}})
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const auto& entry : BaseOtherItemTable())
        {
            if (entry.id == "TomeOfElementalMagic")
            {
                catalogue[std::string(entry.id)] = entry.build;
            }
        }
        toasts->errors.clear();
        TheHero().HeroClass = HeroClass::warrior;
        CardPools::LoadFromText(std::string("TileId,HeroClass,UnlockLevel,Rarity\n") + c.pool +
                                ",warrior,0,0\n");
        auto tome = Carry(TileFactory::TileById("TomeOfElementalMagic", &RunProvider()), 0);
        ASSERT_NE(tome, nullptr);

        Tap(tome);
        if (c.opens)
        {
            ASSERT_TRUE(views->PressButton());
            Settle();
        }

        EXPECT_EQ(tome->AsItem()->Durability->Current(), c.opens ? 2 : 3);
        EXPECT_EQ(DraftScreen::Open().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), c.opens ? 1 : 0);
        EXPECT_EQ(toasts->errors,
                  c.opens ? std::vector<std::string>{}
                          : std::vector<std::string>{StringResource::Errors::TILE_NO_EFFECT});
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
        CardPools::LoadFromText({});
    }
}

TEST_F(DraftAndPerkTest, ADraftAppliedWithNothingToOfferOpensNoScreen)
{
    auto draft = OnTile(std::make_shared<DraftCard>(std::vector<std::string>{"Snare"}));
    EXPECT_FALSE(draft->CanThisTileActivate(draft->GetTile()));
    draft->Apply();
    EXPECT_TRUE(DraftScreen::Open().empty());
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 0);
    EXPECT_EQ(toasts->errors, std::vector<std::string>{StringResource::Errors::TILE_NO_EFFECT});
}

struct ReplaceCase
{
    const char* name;
    std::vector<std::string> perks;
    const char* replace;
    const char* with;
    std::vector<std::string> expected;
};

TEST_F(DraftAndPerkTest, ReplacePerkSwapsOnlyTheFirstMatchInPlace)
{
    const ReplaceCase cases[] = {
        {"the first of two",
         {"Light", "Sturdy", "Light"},
         "Light",
         "Shadow",
         {"Shadow", "Sturdy", "Light"}},
        {"an absent perk", {"Sturdy"}, "Light", "Shadow", {"Sturdy"}},
        {"an unknown replacement", {"Light"}, "Light", "Nope", {"Light"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GiveHeroPerks(c.perks);
        auto replace = OnTile(std::make_shared<ReplacePerk>(c.replace));
        replace->With(c.with);

        replace->Apply();

        EXPECT_EQ(IdsOf(TheHero().Perks), c.expected);
        const bool changed = c.expected != c.perks;
        EXPECT_EQ(views->Played(Sounds::BUFF_RECHARGE), changed);
        if (changed)
        {
            EXPECT_EQ(TheHero().Perks.front()->Context, replace->GetTile()->Provider);
        }
        EXPECT_TRUE(Meta().Hero->Perks.empty()) << "the run's hero keeps its perks";
    }
}

TEST_F(DraftAndPerkTest, ReplaceStartingPerkTakesTheFirstPlaceWhateverHoldsIt)
{
    const ReplaceCase cases[] = {
        {"a hero with perks", {"Sturdy", "Light"}, "", "Hunter", {"Hunter", "Light"}},
        {"a hero without perks", {}, "", "Hunter", {"Hunter"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GiveHeroPerks(c.perks);
        OnTile(std::make_shared<ReplaceStartingPerk>(c.with))->Apply();
        EXPECT_EQ(IdsOf(TheHero().Perks), c.expected);
        EXPECT_FALSE(views->Played(Sounds::BUFF_RECHARGE));
    }
}

TEST_F(DraftAndPerkTest, GainedAndChosenPerksGoToTheRunsHero)
{
    OnTile(std::make_shared<GainPerkById>("Sturdy"))->Apply();
    EXPECT_EQ(IdsOf(Meta().Hero->Perks), std::vector<std::string>{"Sturdy"});
    EXPECT_TRUE(TheHero().Perks.empty()) << "the dungeon's hero gets it next dungeon";

    Installed<BetweenDungeonScreens, PerkScreensRecorder> screens;
    OnTile(std::make_shared<ChoosePerk>())->Apply();
    EXPECT_EQ(screens->shown, 1);
    const auto offered = TileFactory::PerkById("Hornet");
    ChoosePerk::TakePerk(*offered);
    ASSERT_EQ(IdsOf(Meta().Hero->Perks), (std::vector<std::string>{"Sturdy", "Hornet"}));
    EXPECT_NE(Meta().Hero->Perks.back(), offered) << "the hero takes a copy of the offer";
}

TEST_F(DraftAndPerkTest, ThePerkStickerFlashesOnlyWhenTheBoardShowsIt)
{
    looks->stickered = "Sturdy";
    OnTile(std::make_shared<SyncPerkViewById>("Sturdy"))->Apply();
    OnTile(std::make_shared<SyncPerkViewById>("Hornet"))->Apply();
    EXPECT_EQ(looks->journal,
              (std::vector<std::string>{"fx upgrade at Sturdy", "sync Sturdy after 1"}));
}

} // namespace
} // namespace game::testing

#include "audio/Sounds.h"
#include "content/CardPools.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "presenters/headless/HeadlessFlightPresenter.h"
#include "presenters/headless/HeadlessMinionViews.h"
#include "rules/processors/AcolyteProcessor.h"
#include "rules/processors/BerserkerProcessor.h"
#include "rules/processors/CrusaderProcessor.h"
#include "rules/processors/PostGravityProcessor.h"
#include "rules/processors/RichProcessor.h"
#include "rules/processors/ScrappyProcessor.h"
#include "rules/processors/StoutProcessor.h"
#include "rules/processors/SurvivorProcessor.h"
#include "rules/processors/VampireProcessor.h"
#include "tests/support/Installed.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SoundProbe.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;

class PerkProcessorTest : public RunFixture
{
protected:
    std::shared_ptr<Item> Equip(ItemType type, int slot, bool selected)
    {
        auto item = MakeTile<Item>("Item" + std::to_string(slot));
        item->ItemType = type;
        Carry(item, slot);
        if (selected)
        {
            TheBelt().SelectTile(item, true);
        }
        return item;
    }
    std::shared_ptr<Monster> MonsterWithHp(const std::string& id, int hp)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        return monster;
    }
};

TEST_F(PerkProcessorTest, BerserkerCountsOnlySelectedMeleeWeapons)
{
    BerserkerProcessor berserker;
    Equip(ItemType::Attack, 0, true);
    Equip(ItemType::Armor, 1, true);
    Equip(ItemType::Attack, 2, false);
    EXPECT_EQ(berserker.BonusHeroAttack(), 0);
    Equip(ItemType::Attack, 3, true);
    EXPECT_EQ(berserker.BonusHeroAttack(), BerserkerProcessor::BONUS_DAMAGE);
}

TEST_F(PerkProcessorTest, CrusaderNeedsAnUnhurtUnpoisonedHeroWhoStrikesFirst)
{
    CrusaderProcessor crusader;
    EXPECT_EQ(crusader.BonusHeroAttack(), 1) << "outside a battle at full health";
    auto monster = Place(MonsterWithHp("Ogre", 5), 4);
    auto quick = std::make_shared<Attack>();
    quick->AddDetail(AttackDetail::Quick());
    monster->CurrentAttack = quick;
    BeginBattle(*monster);
    EXPECT_EQ(crusader.BonusHeroAttack(), 0) << "against a quick attack";
    monster->CurrentAttack = nullptr;
    EXPECT_EQ(crusader.BonusHeroAttack(), 1);
    TheHero().ApplyBuff(std::make_shared<Poison>());
    EXPECT_EQ(crusader.BonusHeroAttack(), 0) << "while poisoned";
}

TEST_F(PerkProcessorTest, StoutAndScrappyAddUpAndStartTheDungeonAtTheNewMaximum)
{
    TheHero().Hp = std::make_unique<Stat>(15, 20);
    StoutProcessor().OnDungeonStart();
    ScrappyProcessor().OnDungeonStart();
    EXPECT_EQ(TheHero().Hp->BonusMax, 2);
    EXPECT_EQ(TheHero().Hp->Current(), 22);
}

TEST_F(PerkProcessorTest, DiscardRulesAndTheirOrder)
{
    ScrappyProcessor scrappy;
    VampireProcessor vampire;
    auto potion = MakeTile("Potion");
    auto tombstone = MakeTile("Tombstone");
    EXPECT_EQ(scrappy.AdjustHpGainFromDiscard(3, potion.get()), 5);
    EXPECT_EQ(scrappy.AdjustHpGainFromDiscard(3, tombstone.get()), 3);
    EXPECT_EQ(scrappy.AdjustHpGainFromDiscard(vampire.AdjustHpGainFromDiscard(3, potion.get()),
                                              potion.get()),
              2);
    EXPECT_EQ(vampire.AdjustHpGainFromDiscard(scrappy.AdjustHpGainFromDiscard(3, potion.get()),
                                              potion.get()),
              0);
}

TEST_F(PerkProcessorTest, SurvivorHealsOnlyBelowHalfHealthWhileTheDungeonGoesOn)
{
    Place(MonsterWithHp("Ogre", 5), 4);
    TheHero().Hp = std::make_unique<Stat>(4, 10);
    SurvivorProcessor survivor;
    survivor.OnMonsterDefeated(nullptr, 0.5f);
    EXPECT_EQ(TheHero().CurrentHp(), 4) << "exactly half";
    survivor.OnMonsterDefeated(nullptr, 0.4f);
    EXPECT_EQ(TheHero().CurrentHp(), 4 + SurvivorProcessor::HEAL_AMOUNT);
    TheBoard().Tiles[4] = nullptr;
    survivor.OnMonsterDefeated(nullptr, 0.1f);
    EXPECT_EQ(TheHero().CurrentHp(), 6) << "the killing blow ended the dungeon";
}

TEST_F(PerkProcessorTest, VampireHealsBehindTheQueuedWork)
{
    TheHero().Hp = std::make_unique<Stat>(4, 10);
    auto held = std::make_shared<Task>();
    held->SetAction([](Task&) {});
    Timeline::Instance().QueueAction(held);
    VampireProcessor().OnMonsterDefeated(nullptr, 0.9f);
    EXPECT_EQ(TheHero().CurrentHp(), 4);
    held->NotifyCompletion();
    EXPECT_EQ(TheHero().CurrentHp(), 6);
}

TEST_F(PerkProcessorTest, RichGainsGoldInAQueuedStepWithTheGainsSound)
{
    SoundProbe probe({Sounds::GAIN_XP});
    RichProcessor().OnDungeonStart();
    EXPECT_EQ(Dungeon().Gold, RichProcessor::NUM_COINS);
    EXPECT_TRUE(probe.Sounded(Sounds::GAIN_XP));
}

// The perk's sticker and the cards flying from it, as the views were asked to show them. A
// card lands only when the test says so.
class AcolyteSticker final : public HeadlessMinionViews
{
public:
    engine::SceneObject* ProcessorStickerObject(const Processor* perk) override
    {
        askedFor = perk;
        return sticker;
    }
    const Processor* askedFor = nullptr;
    engine::SceneObject* sticker = nullptr;
};

class HeldCardFlights final : public HeadlessFlightPresenter
{
public:
    void FlyCard(Tile& tile, const engine::SceneObject* start,
                 const engine::SceneObject* /*destination*/,
                 const std::function<void()>& departed) override
    {
        flown.push_back(tile.Id);
        from.push_back(start);
        landings.push_back(departed);
    }
    std::vector<std::string> flown;
    std::vector<const engine::SceneObject*> from;
    std::vector<std::function<void()>> landings;
};

// Acolyte's two abilities fly from its sticker one after the other, and each joins the dungeon
// deck only as it lands.
TEST_F(PerkProcessorTest, AcolytesAbilitiesFlyFromItsStickerIntoTheDeck)
{
    // A pool of two abilities and an item: only the abilities may come. The pools are emptied
    // again however the test ends.
    struct EmptiedAfter
    {
        ~EmptiedAfter() { CardPools::LoadFromText({}); }
    } emptied;
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\nSlash,warrior,0,0\n"
                            "BucketHelm,warrior,0,0\nCleave,warrior,0,0\n");
    engine::Engine engine;
    Installed<MinionViews, AcolyteSticker> stickers;
    stickers->sticker = &engine.Scenes().CreateObject("acolyte sticker");
    Installed<FlightPresenter, HeldCardFlights> flights;
    const int before = Dungeon().DungeonDeck.TotalCount();
    AcolyteProcessor acolyte;

    acolyte.OnDungeonStart();
    EXPECT_EQ(stickers->askedFor, &acolyte);
    ASSERT_EQ(flights->flown.size(), 1u) << "one card at a time";
    EXPECT_EQ(flights->from[0], stickers->sticker);
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), before) << "nothing joins before it lands";

    flights->landings[0]();
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), before + 1);
    ASSERT_EQ(flights->flown.size(), 2u);
    flights->landings[1]();
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), before + AcolyteProcessor::CARD_COUNT);
    for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
    {
        EXPECT_NE(card->AsAbility(), nullptr) << card->Id << " is an ability";
    }
}

// The order of the after-gravity rule, as the effects hear it.
class GravityListener final : public Effect
{
public:
    GravityListener(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal)
    {
        GravityFinished = [this] { _journal->push_back(_name + " callback"); };
    }
    void OnGravityFinished() override { _journal->push_back(_name + " hook"); }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

TEST_F(PerkProcessorTest, AfterGravityTheBoardThenTheDungeonThenThePerksHearIt)
{
    auto monster = Place(MonsterWithHp("Ogre", 5), 2);
    monster->AddEffect(std::make_shared<GravityListener>("ogre", &journal));
    monster->Specials.push_back(std::make_shared<GravityListener>("ogre special", &journal));
    Place(MakeTile("Potion"), 0)->AddEffect(std::make_shared<GravityListener>("potion", &journal));
    Dungeon().GlobalEffects.push_back(std::make_shared<GravityListener>("dungeon", &journal));
    auto unset = std::make_shared<GravityListener>("unset", &journal);
    unset->GravityFinished = nullptr;
    Dungeon().GlobalEffects.push_back(unset);
    GivePerk(std::make_shared<GravityListener>("perk", &journal));
    PostGravityProcessor().OnPostGravity();
    EXPECT_THAT(journal, ElementsAre("potion hook", "ogre special hook", "ogre hook",
                                     "dungeon callback", "perk hook"));
}

} // namespace
} // namespace game::testing

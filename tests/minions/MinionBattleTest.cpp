#include "core/Stat.h"
#include "core/View.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/minions/BaseMinion.h"
#include "effects/items/minions/MinionUseOnly.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "rules/ActiveHeroManager.h"
#include "tasks/RemoveTileInBeltTask.h"
#include "tests/minions/MinionFixture.h"
#include "text/strings/Errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A belt card that reads its minion's hit points on every sync.
class HitPointsView final : public View
{
public:
    void Sync() override
    {
        const auto* tile = dynamic_cast<const Tile*>(Data());
        const Minion* minion = tile != nullptr ? tile->AsMinion() : nullptr;
        shown = minion != nullptr ? minion->CurrentHp() : -1;
    }
    int shown = -1;
};

class MinionBattleTest : public MinionFixture
{
protected:
    void SetUp() override
    {
        MinionFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(2);
    }

    std::shared_ptr<Minion> Wolf(int hp = 6, int attack = 4)
    {
        auto wolf = MakeMinion("Wolf", hp, attack);
        wolf->AddEffect(std::make_shared<BaseMinion>());
        return wolf;
    }
    void FightAndCheckTheBeltCard(bool calledBack);
    void WatchTheFightersCard(bool calledBack);
    Minion* Fighter() const
    {
        Unit* active = ActiveUnit();
        Tile* tile = active != nullptr ? active->AsTile() : nullptr;
        return tile != nullptr ? tile->AsMinion() : nullptr;
    }
};

TEST_F(MinionBattleTest, AMinionFightsOnlyThroughACopyMadeInBattle)
{
    auto wolf = Carry(Wolf(), 0);
    auto monster = AddMonster("Goblin", 10, 3, 4);

    Tap(wolf);
    ASSERT_TRUE(TheBelt().IsTileSelected(wolf.get()));
    EXPECT_EQ(ActiveUnit(), &TheHero()) << "out of battle the selection makes no copy";

    EnterBattle(*monster);
    Minion* fighter = Fighter();
    ASSERT_NE(fighter, nullptr) << "a battle that begins with the minion selected sends a copy";
    EXPECT_NE(fighter, wolf.get());

    Fight(*monster);
    EXPECT_EQ(monster->CurrentHp(), 6);
    EXPECT_EQ(fighter->CurrentHp(), 3);
    EXPECT_EQ(wolf->CurrentHp(), 6) << "the belt minion never fights";
    EXPECT_EQ(TheHero().CurrentHp(), 20);
}

TEST_F(MinionBattleTest, DeselectingTheFighterPutsTheWoundedCopyInTheSlot)
{
    auto wolf = Carry(Wolf(), 0);
    auto monster = AddMonster("Goblin", 10, 2, 4);
    EnterBattle(*monster);
    Tap(wolf);
    Fight(*monster);
    ASSERT_NE(Fighter(), nullptr);

    Tap(wolf);

    EXPECT_EQ(ActiveUnit(), &TheHero());
    const auto inSlot = TheBelt().TileAt(0);
    ASSERT_NE(inSlot, nullptr);
    EXPECT_NE(inSlot.get(), wolf.get()) << "the copy took the slot";
    EXPECT_EQ(inSlot->AsMinion()->CurrentHp(), 4);
    EXPECT_FALSE(TheBelt().IsTileSelected(inSlot.get()));
}

// After the fight the belt card shows the wounded copy that now stands in the slot, whether the
// battle ended or the minion was called back: the card no longer holds the tile it stood for.
void MinionBattleTest::FightAndCheckTheBeltCard(bool calledBack)
{
    auto wolf = Carry(Wolf(6, calledBack ? 4 : 10), 0);
    HitPointsView card;
    card.Attach(wolf.get());
    auto monster = AddMonster("Goblin", 20, 2, 4);
    Tap(wolf);
    EnterBattle(*monster);
    Fight(*monster);
    if (calledBack)
    {
        Tap(wolf);
    }
    else
    {
        Fight(*monster);
    }

    const auto inSlot = TheBelt().TileAt(0);
    ASSERT_NE(inSlot, nullptr);
    ASSERT_NE(inSlot.get(), wolf.get());
    EXPECT_EQ(card.Data(), inSlot.get());
    EXPECT_EQ(inSlot->GetView(), &card);
    EXPECT_EQ(wolf->GetView(), nullptr);
    wolf.reset();
    card.Sync();
    EXPECT_EQ(card.shown, 4);
    card.Detach();
}

TEST_F(MinionBattleTest, AfterAWonFightTheBeltCardShowsTheCopyInTheSlot)
{
    FightAndCheckTheBeltCard(false);
}

TEST_F(MinionBattleTest, AfterACallBackTheBeltCardShowsTheCopyInTheSlot)
{
    FightAndCheckTheBeltCard(true);
}

// The copy's card stands in the hero card's place, larger, while it fights; once it stops
// (called back, or the battle won) it leaves the screen and gives its card back.
void MinionBattleTest::WatchTheFightersCard(bool calledBack)
{
    auto wolf = Carry(Wolf(6, calledBack ? 4 : 10), 0);
    auto monster = AddMonster("Goblin", 20, 2, 4);
    EnterBattle(*monster);
    EXPECT_TRUE(looks->fighters.empty()) << "the hero fights until a minion is chosen";

    Tap(wolf);
    const Minion* fighter = Fighter();
    ASSERT_NE(fighter, nullptr);
    ASSERT_EQ(looks->fighters.size(), 1u);
    EXPECT_EQ(looks->fighters[0].what, "shown");
    EXPECT_EQ(looks->fighters[0].fighter, fighter);
    EXPECT_FLOAT_EQ(looks->fighters[0].scale, 1.6f);

    Fight(*monster);
    if (calledBack)
    {
        Tap(wolf);
        EXPECT_EQ(ActiveUnit(), &TheHero());
    }
    else
    {
        Fight(*monster);
        ASSERT_EQ(Dungeon().Battle, nullptr);
    }
    ASSERT_EQ(looks->fighters.size(), 3u);
    EXPECT_EQ(looks->fighters[1].what, "hidden");
    EXPECT_EQ(looks->fighters[1].fighter, fighter);
    EXPECT_EQ(looks->fighters[2].what, "released");
    EXPECT_EQ(looks->fighters[2].fighter, fighter);
    EXPECT_EQ(TheBelt().TileAt(0).get(), fighter) << "the copy stands in the slot";
}

TEST_F(MinionBattleTest, ACalledBackFightersCardLeavesTheHeroCardsPlace)
{
    WatchTheFightersCard(true);
}

TEST_F(MinionBattleTest, AVictorsCardLeavesTheHeroCardsPlaceWithTheBattle)
{
    WatchTheFightersCard(false);
}

TEST_F(MinionBattleTest, ASurvivorKeepsItsWoundsAndStaysSelectedAfterTheBattle)
{
    auto wolf = Carry(Wolf(6, 10), 0);
    auto monster = AddMonster("Goblin", 20, 2, 4);
    Tap(wolf);
    EnterBattle(*monster);
    Fight(*monster);
    Fight(*monster);

    ASSERT_EQ(Dungeon().Battle, nullptr) << "the monster fell to the second blow";
    const auto inSlot = TheBelt().TileAt(0);
    ASSERT_NE(inSlot, nullptr);
    ASSERT_NE(inSlot->AsMinion(), nullptr);
    EXPECT_EQ(inSlot->AsMinion()->CurrentHp(), 4) << "one answer taken before the kill";
    EXPECT_TRUE(TheBelt().IsTileSelected(inSlot.get()));
    EXPECT_FALSE(TheBelt().IsTileSelected(wolf.get()));
}

TEST_F(MinionBattleTest, AFallenCopyLeavesAnEmptySlotAndTheHeroFightsAgain)
{
    auto wolf = Carry(Wolf(3, 1), 0);
    auto witness = Carry(MakeTile<Item>("Witness"), 1);
    witness->AddEffect(std::make_shared<DeathWitness>(&journal));
    auto monster = AddMonster("Goblin", 10, 5, 4);
    EnterBattle(*monster);
    Tap(wolf);
    Fight(*monster);

    EXPECT_EQ(TheBelt().TileAt(0), nullptr);
    EXPECT_EQ(ActiveUnit(), &TheHero());
    EXPECT_EQ(journal, std::vector<std::string>{"died in belt"})
        << "listeners hear of the death before the minion leaves";
    EXPECT_EQ(TheHero().CurrentHp(), 20);
}

// After a battle the surviving copy stands in the slot, still selected and still the chosen
// fighter. Given up from the belt while another minion waits there, it is freed, and the next
// reader of the fighter must get the hero rather than the freed copy.
TEST_F(MinionBattleTest, AFighterGivenUpBesideAnotherMinionLeavesTheHeroFighting)
{
    auto wolf = Carry(Wolf(6, 10), 0);
    auto second = Carry(Wolf(), 2);
    auto monster = AddMonster("Goblin", 20, 2, 4);
    Tap(wolf);
    EnterBattle(*monster);
    Fight(*monster);
    Fight(*monster);
    ASSERT_EQ(Dungeon().Battle, nullptr);
    wolf.reset();
    const std::weak_ptr<Tile> survivor = TheBelt().TileAt(0);
    ASSERT_FALSE(survivor.expired());
    ASSERT_TRUE(TheBelt().IsTileSelected(survivor.lock().get()));

    RemoveTileInBeltTask::Execute(&TheBelt(), 0);
    Settle();

    ASSERT_TRUE(survivor.expired());
    ASSERT_EQ(TheBelt().TileAt(2), second);
    EXPECT_EQ(ActiveUnit(), &TheHero());
    auto sword = MakeTile<Item>("Sword");
    sword->ItemType = ItemType::Attack;
    Carry(sword, 1);
    Tap(sword);
    EXPECT_TRUE(TheBelt().IsTileSelected(sword.get())) << "the hero takes up the fight";
}

// The fighting copy blocks the whole blow: the parry stuns the monster once, and the selected
// belt minion hears of the blocked attack as a tile, not as a second defender.
TEST_F(MinionBattleTest, AParryWhileAMinionFightsStunsTheMonsterOnce)
{
    auto wolf = Carry(Wolf(6, 1), 0);
    auto bones = MakeTile<Item>("BoneArmor");
    bones->ItemType = ItemType::Armor;
    bones->Durability = std::make_unique<Stat>(3);
    bones->CanMinionUse = true;
    bones->AddEffect(std::make_shared<MinionUseOnly>());
    bones->AddEffect(std::make_shared<AddBlock>(5));
    Carry(bones, 1);
    auto monster = AddMonster("Goblin", 10, 2, 4);
    EnterBattle(*monster);
    Tap(wolf);
    Tap(bones);
    ASSERT_TRUE(TheBelt().IsTileSelected(bones.get()));
    Minion* fighter = Fighter();
    ASSERT_NE(fighter, nullptr);

    Fight(*monster);

    EXPECT_EQ(fighter->CurrentHp(), 6);
    EXPECT_TRUE(monster->HasBuff("Stunned"));
}

struct SiblingCase
{
    const char* name;
    bool isMinion;
    bool canMinionUse;
    bool expectSelected;
    std::string expectedToast;
};

TEST_F(MinionBattleTest, WhileAMinionFightsOnlyTilesMadeForMinionsMayJoinIt)
{
    const SiblingCase cases[] = {
        {"a second minion", true, false, false, StringResource::Errors::ONLY_ONE_MINION},
        {"a weapon", false, false, false, StringResource::Errors::MINIONS_CANT_USE_TILES},
        {"a tile minions may use", false, true, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        toasts->errors.clear();
        auto wolf = Carry(Wolf(), 0);
        std::shared_ptr<Tile> other;
        if (c.isMinion)
        {
            other = Carry(Wolf(), 1);
        }
        else
        {
            auto item = MakeTile<Item>("Sword");
            item->ItemType = ItemType::Attack;
            item->Durability = std::make_unique<Stat>(3);
            item->CanMinionUse = c.canMinionUse;
            other = Carry(item, 1);
        }
        auto monster = AddMonster("Goblin", 10, 1, 4);
        EnterBattle(*monster);
        Tap(wolf);
        Tap(other);

        EXPECT_EQ(TheBelt().IsTileSelected(other.get()), c.expectSelected);
        if (c.expectedToast.empty())
        {
            EXPECT_TRUE(toasts->errors.empty());
        }
        else
        {
            ASSERT_FALSE(toasts->errors.empty());
            EXPECT_EQ(toasts->errors.back(), c.expectedToast);
        }
    }
}

TEST_F(MinionBattleTest, SelectingAMinionClearsEveryOtherSelectionButMinionOnlyTiles)
{
    auto sword = MakeTile<Item>("Sword");
    sword->ItemType = ItemType::Attack;
    sword->Durability = std::make_unique<Stat>(3);
    Carry(sword, 1);
    auto bones = MakeTile<Item>("BoneArmor");
    bones->ItemType = ItemType::Armor;
    bones->Durability = std::make_unique<Stat>(3);
    bones->AddEffect(std::make_shared<MinionUseOnly>());
    Carry(bones, 2);
    auto wolf = Carry(Wolf(), 0);
    Tap(sword);
    Tap(bones);
    ASSERT_TRUE(TheBelt().IsTileSelected(sword.get()));
    ASSERT_TRUE(TheBelt().IsTileSelected(bones.get()));

    Tap(wolf);

    EXPECT_FALSE(TheBelt().IsTileSelected(sword.get()));
    EXPECT_TRUE(TheBelt().IsTileSelected(bones.get()));

    Tap(wolf);
    EXPECT_FALSE(TheBelt().IsTileSelected(bones.get()))
        << "minion-only equipment goes once no minion is selected";
}

TEST_F(MinionBattleTest, MinionOnlyEquipmentServesOnlyAFightingMinion)
{
    auto bones = MakeTile<Item>("BoneArmor");
    bones->ItemType = ItemType::Armor;
    bones->Durability = std::make_unique<Stat>(3);
    bones->CanMinionUse = true;
    bones->AddEffect(std::make_shared<MinionUseOnly>());
    Carry(bones, 1);
    EXPECT_TRUE(bones->CanTileActivate()) << "out of battle it may be selected";

    auto monster = AddMonster("Goblin", 10, 1, 4);
    EnterBattle(*monster);
    Tap(bones);
    EXPECT_FALSE(TheBelt().IsTileSelected(bones.get()));
    ASSERT_FALSE(toasts->errors.empty());
    EXPECT_EQ(toasts->errors.back(), StringResource::Errors::THIS_TILE_IS_MINION_ONLY);

    auto wolf = Carry(Wolf(), 0);
    Tap(wolf);
    Tap(bones);
    EXPECT_TRUE(TheBelt().IsTileSelected(bones.get()));
}

} // namespace
} // namespace game::testing

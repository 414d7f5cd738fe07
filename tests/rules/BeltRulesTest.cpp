/*
 * Checks the rules around the belt: which tiles may be activated, what counts as an equipped
 * weapon, which unit fights, and how selections change when a companion's belt is shown or hidden.
 * The tests put tiles into the fixture's belt, call the rule, then read back the selection, the
 * current belt or a counter kept by a small buff or effect. The belt, active hero and exhausted
 * item managers are reached through Instance(), so what one step sets there is still seen by the
 * next.
 */
#include "effects/base/TargetedEffect.h"
#include "model/Belt.h"
#include "model/BeltCarrier.h"
#include "model/Buff.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/BeltUtil.h"
#include "rules/ExhaustedItemManager.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

// Refuses each tile and counts how often it was asked. The counter is borrowed from the test, so
// it must outlive the last question put to the buff.
class Forbidding final : public Buff
{
public:
    explicit Forbidding(int* asked) : _asked(asked) {}
    bool CanTileActivate(Tile*) const override
    {
        ++*_asked;
        return false;
    }

private:
    int* _asked;
};

class Allowing final : public Buff
{
public:
    // The id of its own lets this buff stand beside Forbidding on the hero, which the count of 2
    // depends on.
    explicit Allowing(int* asked) : _asked(asked) { Id = "Allowing"; }
    bool CanTileActivate(Tile*) const override
    {
        ++*_asked;
        return true;
    }

private:
    int* _asked;
};

// A companion with its own belt.
class Pet final : public Minion, public BeltCarrier
{
public:
    bool IsCompanion() const override { return true; }
    Belt& OwnBelt() override { return belt; }
    // Held by value, so a pointer to it, such as the current belt, is good only as long as the pet
    // lives.
    Belt belt;
};

// An effect that counts its switches on and off.
class Switch final : public Effect
{
public:
    void OnActivate() override { ++on; }
    void OnDeactivate() override { ++off; }
    int on = 0;
    int off = 0;
};

class BeltRulesTest : public RunFixture
{
protected:
    // A tile in the hero's belt that has been marked as one that can be activated.
    std::shared_ptr<Tile> Usable(const std::string& id, int slot)
    {
        auto tile = Carry(MakeTile(id), slot);
        tile->SetCanActivate(true);
        return tile;
    }
};

TEST_F(BeltRulesTest, ATileMayBeActivatedOnlyInItsBeltAndWithEveryBuffsConsent)
{
    struct Case
    {
        const char* name;
        bool inBelt;
        bool tileAllows;
        bool buffForbids;
        bool expected;
    };
    const Case cases[] = {
        {"allowed", true, true, false, true},
        {"not in this belt", false, true, false, false},
        {"the tile's own rule says no", true, false, false, false},
        {"a buff says no", true, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the buffs of the case before; a Forbidding left over would refuse this tile and
        // write to a counter that is gone.
        TheHero().Buffs() = BuffMap();
        int asked = 0;
        auto tile = MakeTile("Wand");
        auto rule = std::make_shared<SpyEffect>("rule", nullptr);
        rule->blocksOwnTile = !c.tileAllows;
        tile->AddEffect(rule);
        // Setting nullptr also takes out the tile that the case before left in slot 0.
        TheBelt().SetTileAt(0, c.inBelt ? tile : nullptr);
        if (c.buffForbids)
        {
            TheHero().ApplyBuff(std::make_shared<Forbidding>(&asked));
        }
        TheHero().ApplyBuff(std::make_shared<Allowing>(&asked));
        // The buffs are asked even when the tile is outside the belt or its own rule refuses: both
        // cases expect a count of 1, so a shortcut that returns early would fail here.
        EXPECT_EQ(BeltUtil::CanActivateTile(TheHero(), *tile, TheBelt()), c.expected);
        // Every buff hears the question, even after one has refused.
        EXPECT_EQ(asked, c.buffForbids ? 2 : 1);
    }
}

TEST_F(BeltRulesTest, OnlyAMeleeWeaponCountsAsEquipped)
{
    struct Case
    {
        const char* name;
        ItemType type;
        bool selected;
        bool expected;
    };
    const Case cases[] = {
        {"melee selected", ItemType::Attack, true, true},
        {"melee unselected", ItemType::Attack, false, false},
        {"ranged selected", ItemType::Ranged, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto weapon = MakeTile<Item>("Weapon");
        weapon->ItemType = c.type;
        Carry(weapon, 0);
        TheBelt().SelectTile(weapon, c.selected);
        EXPECT_EQ(BeltUtil::HasEquippedWeapon(), c.expected);
        // Undoes the selection before the next case puts another weapon into the same slot.
        TheBelt().SelectTile(weapon, false);
    }
}

TEST_F(BeltRulesTest, WithoutAMinionInTheBeltTheHeroFightsAgain)
{
    auto wolf = MakeTile<Minion>("Wolf");
    // The wolf has no slot in the belt yet, so reading the active unit back must give the hero.
    ActiveHeroManager::Instance().ActiveUnit = wolf.get();
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit), &TheHero());

    Carry(wolf, 2);
    // The same assignment that gave the hero before now gives the wolf, because it lies in the
    // belt.
    ActiveHeroManager::Instance().ActiveUnit = wolf.get();
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit),
              static_cast<Unit*>(wolf.get()));

    ActiveHeroManager::Instance().UpdateActiveUnit(nullptr);
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit), &TheHero());
}

// The pet has to stay selected in the hero's belt while its own belt is on show; the sword is the
// tile that must go.
TEST_F(BeltRulesTest, ShowingACompanionsBeltDeselectsTheHerosTilesButItsMinions)
{
    auto sword = Usable("Sword", 0);
    auto pet = Carry(MakeTile<Pet>("Pet"), 1);
    TheBelt().SelectTile(sword, true);
    TheBelt().SelectTile(pet, true);
    BeltUtil::ShowCompanionBelt(*pet);

    EXPECT_EQ(BeltManager::Instance().CurrentBelt(), &pet->belt);
    EXPECT_FALSE(TheBelt().IsTileSelected(sword.get()));
    EXPECT_TRUE(TheBelt().IsTileSelected(pet.get()));
}

// The companion's tiles are dropped from the companion's own selection, so that a later toggle
// switches them on rather than off a second time.
TEST_F(BeltRulesTest, HidingACompanionsBeltDeselectsItsTilesInItsOwnBelt)
{
    auto pet = Carry(MakeTile<Pet>("Pet"), 1);
    auto collar = MakeTile("Collar");
    auto collarSwitch = std::make_shared<Switch>();
    collar->AddEffect(collarSwitch);
    pet->belt.SetTileAt(0, collar);
    BeltUtil::ShowCompanionBelt(*pet);
    pet->belt.SelectTile(collar, true);
    // The tile is switched on by hand as well as selected, so the single switch-off counted below
    // has something to undo.
    collar->ActivateEffects();
    BeltUtil::HideCompanionBelt();

    EXPECT_EQ(BeltManager::Instance().CurrentBelt(), &TheBelt());
    EXPECT_FALSE(pet->belt.IsTileSelected(collar.get()));
    EXPECT_EQ(collarSwitch->off, 1);
}

TEST_F(BeltRulesTest, HidingWithoutACompanionChangesNothing)
{
    // Neither the hero's belt nor a companion's, so a call that simply went back to the hero's
    // belt would be noticed.
    Belt elsewhere;
    BeltManager::Instance().SetCurrentBelt(&elsewhere);
    BeltUtil::HideCompanionBelt();
    EXPECT_EQ(BeltManager::Instance().CurrentBelt(), &elsewhere);
}

TEST_F(BeltRulesTest, TilesWaitingForATargetAreDeselectedOnce)
{
    auto wand = Usable("Wand", 0);
    auto wandSwitch = std::make_shared<Switch>();
    wand->AddEffect(wandSwitch);
    wand->AddEffect(std::make_shared<TargetedEffect>());
    // The second targeted effect is the point: deselecting once per effect would switch the wand
    // off twice, and the count below allows one.
    wand->AddEffect(std::make_shared<TargetedEffect>());
    auto sword = Usable("Sword", 1);
    TheBelt().SelectTile(wand, true);
    TheBelt().SelectTile(sword, true);
    BeltUtil::DeselectTilesThatRequireConfirmation();

    EXPECT_FALSE(TheBelt().IsTileSelected(wand.get()));
    EXPECT_TRUE(TheBelt().IsTileSelected(sword.get()));
    EXPECT_EQ(wandSwitch->off, 1);
}

TEST_F(BeltRulesTest, ATileExhaustedTwiceIsListedTwice)
{
    ExhaustedItemManager& exhausted = ExhaustedItemManager::Instance();
    // The manager is shared by the whole process, so the list is emptied before the test, to count
    // from 0, and again after it.
    exhausted.Clear();
    auto potion = MakeTile("Potion");
    exhausted.NotifyTileExhausted(potion);
    exhausted.NotifyTileExhausted(potion);
    EXPECT_EQ(exhausted.ExhaustedTiles().size(), 2u);
    exhausted.Clear();
}

} // namespace
} // namespace game::testing

/*
 * Checks four belt abilities that are spent by use and charged again by play: abilities or weapons
 * acquired, blows the hero takes, or burns on a monster. The fixture registers them by id, and a
 * test carries one into the belt, uses it, feeds it events and reads RechargeCount, which runs
 * down to 0 when the ability is charged. Order matters throughout, because an event before the use
 * does not shorten the wait after it. Toasts and the recharge sound show what the player is told
 * on the way.
 */
#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/recharging/BattleSong.h"
#include "effects/abilities/recharging/Disintegrate.h"
#include "effects/abilities/recharging/RageAbility.h"
#include "effects/abilities/recharging/Warmblooded.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/buffs/Burn.h"
#include "rules/Numbers.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/DealDamageTask.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/strings/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RechargingAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        DefineAbility(
            "Disintegrate",
            []
            {
                // The ability's own effect stands last in the list: the tests reach it through
                // EffectsReadOnly().back() to read its amount, so an effect added after it would
                // be read instead.
                return EffectList{std::make_shared<TargetedEffect>(),
                                  std::make_shared<TargetTypeAllMonsters>(),
                                  std::make_shared<Disintegrate>()};
            },
            4, Numbers::INFINITE);
        DefineAbility(
            "Rage", [] { return EffectList{std::make_shared<RageAbility>()}; }, 4,
            Numbers::INFINITE);
        DefineAbility(
            "BattleSong",
            [] {
                return EffectList{std::make_shared<RequiresConfirmation>(),
                                  std::make_shared<BattleSong>()};
            },
            2, Numbers::INFINITE);
        DefineAbility(
            "Warmblooded",
            [] {
                return EffectList{std::make_shared<RequiresConfirmation>(),
                                  std::make_shared<Warmblooded>()};
            },
            2, Numbers::INFINITE);
        // The dungeon stays open while a monster waits in the deck.
        DeckOf({"Brute"});
    }

    // A tile acquired into the belt, as a summoning or a free take gives it.
    std::shared_ptr<Tile> Acquire(const std::string& id)
    {
        auto tile = Make(id);
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(tile, true, true));
        // The task is only queued above; settling runs it, so callers can check counts and toasts
        // as soon as this returns.
        Settle();
        return tile;
    }
    void Drop(const std::shared_ptr<Tile>& tile)
    {
        // The slot is looked up by the tile's address, so the tile must still be in the belt when
        // this is called.
        TheBelt().SetTileAt(TheBelt().IndexOfTile(tile.get()), nullptr);
    }
};

// Spent, it waits for three replaceable abilities; what was counted before its use is wiped by
// it, and a curse never counts.
TEST_F(RechargingAbilityTest, DisintegrateGrowsWithEachUseAndRechargesOnTheThirdAbility)
{
    auto brute = MonsterAt("Brute", 4);
    auto disintegrate = CarryNew("Disintegrate", 0);
    const auto& own = disintegrate->EffectsReadOnly().back();
    // Acquired while Disintegrate is still charged: the count after the use is the full 3, not 2.
    Drop(Acquire("Spark"));
    Use(*disintegrate, *brute);
    EXPECT_EQ(Hp(*brute), 12 - 2);
    EXPECT_EQ(own->PrimaryAttributeString(), "3");
    EXPECT_EQ(disintegrate->RechargeCount(), 3);

    Select(*disintegrate);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::ACQUIRE_ABILITIES));
    auto first = Acquire("Spark");
    Acquire("Curse");
    auto second = Acquire("Spark");
    // Three tiles came in but the curse is skipped, so 3 - 2 leaves 1.
    EXPECT_EQ(disintegrate->RechargeCount(), 1);
    // Dropping a Spark that was already counted does not give the count back: the next one still
    // takes it from 1 to 0.
    Drop(first);
    EXPECT_EQ(views.CountSound(Sounds::BUFF_RECHARGE), 0);
    Acquire("Spark");
    EXPECT_EQ(disintegrate->RechargeCount(), 0);
    EXPECT_EQ(views.CountSound(Sounds::BUFF_RECHARGE), 1);

    // The second use deals the grown amount, 3, leaving 12 - 2 - 3 = 7, and raises the next one to
    // 4.
    Use(*disintegrate, *brute);
    EXPECT_EQ(Hp(*brute), 12 - 2 - 3);
    EXPECT_EQ(own->PrimaryAttributeString(), "4");
}

TEST_F(RechargingAbilityTest, RageAddsToTheBlowIsSpentByItAndRechargesAfterTwoRealHits)
{
    auto brute = MonsterAt("Brute", 4);
    auto rage = CarryNew("Rage", 0);
    EnterBattle(*brute);
    // Rage joins the blow only if it is selected before the exchange, hence the hard check that
    // follows.
    Select(*rage);
    ASSERT_TRUE(TheBelt().IsTileSelected(rage.get()));
    SteppedRunFixture::Fight(*brute);
    // The hero's plain blow is 1 and Rage adds 3, so the brute drops from 12 to 8.
    EXPECT_EQ(Hp(*brute), 12 - (1 + 3));
    EXPECT_FALSE(TheBelt().IsTileSelected(rage.get()));
    EXPECT_EQ(rage->RechargeCount(), 2);
    // While spent, Rage offers no damage; the 3 returns once the count reaches 0.
    EXPECT_EQ(rage->EffectsReadOnly().back()->DamageAmount(), 0);

    // The brute's blow of that exchange came before the rage was spent, so it does not count; nor
    // does a blow of nothing.
    DealDamageTask::Execute(&TheHero(), nullptr, 0, true, DamageType::Physical, true);
    EXPECT_EQ(rage->RechargeCount(), 2);
    DealDamageTask::Execute(&TheHero(), nullptr, 1, true, DamageType::Physical, true);
    EXPECT_EQ(rage->RechargeCount(), 1);
    DealDamageTask::Execute(&TheHero(), nullptr, 1, true, DamageType::Physical, true);
    EXPECT_EQ(rage->RechargeCount(), 0);
    EXPECT_EQ(rage->EffectsReadOnly().back()->DamageAmount(), 3);
}

TEST_F(RechargingAbilityTest, BattleSongSharpensMeleeWeaponsOnTheBoardAndRechargesOnTwoWeapons)
{
    auto sword = PlaceNew("Sword", 0);
    auto otherSword = PlaceNew("Sword", 1);
    auto bow = PlaceNew("Bow", 2);
    auto song = CarryNew("BattleSong", 0);
    Use(*song);
    EXPECT_EQ(sword->AsItem()->DamageAmount(), 1);
    EXPECT_EQ(otherSword->AsItem()->DamageAmount(), 1);
    // The bow is on the board too, but it is not a melee weapon and gains nothing.
    EXPECT_EQ(bow->AsItem()->DamageAmount(), 0);

    Select(*song);
    // A bow counts towards the recharge even though the song does not sharpen it.
    Acquire("Bow");
    Select(*song);
    Acquire("Sword");
    Select(*song);
    // The toast changes once a single weapon is missing; the third tap adds none, since the song
    // is charged and gets selected.
    EXPECT_THAT(toasts, ElementsAre("Acquire 2 weapons to recharge this tile",
                                    StringResource::Errors::ACQUIRE_TILE_TO_RECHARGE));
    EXPECT_TRUE(TheBelt().IsTileSelected(song.get()));
}

TEST_F(RechargingAbilityTest, BattleSongWithoutAMeleeWeaponOnTheBoardStaysCharged)
{
    PlaceNew("Bow", 2);
    auto song = CarryNew("BattleSong", 0);
    Use(*song);
    // With nothing to sharpen the use is not spent, so no recharge begins and the song can be
    // selected again.
    EXPECT_EQ(song->RechargeCount(), 0);
    Select(*song);
    EXPECT_TRUE(TheBelt().IsTileSelected(song.get()));
}

// Any burn on any monster recharges it once it is spent; a burn while it is charged does
// nothing.
TEST_F(RechargingAbilityTest, WarmbloodedHealsAndRechargesOnTheNextBurn)
{
    auto brute = MonsterAt("Brute", 4);
    // Starting at 10 of 20 leaves room for the heal of 2 to show.
    TheHero().Hp = std::make_unique<Stat>(10, 20);
    auto warm = CarryNew("Warmblooded", 0);
    brute->ApplyBuff(std::make_shared<Burn>(0));
    EXPECT_EQ(views.CountSound(Sounds::BUFF_RECHARGE), 0);

    Use(*warm);
    EXPECT_EQ(TheHero().CurrentHp(), 12);
    EXPECT_EQ(warm->RechargeCount(), 1);
    Select(*warm);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::WARMBLOODED));

    brute->ApplyBuff(std::make_shared<Burn>(0));
    EXPECT_EQ(warm->RechargeCount(), 0);
    brute->ApplyBuff(std::make_shared<Burn>(0));
    // Of three burns only the second, which took the count from 1 to 0, made the sound.
    EXPECT_EQ(views.CountSound(Sounds::BUFF_RECHARGE), 1);
}

} // namespace
} // namespace game::testing

/*
 * Checks strike abilities for three things: which monsters they offer, how much damage they do and
 * what else the blow brings about. Most are assembled by Targeted, which puts the ability's own
 * effect last, and tests that question that effect directly fetch it with back(). Tests with a
 * table of cases run them all in one fixture, so each pass puts a new monster in cell 4, resets
 * the hero's value it depends on and empties the cell afterwards. Expected health is often written
 * as a sum starting from the Brute's 12.
 */
#include "core/Deck.h"
#include "core/Stat.h"
#include "effects/abilities/strikes/Backstab.h"
#include "effects/abilities/strikes/Cull.h"
#include "effects/abilities/strikes/Execute.h"
#include "effects/abilities/strikes/GutPunch.h"
#include "effects/abilities/strikes/Incinerate.h"
#include "effects/abilities/strikes/ShadowBolt.h"
#include "effects/abilities/strikes/Slam.h"
#include "effects/abilities/strikes/Slay.h"
#include "effects/abilities/strikes/SpiderBite.h"
#include "effects/abilities/strikes/Stab.h"
#include "effects/abilities/strikes/Zap.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/items/damage/DirectDamage.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Poison.h"
#include "rules/StealthUtil.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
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

// A targeted ability: its targeting, a selector of every board monster unless the effect
// lists its own targets, then the effect.
template <class T> AbilityFixture::EffectList Targeted(bool ownTargets = false)
{
    AbilityFixture::EffectList effects{std::make_shared<TargetedEffect>()};
    // Cull, Execute and Backstab pass true, as their choice depends on the row, the damage taken
    // or the hero's stealth.
    if (!ownTargets)
    {
        effects.push_back(std::make_shared<TargetTypeAllMonsters>());
    }
    // Must stay last, because tests read the effect's number and its refusal through
    // EffectsReadOnly().back().
    effects.push_back(std::make_shared<T>());
    return effects;
}

class StrikeAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        DefineAbility("Cull", [] { return Targeted<Cull>(true); });
        DefineAbility("Execute", [] { return Targeted<Execute>(true); });
        DefineAbility("Slay", [] { return Targeted<Slay>(); });
        DefineAbility("Slam", [] { return Targeted<Slam>(); });
        DefineAbility("GutPunch", [] { return Targeted<GutPunch>(); });
        DefineAbility("ShadowBolt", [] { return Targeted<ShadowBolt>(); });
        DefineAbility("Incinerate", [] { return Targeted<Incinerate>(); });
        DefineAbility("Backstab", [] { return Targeted<Backstab>(true); });
        DefineAbility("Zap", [] { return Targeted<Zap>(); });
        DefineAbility("SpiderBite", [] { return Targeted<SpiderBite>(); });
        DefineAbility(
            "Stab",
            []
            {
                // Listed by hand because the blow and the second copy are separate effects:
                // DirectDamage brings the 1 damage, and Stab adds what happens on acquiring the
                // tile.
                return EffectList{
                    std::make_shared<TargetedEffect>(), std::make_shared<TargetTypeAllMonsters>(),
                    std::make_shared<DirectDamage>(1, true), std::make_shared<game::Stab>()};
            },
            0);
    }
};

// Loneliness is the row's, not the neighbours': the two monsters of the top row stand apart and
// still are not lonely; a lone boss is never offered.
TEST_F(StrikeAbilityTest, CullOffersOnlyNonBossMonstersAloneInTheirRow)
{
    MonsterAt("Rat", 0);
    MonsterAt("Ogre", 2);
    MonsterAt("Boss", 4);
    auto lonely = MonsterAt("Brute", 7);
    auto cull = CarryNew("Cull", 0);

    Select(*cull);
    EXPECT_THAT(support->offered, ElementsAre("Brute"));
    Tap(*lonely);
    Settle();
    EXPECT_EQ(Hp(*lonely), 0);

    // Drops messages from the first half, so the exact match below sees only the second Cull's
    // refusal.
    toasts.clear();
    // With the Brute dead, the Rat and the Ogre still share a row and the remaining loner is a
    // boss, so nobody qualifies.
    auto again = CarryNew("Cull", 1);
    Select(*again);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS));
    const auto& own = again->EffectsReadOnly().back();
    EXPECT_FALSE(own->CanThisTileActivate(again.get()));
    // The effect gives its own wording, a different string from the toast shown on selection.
    EXPECT_EQ(own->GetCantActivateReason(), StringResource::Errors::NO_VALID_TARGETS_ABILITY);
}

TEST_F(StrikeAbilityTest, ExecuteOffersOnlyDamagedMonstersThatAreNoBoss)
{
    auto hurt = MonsterAt("Ogre", 3);
    // Each monster tests one condition: the Ogre is damaged and qualifies, the Rat is whole, and
    // the boss is damaged but still a boss.
    hurt->Hp->Update(-1);
    MonsterAt("Rat", 4);
    auto boss = MonsterAt("Boss", 5);
    boss->Hp->Update(-1);
    auto execute = CarryNew("Execute", 0);

    Select(*execute);
    EXPECT_THAT(support->offered, ElementsAre("Ogre"));
    Tap(*hurt);
    Settle();
    EXPECT_EQ(Hp(*hurt), 0);
}

TEST_F(StrikeAbilityTest, SlayRaisesTheBaseAttackOnlyWhenItsBlowLeavesTheMonsterAtZero)
{
    struct Case
    {
        const char* monster;
        int hpLeft;
        int attack;
    };
    for (const Case& c : {Case{"Rat", 0, 2}, Case{"Ogre", 5, 1}})
    {
        SCOPED_TRACE(c.monster);
        // Reset in each pass, because the Rat's death raises the attack to 2 and would make the
        // blow on the Ogre stronger.
        TheHero().Attack = std::make_unique<Stat>(1);
        auto monster = MonsterAt(c.monster, 4);
        Use(*CarryNew("Slay", 0), *monster);
        EXPECT_EQ(Hp(*monster), c.hpLeft);
        EXPECT_EQ(TheHero().Attack->Current(), c.attack);
        // Frees the cell for the next case's monster.
        TheBoard().Tiles[4] = nullptr;
    }
}

TEST_F(StrikeAbilityTest, SlamHitsForTheHerosHealthAndStunsOnlyAtFullHealth)
{
    struct Case
    {
        const char* name;
        int heroHp;
        int heroMax;
        bool stuns;
    };
    // Both cases have 5 health and so deal 5 damage. Only the maximum differs, which leaves full
    // health as the one reason for the stun.
    for (const Case& c : {Case{"full", 5, 5, true}, Case{"hurt", 5, 8, false}})
    {
        SCOPED_TRACE(c.name);
        TheHero().Hp = std::make_unique<Stat>(c.heroHp, c.heroMax);
        auto brute = MonsterAt("Brute", 4);
        auto slam = CarryNew("Slam", 0);
        EXPECT_EQ(slam->EffectsReadOnly().back()->PrimaryAttributeString(), "5");
        Use(*slam, *brute);
        EXPECT_EQ(Hp(*brute), 12 - 5);
        EXPECT_EQ(brute->IsStunned(), c.stuns);
        TheBoard().Tiles[4] = nullptr;
    }
}

TEST_F(StrikeAbilityTest, GutPunchHitsHarderAtAHurtMonsterAndShowsTheBattleMonstersNumber)
{
    auto whole = MonsterAt("Brute", 3);
    auto hurt = MonsterAt("Brute", 5);
    hurt->Hp->Update(-2);
    Use(*CarryNew("GutPunch", 0), *whole);
    Use(*CarryNew("GutPunch", 0), *hurt);
    // The whole Brute goes from 12 to 8. The other starts at 12 - 2 = 10, takes the higher 6 and
    // ends at 4.
    EXPECT_EQ(Hp(*whole), 12 - 4);
    EXPECT_EQ(Hp(*hurt), 10 - 6);

    auto punch = CarryNew("GutPunch", 0);
    const auto& own = punch->EffectsReadOnly().back();
    // Outside a battle there is no monster to judge by, so the lower number is shown. Fighting the
    // hurt Brute turns it into 6, while the description names both numbers throughout.
    EXPECT_EQ(own->PrimaryAttributeString(), "4");
    Fight(*hurt);
    EXPECT_EQ(own->PrimaryAttributeString(), "6");
    EXPECT_EQ(punch->GetDescription(),
              "Deal 4 damage (6 if the target is already damaged). #Exhaust");
}

TEST_F(StrikeAbilityTest, ShadowBoltCostsTheHeroHealthOnlyWhenItsTargetSurvives)
{
    struct Case
    {
        const char* monster;
        int hpLeft;
        int heroHp;
    };
    // The Rat dies and the hero keeps all 20 health. The Ogre is left with 3, so the hero pays 2
    // and drops to 18.
    for (const Case& c : {Case{"Rat", 0, 20}, Case{"Ogre", 3, 18}})
    {
        SCOPED_TRACE(c.monster);
        // Restored for each case, so that the cost of one bolt cannot carry over into the next.
        TheHero().Hp = std::make_unique<Stat>(20);
        auto monster = MonsterAt(c.monster, 4);
        Use(*CarryNew("ShadowBolt", 0), *monster);
        EXPECT_EQ(Hp(*monster), c.hpLeft);
        EXPECT_EQ(TheHero().CurrentHp(), c.heroHp);
        TheBoard().Tiles[4] = nullptr;
    }
}

TEST_F(StrikeAbilityTest, IncinerateHitsABurningMonsterForTenAndLeavesTheBurn)
{
    auto cold = MonsterAt("Brute", 3);
    auto burning = MonsterAt("Brute", 5);
    // The burn is the only difference between the two Brutes: the cold one loses 4 and keeps 8,
    // the burning one loses 10 and keeps 2.
    burning->ApplyBuff(std::make_shared<Burn>(0));
    Use(*CarryNew("Incinerate", 0), *cold);
    Use(*CarryNew("Incinerate", 0), *burning);
    EXPECT_EQ(Hp(*cold), 12 - 4);
    EXPECT_EQ(Hp(*burning), 12 - 10);
    // The stronger hit must not use the burn up.
    EXPECT_TRUE(burning->IsBurned());
}

TEST_F(StrikeAbilityTest, BackstabReachesEveryMonsterOnlyWithStealth)
{
    MonsterAt("Rat", 0);
    MonsterAt("Ogre", 1);
    MonsterAt("Brute", 5);
    auto backstab = CarryNew("Backstab", 0);
    Select(*backstab);
    EXPECT_THAT(support->offered, ElementsAre("Brute"));
    // Selecting the tile a second time drops the selection, so the next Select gathers its targets
    // afresh with stealth in place.
    Select(*backstab);

    StealthUtil::ApplyStealthToHero();
    Select(*backstab);
    // The exact list also fixes the order, which follows the cells 0, 1 and 5.
    EXPECT_THAT(support->offered, ElementsAre("Rat", "Ogre", "Brute"));
}

TEST_F(StrikeAbilityTest, ZapGrowsWithTheOtherZapsInTheDeck)
{
    struct Case
    {
        int zapsInDeck;
        int damage;
        std::string text;
    };
    const std::string plain = StringResource::Abilities::ZAP_DESCRIPTION;
    // Damage is 2 plus the Zaps in the deck: none gives 2, three give 5. With none the text stays
    // plain, otherwise the worked-out number comes first and the plain text follows in brackets.
    for (const Case& c :
         {Case{0, 2, plain}, Case{3, 5, "Deal *5* #piercing damage (" + plain + ")"}})
    {
        SCOPED_TRACE(c.zapsInDeck);
        std::vector<std::string> deck(static_cast<std::size_t>(c.zapsInDeck), "Zap");
        // Keeps the deck from being empty in the case without Zaps, and must not add to the damage
        // itself.
        deck.push_back("Rat");
        DeckOf(deck);
        auto brute = MonsterAt("Brute", 4);
        // This Zap is in the belt, not in the deck, so it does not count towards its own bonus.
        auto zap = CarryNew("Zap", 0);
        EXPECT_EQ(zap->GetDescription(), c.text);
        Use(*zap, *brute);
        EXPECT_EQ(Hp(*brute), 12 - c.damage);
        TheBoard().Tiles[4] = nullptr;
    }
}

TEST_F(StrikeAbilityTest, SpiderBitePoisonsItsTarget)
{
    auto brute = MonsterAt("Brute", 4);
    auto bite = CarryNew("SpiderBite", 0);
    // The amount of poison is checked through the text, and the buff itself only by its presence
    // after the use.
    EXPECT_EQ(bite->GetDescription(), "Target is afflicted with #poison (3). #Exhaust");
    Use(*bite, *brute);
    ASSERT_TRUE(brute->IsPoisoned());
}

// Taking one Stab from the board brings two into the belt; the spawned copy brings none.
TEST_F(StrikeAbilityTest, AStabTakenFromTheBoardBringsOneSpawnedCopyAndNoMore)
{
    MonsterAt("Rat", 0);
    auto stab = PlaceNew("Stab", 4);
    Take(*stab);
    // Empty belt slots are left out, so the size is the number of tiles held.
    const auto belt = TheBelt().SafeNonNullTiles();
    ASSERT_EQ(belt.size(), 2u);
    // Compares pointers: the first tile is the very one that was taken, and the second only shares
    // its id.
    EXPECT_EQ(belt[0], stab);
    EXPECT_EQ(belt[1]->Id, "Stab");
    EXPECT_FALSE(belt[0]->IsSpawned);
    // IsSpawned tells the copy from the original. The copy is a Stab too, so without such a
    // distinction each copy could bring another.
    EXPECT_TRUE(belt[1]->IsSpawned);
    EXPECT_EQ(stab->GetDescription(),
              "Deal 1 #piercing damage to target enemy.  When you acquire this, gain a second "
              "copy. #Exhaust");
}

} // namespace
} // namespace game::testing

/*
 * Pins down which step TakeRules answers with when a tile on the board is tapped, and which check
 * wins when several apply. Each row of a table arranges a fresh run; the rows show that a belt of
 * fixed tiles comes before a deadly cost, a deadly cost before a forbidding effect, and missing
 * gold before the replace screen. The remaining tests cover the reason, picture and health amount
 * gathered from effects, where the order of the effects or the place of their tile decides what
 * counts.
 */
#include "rules/TakeRules.h"

#include "model/Ability.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "tests/support/RunFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using Step = TakeRules::Step;

// The using lines make inherited helpers public: the table's lambdas reach them through a
// TakeRulesTest reference, which protected access from the generated test class would not allow.
class TakeRulesTest : public RunFixture
{
public:
    using RunFixture::Carry;
    using RunFixture::Dungeon;
    using RunFixture::Place;
    using RunFixture::SetUp;
    using RunFixture::TearDown;

    std::shared_ptr<Item> Fixed(int slot)
    {
        auto tile = Carry(MakeTile<Item>("Fixed" + std::to_string(slot)), slot);
        tile->IsReplaceable = false;
        return tile;
    }
    void FillBelt(bool replaceable)
    {
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            auto tile = Carry(MakeTile<Item>("Held" + std::to_string(slot)), slot);
            tile->IsReplaceable = replaceable;
        }
    }
    // A health cost on taking, the way a cursed tile asks it.
    static void CostsHealth(Tile& tile, int health)
    {
        auto effect = std::make_shared<Effect>();
        // The cost is a negative bonus, so a health of 19 becomes -19. The lambda copies health
        // because the effect outlives this call.
        effect->HealthBonusOnAcquire = [health](Tile*) { return -health; };
        tile.AddEffect(effect);
    }
    static void Forbids(Tile& tile, const std::string& reason)
    {
        auto effect = std::make_shared<SpyEffect>("forbid", nullptr);
        effect->canAcquire = false;
        effect->cantAcquireReason = reason;
        tile.AddEffect(effect);
    }
};

struct TakeCase
{
    const char* name;
    // Prepares the run and returns the tile tapped on the board.
    std::function<std::shared_ptr<Tile>(TakeRulesTest&)> arrange;
    Step expected;
};

// The first rule that applies decides, in the order the take button checks them.
TEST_F(TakeRulesTest, TheChecksRunInOrderAndTheFirstThatAppliesDecides)
{
    const TakeCase cases[] = {
        {"a free take", [](TakeRulesTest& t) { return t.Place(MakeTile<Item>(), 0); }, Step::Take},
        {"four fixed tiles refuse even a tile that skips the belt",
         [](TakeRulesTest& t)
         {
             // Every slot holds a tile that cannot be given up. That decides before SkipInventory
             // counts, although with replaceable tiles in the belt the same flag gets the tile
             // through.
             t.FillBelt(false);
             auto tile = t.Place(MakeTile<Item>(), 0);
             tile->SkipInventory = true;
             return tile;
         },
         Step::NoRoom},
        {"no room goes before a take that would kill",
         [](TakeRulesTest& t)
         {
             t.FillBelt(false);
             auto tile = t.Place(MakeTile<Item>(), 0);
             CostsHealth(*tile, 40);
             return tile;
         },
         Step::NoRoom},
        {"a take that leaves exactly 0 hit points kills",
         [](TakeRulesTest& t)
         {
             auto tile = t.Place(MakeTile<Item>(), 0);
             // The fixture's hero has 20 hit points, so a cost of 20 leaves 0 and counts as death,
             // while the 19 of the next case leaves 1.
             CostsHealth(*tile, 20);
             return tile;
         },
         Step::WouldKill},
        {"one hit point left is allowed",
         [](TakeRulesTest& t)
         {
             auto tile = t.Place(MakeTile<Item>(), 0);
             CostsHealth(*tile, 19);
             return tile;
         },
         Step::Take},
        {"would kill goes before a forbidding effect",
         [](TakeRulesTest& t)
         {
             auto tile = t.Place(MakeTile<Item>(), 0);
             CostsHealth(*tile, 25);
             Forbids(*tile, "No");
             return tile;
         },
         Step::WouldKill},
        {"an effect that forbids the take",
         [](TakeRulesTest& t)
         {
             auto tile = t.Place(MakeTile<Item>(), 0);
             Forbids(*tile, "Cursed hands");
             return tile;
         },
         Step::Refused},
        {"a full belt with a tile to give up opens the replace screen",
         [](TakeRulesTest& t)
         {
             t.FillBelt(true);
             return t.Place(MakeTile<Item>(), 0);
         },
         Step::Replace},
        {"three fixed and one free still offer the replace screen",
         [](TakeRulesTest& t)
         {
             t.FillBelt(true);
             // Slots 0 to 2 are overwritten with fixed tiles and the last slot keeps its
             // replaceable one, which is enough for the replace screen.
             for (int slot = 0; slot < 3; ++slot)
             {
                 t.Fixed(slot);
             }
             return t.Place(MakeTile<Item>(), 0);
         },
         Step::Replace},
        {"a tile that skips the belt is taken with a full belt",
         [](TakeRulesTest& t)
         {
             t.FillBelt(true);
             auto tile = t.Place(MakeTile<Item>(), 0);
             tile->SkipInventory = true;
             return tile;
         },
         Step::Take},
        {"an item short of gold",
         [](TakeRulesTest& t)
         {
             t.Dungeon().Gold = 2;
             auto tile = t.Place(MakeTile<Item>(), 0);
             tile->Cost = 3;
             return tile;
         },
         Step::ShortOfGold},
        {"short of gold with a full belt asks for gold, not a replacement",
         [](TakeRulesTest& t)
         {
             t.FillBelt(true);
             // Gold 0 against a cost of 1, with a belt that could offer a swap: the price is
             // settled first, so the player is not asked to give up a tile for something
             // unaffordable.
             t.Dungeon().Gold = 0;
             auto tile = t.Place(MakeTile<Item>(), 0);
             tile->Cost = 1;
             return tile;
         },
         Step::ShortOfGold},
        {"a minion short of gold is refused like an item",
         [](TakeRulesTest& t)
         {
             t.Dungeon().Gold = 1;
             auto minion = t.Place(MakeTile<Minion>(), 0);
             minion->Cost = 5;
             return minion;
         },
         Step::ShortOfGold},
        {"exactly enough gold takes",
         [](TakeRulesTest& t)
         {
             // Cost equal to gold passes; the refusal needs the cost to be higher, as with 3
             // against 2 above.
             t.Dungeon().Gold = 3;
             auto tile = t.Place(MakeTile<Item>(), 0);
             tile->Cost = 3;
             return tile;
         },
         Step::Take},
    };
    for (const TakeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp before this body and runs TearDown after it, so each
        // pass tears down first and leaves a set-up fixture behind. Without the pair, belts, gold
        // and effects would leak from one case into the next.
        TearDown();
        SetUp();
        const std::shared_ptr<Tile> tile = c.arrange(*this);
        EXPECT_EQ(TakeRules::Next(*tile), c.expected);
        // Replace is not a prohibition: the take can still go ahead once a tile is given up.
        EXPECT_EQ(TakeRules::IsProhibited(*tile),
                  c.expected != Step::Take && c.expected != Step::Replace);
    }
}

TEST_F(TakeRulesTest, TheRefusalNamesTheLastReasonGivenAndNothingWhenNoneIsGiven)
{
    auto tile = Place(MakeTile<Item>(), 0);
    EXPECT_EQ(TakeRules::RefusalReason(*tile), "");
    // Each non-empty reason overrides the one from the effect added before it.
    Forbids(*tile, "first");
    Forbids(*tile, "");
    EXPECT_EQ(TakeRules::RefusalReason(*tile), "first") << "an empty reason does not hide one";
    Forbids(*tile, "last");
    EXPECT_EQ(TakeRules::RefusalReason(*tile), "last");
}

TEST_F(TakeRulesTest, TheTakeButtonShowsTheLastPictureAnEffectAsksFor)
{
    auto tile = Place(MakeTile<Item>(), 0);
    EXPECT_EQ(TakeRules::TakeIcon(*tile), "down_arrow");
    struct Trap final : Effect
    {
        std::string CustomAcquireButtonIcon() const override { return "acquire_trap_icon"; }
    };
    tile->AddEffect(std::make_shared<Trap>());
    // A plain Effect added last asks for no picture, so the trap's choice must survive it.
    tile->AddEffect(std::make_shared<Effect>());
    EXPECT_EQ(TakeRules::TakeIcon(*tile), "acquire_trap_icon");
}

TEST_F(TakeRulesTest, TrashHealthCountsTheBeltsAndTheBoardCursesModifiers)
{
    auto tile = Place(MakeTile<Item>(), 0);
    const int plain = TakeRules::TrashHealth(*tile);
    struct Halves final : Effect
    {
        // Takes off exactly one, so the drop from plain counts how many of these effects were
        // applied.
        int ModifyHealAmount(Provider*, int amount) const override { return amount - 1; }
    };
    auto held = Carry(MakeTile<Item>("Held"), 0);
    held->AddEffect(std::make_shared<Halves>());
    EXPECT_EQ(TakeRules::TrashHealth(*tile), plain - 1);
    auto curse = Place(MakeTile<Ability>("Curse"), 1);
    curse->IsCurse = true;
    curse->AddEffect(std::make_shared<Halves>());
    // Same effect on the same board but without IsCurse set, so the total stays at plain - 2: one
    // for the belt item, one for the curse.
    auto blessing = Place(MakeTile<Ability>("Blessing"), 2);
    blessing->AddEffect(std::make_shared<Halves>());
    EXPECT_EQ(TakeRules::TrashHealth(*tile), plain - 2) << "only a cursed ability on the board";
}

} // namespace
} // namespace game::testing

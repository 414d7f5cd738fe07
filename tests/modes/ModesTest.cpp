/*
 * Plays the spire and endless modes through the run's real tasks. A typical test puts a mode's
 * effects into the current run, lays out board and deck by card id, queues a task on the Timeline
 * or calls the effect directly, lets Settle work the queue off, and then reads the run. The
 * effects must be in the run before the event they answer. The current run, the card pools, the
 * action views and the toast slot are reached through static access, so the fixture and the scoped
 * helper put them in place and clear or restore them afterwards. References into a run go stale
 * when that run is replaced or loaded again.
 */
#include "audio/Sounds.h"
#include "content/CardPools.h"
#include "content/TileFactory.h"
#include "core/Deck.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/bosses/Collector.h"
#include "effects/abilities/modifiers/EndlessModeCore.h"
#include "effects/abilities/modifiers/ReapersCurseEffect.h"
#include "effects/base/providers/TileByNameProvider.h"
#include "effects/items/board/ReplaceDeadMonsterWithTile.h"
#include "engine/Random.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
#include "presenters/ActionViews.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessActionViews.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "rules/DungeonUtil.h"
#include "rules/RunModifiers.h"
#include "rules/Zozedirudu.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tests/support/SteppedRunFixture.h"
#include "text/StringResource.h"
#include "text/strings/Challenge.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

using Spire = ReapersCurseEffect;
using Core = EndlessModeCore;

// Joined straight onto the NINECELL_SOURCE_ASSETS prefix, so the leading slash has to stay.
constexpr const char* CARD_POOLS = "/AssetBundles/Android/texts/data/card-pools.csv";

// The toasts the run shows.
class ToastViews final : public HeadlessActionViews
{
public:
    // Kept apart from the notices, so a test can show that a message took the notice path and left
    // this list empty.
    void ShowToast(const std::string& message) override { toasts.push_back(message); }
    std::vector<std::string> toasts;
};

// The notices the run shows, installed while it lives: a notice is not a refusal.
class NoticeLog final : public HeadlessToastPresenter
{
public:
    struct Notice
    {
        // The three fields keep the arguments of one ShowNotice call, so message, sound and
        // duration can be checked together.
        std::string message;
        std::string sound;
        double seconds = 0.0;
    };
    void ShowError(const std::string& message, double /*seconds*/) override
    {
        errors.push_back(message);
    }
    void ShowNotice(const std::string& message, const std::string& sound, double seconds) override
    {
        notices.push_back({message, sound, seconds});
    }
    std::vector<std::string> errors;
    std::vector<Notice> notices;
};

// The notice log in the toast slot for a test's length, the previous presenter back after.
struct ScopedNotices
{
    // Release takes the current presenter out of the slot before the log goes in; that pointer is
    // what the destructor puts back.
    ScopedNotices() : before(ToastPresenter::Slot::Release())
    {
        auto owned = std::make_unique<NoticeLog>();
        // The raw pointer has to be read before the move, because owned is null afterwards. The
        // slot owns the log and this is just a view of it.
        log = owned.get();
        ToastPresenter::Slot::Install(std::move(owned));
    }
    // After this the log has left the slot, so a pointer copied from the log member must not be
    // used beyond the life of this object.
    ~ScopedNotices() { ToastPresenter::Slot::Install(std::move(before)); }
    // One object holds the displaced presenter. A copy would bring a second destructor that writes
    // to the slot again.
    ScopedNotices(const ScopedNotices&) = delete;
    ScopedNotices& operator=(const ScopedNotices&) = delete;

    std::unique_ptr<ToastPresenter> before;
    NoticeLog* log = nullptr;
};

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Looks at the deck alone; a card already dealt to the board is not counted. Tests that need both
// places use DungeonUtil::TotalRemainingTiles.
int CountOf(const Deck<Tile>& deck, const std::string& id)
{
    const auto& cards = deck.CardsReadOnly();
    return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                          [&id](const auto& card) { return card->Id == id; }));
}

// A dungeon in progress under one of the modes, with the game's card pools loaded, played
// through the real tasks.
class ModesTest : public SteppedRunFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below already write to the run and the hero
        // through Meta() and TheHero().
        SteppedRunFixture::SetUp();
        std::ifstream pools(std::string(NINECELL_SOURCE_ASSETS) + CARD_POOLS);
        std::stringstream text;
        text << pools.rdbuf();
        CardPools::LoadFromText(text.str());
        // A raw pointer to a fixture member is handed over, so TearDown has to take it out before
        // the fixture is destroyed.
        ActionViews::Install(&views);
        // The seed is fixed in both places: the endless core picks its monsters from Seed, while
        // Rng serves the run's other draws. Setting just one would leave part of a test free to
        // vary.
        Meta().Seed = 1234;
        Meta().Rng = engine::Random(1234);
        // The journey gets a single dungeon at index 0. SpireName reads its name through
        // CurrentDungeon(), so the modes need one to write to.
        auto spireDungeon = std::make_unique<SubDungeon>();
        Meta().CurrentJourney = std::make_unique<Journey>();
        Meta().CurrentJourney->Dungeons.push_back(std::move(spireDungeon));
        Meta().CurrentDungeonIndex = 0;
        // With 50 health the largest loss from the marks, 9 points, leaves the hero well alive, so
        // a defeat in these tests comes from a full board and not from the lowered maximum.
        TheHero().Hp = std::make_unique<Stat>(50);
    }

    void TearDown() override
    {
        // Uninstalls the views while they still exist, then empties the pools so that the loaded
        // cards do not reach other tests. The base fixture is taken down last, mirroring the order
        // of SetUp.
        ActionViews::Install(nullptr);
        CardPools::LoadFromText({});
        SteppedRunFixture::TearDown();
    }

    // The spire's rules in the run, under their modifier.
    Spire& StartSpire()
    {
        // The effects are copied into the run first and the modifier is moved in afterwards, as
        // the local pointer is null after the move. The run and the modifier then refer to the
        // same spire, which is why SpecialScore on the modifier shows points set on the returned
        // reference.
        auto modifier = std::make_unique<ReapersCurse>();
        for (auto& effect : modifier->GetMods())
        {
            Meta().AddGlobalEffect(effect);
        }
        Meta().CustomModifiers = std::move(modifier);
        return *SpireOf();
    }

    // Searches the current run at the time of the call, so after a load it finds the loaded spire
    // and not the one StartSpire returned. Gives null when the run has none; StartSpire relies on
    // the modifier always bringing one.
    static Spire* SpireOf()
    {
        for (const auto& effect : CurrentRun::Meta()->GlobalEffectsReadOnly())
        {
            if (auto* spire = dynamic_cast<Spire*>(effect.get()))
            {
                return spire;
            }
        }
        return nullptr;
    }

    // Deals the top card of the deck into the first empty cell, as the game does.
    void SpawnOne()
    {
        // The task is given the live deck and board, so DeckOf and Lay must have run before.
        // Settle then also runs what the spawn sets off, such as the penalty, the empty floor and
        // the defeat check.
        Timeline::Instance().QueueAction(std::make_shared<SpawnNextTileTask>(
            &Dungeon().DungeonDeck, &TheBoard(), SpawnNextTileTask::EVERY_EMPTY_CELL, true));
        Settle();
    }

    // The range is half open: 0 to 9 covers the whole board, 0 to 8 leaves the last cell for a
    // tile the test places itself.
    void FillBoard(const std::string& id, int from, int to)
    {
        for (int cell = from; cell < to; ++cell)
        {
            PlaceNew(id, cell);
        }
    }
    // The marks in the cells after the first, the rest of the board of the other id, and the
    // first cell empty: the next card falls there without moving the others.
    void Lay(int marks, const std::string& other)
    {
        // Clearing comes first so that cell 0 is empty even after an earlier round dealt a card
        // into it.
        std::fill(TheBoard().Tiles.begin(), TheBoard().Tiles.end(), nullptr);
        // With 3 marks, cells 1 to 3 hold marks and 4 to 8 the other id. With 8 marks the second
        // range is 9 to 9, so the other id is not used at all. More than 8 would run past the
        // board.
        FillBoard("ReapersCurse", 1, 1 + marks);
        FillBoard(other, 1 + marks, 9);
    }

    // Empty cells are null and must be skipped before the id is read. Marks still in the deck do
    // not count.
    int MarksOnBoard() const
    {
        const auto& cells = CurrentRun::Dungeon()->Board->Tiles;
        return static_cast<int>(std::count_if(
            cells.begin(), cells.end(),
            [](const auto& cell) { return cell != nullptr && cell->Id == "ReapersCurse"; }));
    }

    std::string SpireName() const { return CurrentRun::Meta()->CurrentDungeon()->Name; }

    // Lives as long as the fixture, which keeps the pointer given to ActionViews valid for the
    // whole test body.
    ToastViews views;
};

TEST_F(ModesTest, TheModesAndTheirTextsReadAsThePlayerSeesThem)
{
    EXPECT_EQ(ReapersCurse().Name, "Reaper's Curse");
    EXPECT_EQ(Endless().Name, "Endless");
    EXPECT_EQ(Endless().Description,
              "Survive as long as you can!\n\nSlain enemies grant extra points, equal to their "
              "health + armor");
    // Levels count from 0 and the names from 1, so level 2 reads 3F. The stairs message further
    // down takes the number already counted from 1.
    const std::pair<int, const char*> floors[] = {
        {0, "The Haunted Spire 1F"}, {2, "The Haunted Spire 3F"}, {6, "The Haunted Spire 7F"}};
    for (const auto& [level, name] : floors)
    {
        EXPECT_EQ(Spire::FloorName(level), name);
    }
    EXPECT_EQ(StringResource::Format(StringResource::Challenge::ReapersCurseStairsMessage, 2),
              "Now entering Floor 2");
    EXPECT_EQ(StringResource::Challenge::TheEndlessDungeon, std::string("The Endless Dungeon"));
}

TEST_F(ModesTest, TheSpireAndTheEndlessDungeonDealFromTheirTiers)
{
    // One row for each tier of both modes. The lists are compared as vectors, so their order
    // counts as well as their members.
    struct Tier
    {
        const std::map<int, std::vector<std::string>>* tiers;
        int tier;
        std::vector<std::string> ids;
    };
    const auto& spire = Spire::MonsterTiers();
    const auto& endless = Core::MonsterTiers();
    const Tier cases[] = {
        {&spire, 0, {"Gobloid", "Skeleton", "Peasant"}},
        {&spire, 1, {"Jackal", "Automaton", "Slime", "RoyalGuard", "AncientSkeleton"}},
        {&spire, 2, {"Harpy", "Viking", "Knave", "Treant", "PirateGirl", "JackalVagabond"}},
        {&spire, 3, {"RoyalGuardElite", "TrashGolem", "WindRunner", "JackalAssassin"}},
        {&endless, 0, {"Gobloid", "Skeleton", "Peasant"}},
        {&endless, 1, {"Jackal", "Automaton", "Slime", "AncientSkeleton"}},
        {&endless, 2, {"Harpy", "Viking", "Knave", "Treant", "PirateGirl", "JackalVagabond"}},
        {&endless,
         3,
         {"SkeletonKing", "Bramble", "GobloidKing", "RoyalGuardElite", "TrashGolem", "WindRunner",
          "JackalAssassin"}},
        {&endless, 4, {"TheExile", "Swampalina", "GhostKing"}},
        {&endless, 5, {"TheExile", "Swampalina", "GhostKing", "Dragon", "Elmer", "Itchitah"}},
        {&endless, 6, {"Voduvavo", "Dragon", "TheExile", "Swampalina"}},
    };
    for (const Tier& c : cases)
    {
        SCOPED_TRACE(c.tier);
        EXPECT_EQ(c.tiers->at(c.tier), c.ids);
        for (const auto& id : c.ids)
        {
            // A tier holds plain ids, so a misspelt one would first show when a floor deals it.
            // Making every listed monster here catches that early.
            EXPECT_NE(Make<Monster>(id), nullptr) << id << " is a monster of the catalogue";
        }
    }
    // The rows above show that the expected tiers exist; the sizes show that there are no further
    // ones.
    EXPECT_EQ(spire.size(), 4U);
    EXPECT_EQ(endless.size(), 7U);

    // The kills that raise the tier, and those that bring a gift.
    const std::pair<int, int> tiers[] = {{0, 1},  {4, 1},  {5, 2},  {9, 2},  {10, 3},
                                         {15, 4}, {20, 5}, {24, 5}, {25, 6}, {400, 6}};
    for (const auto& [kills, tier] : tiers)
    {
        EXPECT_EQ(Core::TierAfter(kills), tier) << kills << " kills";
    }
    EXPECT_EQ(std::vector<int>(Core::PERK_THRESHOLDS.begin(), Core::PERK_THRESHOLDS.end()),
              (std::vector<int>{2, 5, 10, 15, 25, 30, 35, 40}));
}

// Each floor as it is dealt: its monsters by tier, the chest, the hero's cards by kind, the
// stairs on one monster and the Ghost King at the bottom of the last.
TEST_F(ModesTest, EachFloorOfTheSpireIsDealtAsItsTableSays)
{
    // The tiers are written in ascending order because the dealt ones are sorted before the
    // comparison. The chest is kept out of the item counts and added when they are checked.
    struct Floor
    {
        std::vector<int> tiers;
        bool chest;
        int mageAbilities;
        int mageItems;
        int otherAbilities;
        int otherItems;
    };
    const Floor floors[] = {
        {{0, 0, 0, 0, 0, 0}, true, 4, 1, 2, 3},
        {{0, 0, 0, 1, 1, 1}, false, 5, 1, 3, 3},
        {{0, 0, 0, 1, 1, 1, 2}, false, 5, 2, 3, 4},
        {{0, 0, 1, 1, 1, 1, 2, 3}, true, 5, 2, 3, 4},
        {{0, 1, 1, 1, 1, 1, 2, 2, 3}, false, 7, 2, 4, 5},
        {{0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3}, false, 8, 3, 5, 6},
        {{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3}, true, 9, 3, 5, 7},
    };
    Spire& spire = StartSpire();
    // The warrior stands for the columns of the other classes. Both passes reuse one run, and the
    // counts are exact, so a floor must clear away everything the floor before it left.
    for (const HeroClass heroClass : {HeroClass::mage, HeroClass::warrior})
    {
        TheHero().HeroClass = heroClass;
        for (int level = 0; level < 7; ++level)
        {
            SCOPED_TRACE(std::to_string(level) + (heroClass == HeroClass::mage ? " mage" : ""));
            const Floor& floor = floors[level];
            // GoToNextLevel deals the floor that CurrentLevel already holds and does not add one
            // itself. Level 2 set here gives the table's third row and the name 3F.
            spire.CurrentLevel = level;
            spire.GoToNextLevel();
            Settle();
            EXPECT_EQ(Spire::DungeonMonsterComposition().at(level), floor.tiers);

            // Dealt: what the board holds now and what the deck still does.
            const auto cards = DungeonUtil::TotalRemainingTiles();
            std::vector<int> dealtTiers;
            int abilities = 0;
            int items = 0;
            int stairs = 0;
            for (const auto& card : cards)
            {
                // The Ghost King belongs to none of the spire's tiers; he is counted by id further
                // down.
                if (card->AsMonster() != nullptr && card->Id != "GhostKing")
                {
                    // The tier is found again from the id. No id stands in two of the spire's
                    // tiers, so a monster adds one entry; an id listed twice would make the
                    // comparison below fail.
                    for (const auto& [tier, ids] : Spire::MonsterTiers())
                    {
                        if (Contains(ids, card->Id))
                        {
                            dealtTiers.push_back(tier);
                        }
                    }
                    for (const auto& effect : card->EffectsReadOnly())
                    {
                        // The comparison adds 0 or 1. The stairs are not a card of their own here
                        // but an effect on a monster, which leaves them behind when it dies.
                        stairs +=
                            dynamic_cast<ReplaceDeadMonsterWithTile*>(effect.get()) != nullptr;
                    }
                }
                abilities += card->AsAbility() != nullptr;
                items += card->AsItem() != nullptr;
            }
            std::sort(dealtTiers.begin(), dealtTiers.end());
            EXPECT_EQ(dealtTiers, floor.tiers);
            const auto count = [&cards](const char* id)
            {
                return std::count_if(cards.begin(), cards.end(),
                                     [id](const auto& card) { return card->Id == id; });
            };
            // A hero's pool may hold a chest of its own among the items.
            EXPECT_GE(count("TreasureChest"), floor.chest ? 1 : 0);
            const bool isMage = heroClass == HeroClass::mage;
            EXPECT_EQ(abilities, isMage ? floor.mageAbilities : floor.otherAbilities);
            // The chest is itself an item. A mage's first floor therefore has 1 item and the
            // chest, 2 in all, and the second floor just its 1.
            EXPECT_EQ(items, (isMage ? floor.mageItems : floor.otherItems) + (floor.chest ? 1 : 0));
            EXPECT_EQ(stairs, level < 6 ? 1 : 0) << "stairs on one monster below the top";
            // The back of the list is the bottom of the deck, so the king is the last card to be
            // dealt. His floor is also the one without stairs.
            EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().back()->Id == "GhostKing", level == 6);
            EXPECT_EQ(count("GhostKing"), level == 6 ? 1 : 0);
            EXPECT_EQ(SpireName(), Spire::FloorName(level));
        }
    }
}

TEST_F(ModesTest, AMagesSpireStartsOnItsFirstFloorFromAnEmptyDungeon)
{
    TheHero().HeroClass = HeroClass::mage;
    DeckOf({"Dragon", "Dragon"});
    Spire& spire = StartSpire();
    Effect::NotifyOnDungeonStarted();
    // Checked before Settle on purpose: the old deck has to be gone as soon as the start is
    // announced, before any queued spawn could deal a Dragon.
    EXPECT_EQ(CountOf(Dungeon().DungeonDeck, "Dragon"), 0) << "the dungeon's own deck is gone";
    Settle();
    // 6 + 1 + 4 + 1 makes 12, of which 9 fill the board and 3 stay in the deck.
    EXPECT_EQ(DungeonUtil::TotalRemainingTiles().size(), 12U)
        << "6 monsters, a chest, 4 abilities and an item";
    EXPECT_EQ(spire.CurrentLevel, 0);
    EXPECT_EQ(SpireName(), "The Haunted Spire 1F");
    for (const auto& cell : TheBoard().Tiles)
    {
        EXPECT_NE(cell, nullptr) << "the first floor fills the board";
    }
}

TEST_F(ModesTest, TakingTheStairsScoresTheMarksAndDealsTheNextFloorWithThemOnTop)
{
    const ScopedNotices scoped;
    NoticeLog* notices = scoped.log;
    Spire& spire = StartSpire();
    // Cell 0 stays empty for the stairs. The three marks are what the move to the next floor
    // scores.
    Lay(3, "Gobloid");
    auto stairs = PlaceNew("Stairs", 0);
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(stairs, false));
    Settle();

    EXPECT_EQ(spire.CurrentLevel, 1);
    // Three marks bring 30 points, so a mark left on the board is worth 10.
    EXPECT_EQ(spire.SpecialPoints, 30);
    EXPECT_EQ(Meta().CustomModifiers->SpecialScore(), 30);
    EXPECT_EQ(SpireName(), "The Haunted Spire 2F");
    ASSERT_EQ(notices->notices.size(), 1U) << "the new floor is announced as a notice";
    EXPECT_EQ(notices->notices[0].message, "Now entering Floor 2");
    EXPECT_EQ(notices->notices[0].sound, Sounds::Velkin::VO_DUNGEON_START);
    EXPECT_DOUBLE_EQ(notices->notices[0].seconds, 1.5);
    EXPECT_TRUE(notices->errors.empty()) << "and not as a refusal";
    EXPECT_TRUE(views.toasts.empty());
    // The new floor's own cards hold no marks, so three on the board mean that the old ones were
    // put on top of the deck and dealt first.
    EXPECT_EQ(MarksOnBoard(), 3) << "the marks of the old floor are dealt first: " << BoardIds();
    for (const auto& cell : TheBoard().Tiles)
    {
        ASSERT_NE(cell, nullptr);
        // The guid tells this very tile from another of the same id: the stairs taken must not
        // come back with the new floor.
        EXPECT_NE(cell->Guid, stairs->Guid);
    }
}

// The marks on the board lower the hero's bonus maximum by their number, down to -9 at most.
TEST_F(ModesTest, TheMarksLowerTheHerosMaximumDownToNine)
{
    // The floor of -9 holds for the sum of the starting bonus and the marks: -3 with 8 marks gives
    // -9 and not -11, and -9 with 5 marks does not move. A bonus of 2 with 1 mark gives 1.
    struct Case
    {
        int startingBonus;
        int marks;
        int expected;
    };
    Spire& spire = StartSpire();
    for (const Case c :
         {Case{0, 4, -4}, Case{0, 8, -8}, Case{-3, 8, -9}, Case{-9, 5, -9}, Case{2, 1, 1}})
    {
        SCOPED_TRACE(std::to_string(c.startingBonus) + " " + std::to_string(c.marks));
        // The rounds share one spire, so the stat, its base and the penalty already applied must
        // be reset together. A leftover penalty would be taken as part of the change already made.
        TheHero().Hp = std::make_unique<Stat>(50);
        TheHero().Hp->SetBonusMax(c.startingBonus);
        spire.BaseMaxHealthPenality = c.startingBonus;
        spire.AppliedPenalty = 0;
        Lay(c.marks, "Gobloid");
        // Three cards keep the deck above the size at which the spire adds empty floor, and a
        // Gobloid on top leaves the number of marks as laid.
        DeckOf({"Gobloid", "Gobloid", "Gobloid"});
        SpawnOne();
        EXPECT_EQ(TheHero().Hp->BonusMax, c.expected);
        // Lowering the maximum has to pull the current health down with it.
        EXPECT_LE(TheHero().CurrentHp(), TheHero().MaxHp());
    }
}

// The marks move the maximum by their change only: a raise made in the spire stays, and a mark
// that leaves gives its point back without healing.
TEST_F(ModesTest, ARaiseMadeInTheSpireOutlivesTheNextSpawn)
{
    Spire& spire = StartSpire();
    // Four marks take the bonus to -4, the raise brings it to -2, and one mark fewer gives 1 back,
    // which makes -1. Setting the bonus afresh from the marks would give -3 and lose the raise.
    Lay(4, "Gobloid");
    DeckOf({"Gobloid", "Gobloid", "Gobloid", "Gobloid"});
    SpawnOne();
    ASSERT_EQ(TheHero().Hp->BonusMax, -4);

    TheHero().Hp->UpdateBonusMax(2);
    // Lay changes the cells directly, so the spire learns of the missing mark at the next spawn.
    Lay(3, "Gobloid");
    const int hp = TheHero().CurrentHp();
    SpawnOne();
    EXPECT_EQ(TheHero().Hp->BonusMax, -1) << "the raise of 2 and the mark's point back";
    EXPECT_EQ(TheHero().CurrentHp(), hp);
    EXPECT_EQ(spire.AppliedPenalty, 3);
}

TEST_F(ModesTest, TheSpireDealsStairsWhenNoLivingMonsterIsLeft)
{
    StartSpire();
    // Neither board nor deck holds a monster, so discarding one tile is enough to make the spire
    // look for the stairs. Cell 4 then stands free for them.
    FillBoard("EmptyFloorTile", 0, 9);
    DeckOf({"EmptyFloorTile", "EmptyFloorTile"});
    Timeline::Instance().QueueAction(std::make_shared<DiscardItemFromBoardTask>(
        &TheBoard(), TheBoard().Tiles[4], nullptr, nullptr));
    Settle();
    const auto& cells = TheBoard().Tiles;
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                            [](const auto& cell)
                            { return cell != nullptr && cell->Id == "Stairs"; }),
              1)
        << BoardIds();
    // Exactly one on the board and none in the deck: the rule must not deal a second set while the
    // first is waiting to be taken.
    EXPECT_EQ(CountOf(Dungeon().DungeonDeck, "Stairs"), 0);

    // With a living monster left anywhere, no stairs come.
    FillBoard("EmptyFloorTile", 0, 9);
    // The stairs from the first half are overwritten by the fill. The Gobloid is in the deck and
    // not on the board, which shows that undealt monsters count as living too. The cells reference
    // still points at the same board and reads its new contents.
    DeckOf({"EmptyFloorTile", "Gobloid"});
    Timeline::Instance().QueueAction(std::make_shared<DiscardItemFromBoardTask>(
        &TheBoard(), TheBoard().Tiles[4], nullptr, nullptr));
    Settle();
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                            [](const auto& cell)
                            { return cell != nullptr && cell->Id == "Stairs"; }),
              0)
        << BoardIds();
}

TEST_F(ModesTest, ANearlySpentFloorFillsWithEmptyFloorAroundTheMarks)
{
    // The deck size is the one before the spawn. With 2 cards or fewer and no empty floor on the
    // board, the deck receives 9 less the marks: 2 marks give 7, none gives 9, 8 give 1. Three
    // cards or an empty floor tile already lying there give nothing.
    struct Case
    {
        int marks;
        int deck;
        bool emptyFloorOnBoard;
        int added;
    };
    Spire& spire = StartSpire();
    for (const Case c : {Case{2, 2, false, 7}, Case{0, 1, false, 9}, Case{2, 3, false, 0},
                         Case{2, 2, true, 0}, Case{8, 2, false, 1}})
    {
        SCOPED_TRACE(std::to_string(c.marks) + " marks, " + std::to_string(c.deck) + " cards");
        Lay(c.marks, c.emptyFloorOnBoard ? "EmptyFloorTile" : "Gobloid");
        DeckOf(std::vector<std::string>(static_cast<std::size_t>(c.deck), "Gobloid"));
        spire.AppliedPenalty = 0;
        SpawnOne();
        // Counts the deck, as the tiles are added there and not laid directly; the one card
        // spawned is a Gobloid.
        EXPECT_EQ(CountOf(Dungeon().DungeonDeck, "EmptyFloorTile"), c.added) << DeckIds();
    }
}

TEST_F(ModesTest, ABoardFullOfMarksEndsTheRunInDefeat)
{
    StartSpire();
    Lay(8, "Gobloid");
    // The ninth mark is the top card and falls into cell 0, the one cell Lay leaves free.
    DeckOf({"ReapersCurse", "Gobloid"});
    SpawnOne();
    EXPECT_EQ(MarksOnBoard(), 9);
    EXPECT_EQ(TheHero().CurrentHp(), 0);
    // Health at 0 is not enough; the death must also have been carried through, or the run would
    // stand still with a dead hero.
    EXPECT_TRUE(TheHero().IsDeathProcessed());
}

// Eight marks and a curse that can be neither taken nor discarded leave no move either; eight
// marks and a tile the hero can take play on.
class MarksWallTest : public ModesTest,
                      public ::testing::WithParamInterface<std::pair<const char*, bool>>
{
};

TEST_P(MarksWallTest, EightMarksEndTheRunOnlyBesideATileThatCannotLeave)
{
    // The pair holds the id for the last cell and whether the run is lost with it there.
    const auto& [last, defeat] = GetParam();
    StartSpire();
    Lay(8, "Gobloid");
    DeckOf({last, "Gobloid"});
    SpawnOne();
    // These stop the test unless the intended tile landed; otherwise the health checks would say
    // nothing about it.
    ASSERT_NE(TheBoard().Tiles[0], nullptr);
    ASSERT_EQ(TheBoard().Tiles[0]->Id, last);
    EXPECT_EQ(TheHero().CurrentHp() == 0, defeat);
    EXPECT_EQ(TheHero().IsDeathProcessed(), defeat);
}

// Both parameterised tests below this fixture run with both pairs. The id becomes part of the test
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(LastCell, MarksWallTest,
                         ::testing::Values(std::make_pair("CurseOfWeakness", true),
                                           std::make_pair("HealthPotion", false)),
                         [](const auto& info) { return std::string(info.param.first); });

// The last free cell taken by what a slain monster leaves in its place (a corrupted monster's
// curse): a curse that can neither be taken nor discarded walls the board in as a dealt one
// does, a tile the hero can take plays on.
TEST_P(MarksWallTest, EightMarksEndTheRunWhenASlainMonstersTileCannotLeave)
{
    const auto& [left, defeat] = GetParam();
    StartSpire();
    // The marks take cells 0 to 7 here and the monster cell 8, so the board is already full before
    // the fight starts.
    FillBoard("ReapersCurse", 0, 8);
    auto monster = Make<Monster>("Gobloid");
    // The monster brings its own replacement, so the final tile arrives through a death and not
    // through a spawn. The wall check has to answer to both ways.
    monster->AddEffect(
        std::make_shared<ReplaceDeadMonsterWithTile>(std::make_shared<TileByNameProvider>(left)));
    // With 1 health, no armour and a hero's attack of 20, a single fight is sure to kill.
    monster->Hp = std::make_unique<Stat>(1);
    monster->Armor = 0;
    Place(monster, 8);
    DeckOf({"Gobloid", "Gobloid"});
    TheHero().Attack = std::make_unique<Stat>(20);
    EnterBattle(*monster);
    Fight(*monster);
    Settle();

    ASSERT_NE(TheBoard().Tiles[8], nullptr);
    ASSERT_EQ(TheBoard().Tiles[8]->Id, left) << BoardIds();
    EXPECT_EQ(TheHero().CurrentHp() == 0, defeat);
    EXPECT_EQ(TheHero().IsDeathProcessed(), defeat);
}

// The stairs monster slain while another rule offers a tile for its cell: the stairs take the
// cell, the other tile goes into the deck, four marks are conjured and the empty floor leaves.
TEST_F(ModesTest, TheStairsTakeTheSlainMonstersCellBeforeAnyOtherCandidate)
{
    StartSpire();
    // This rule is added before the monster gets its own, so the stairs do not win merely by being
    // registered first.
    Meta().AddGlobalEffect(std::make_shared<ReplaceDeadMonsterWithTile>(
        std::make_shared<TileByNameProvider>("TreasureChest")));
    FillBoard("EmptyFloorTile", 0, 8);
    auto monster = Make<Monster>("Gobloid");
    monster->AddEffect(std::make_shared<ReplaceDeadMonsterWithTile>(
        std::make_shared<TileByNameProvider>("Stairs")));
    monster->Hp = std::make_unique<Stat>(1);
    monster->Armor = 0;
    Place(monster, 8);
    // The Gobloid keeps a living monster in the dungeon. Without it the rule for a floor with no
    // monsters could deal stairs as well, and the test would not show where these came from.
    DeckOf({"EmptyFloorTile", "EmptyFloorTile", "Gobloid"});
    TheHero().Attack = std::make_unique<Stat>(20);
    EnterBattle(*monster);
    Fight(*monster);
    Settle();

    ASSERT_NE(TheBoard().Tiles[8], nullptr);
    EXPECT_EQ(TheBoard().Tiles[8]->Id, "Stairs") << BoardIds();
    // The losing candidate is not dropped; it goes to the deck and can still be dealt.
    EXPECT_EQ(CountOf(Dungeon().DungeonDeck, "TreasureChest"), 1) << DeckIds();
    EXPECT_EQ(CountOf(Dungeon().DungeonDeck, "ReapersCurse"), 4) << DeckIds();
    EXPECT_EQ(CountOf(Dungeon().DungeonDeck, "EmptyFloorTile"), 0) << DeckIds();
}

TEST_F(ModesTest, TheGhostKingsEndFinishesTheSpireWithItsScoreAndARetryClimbsAgain)
{
    Spire& spire = StartSpire();
    spire.SpecialPoints = 70;
    spire.CurrentLevel = Spire::LAST_LEVEL;
    FillBoard("EmptyFloorTile", 0, 8);
    auto king = Make<Monster>("GhostKing");
    king->Hp = std::make_unique<Stat>(1);
    king->Armor = 0;
    // Clears the king's special rules so that the fight is a plain kill and just the end of the
    // spire is tested.
    king->Specials.clear();
    Place(king, 8);
    // Read while the king still stands and again after his death, so the change can be put down to
    // the kill.
    EXPECT_FALSE(DungeonUtil::IsCurrentDungeonCompleted()) << "the spire never runs dry";
    TheHero().Attack = std::make_unique<Stat>(20);
    EnterBattle(*king);
    Fight(*king);
    Settle();
    EXPECT_TRUE(DungeonUtil::IsCurrentDungeonCompleted());
    EXPECT_EQ(Meta().CustomModifiers->SpecialScore(), 70);

    // Asked again in the same run, the modifier answers the list it built.
    DailyChallenge& modifier = *Meta().CustomModifiers;
    // The same pointer must come back. A list built anew would hold a spire without the points and
    // level of the one at work in the run.
    EXPECT_EQ(modifier.GetMods().front().get(), &spire);

    // A retried run moves the modifier into a new run: a fresh spire from floor 1, not finished.
    std::unique_ptr<DailyChallenge> moved = std::move(Meta().CustomModifiers);
    // The modifier has to be moved out before this line, as replacing the state gives up the old
    // run and what it owns. From here on the spire reference serves for its address alone and must
    // not be read.
    CurrentRun::Instance().SetGameState(std::make_unique<GameState>());
    const auto mods = moved->GetMods();
    const auto* fresh = dynamic_cast<const Spire*>(mods.front().get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &spire);
    EXPECT_EQ(fresh->CurrentLevel, 0);
    EXPECT_EQ(fresh->SpecialPoints, 0);
    EXPECT_FALSE(moved->IsDungeonFinishedOverrideFunction());
}

TEST_F(ModesTest, TheEndlessDungeonChoosesItsMonstersByTheSeedAndTheKillsAlone)
{
    // Starts a new core for a seed, so its spawn count begins afresh, and draws from Rng between
    // the picks. Equal lists from two calls then show that the run's other draws have no
    // influence.
    const auto startingIds = [this](std::int32_t seed)
    {
        Meta().Seed = seed;
        Core core;
        std::vector<std::string> ids;
        for (int i = 0; i < Core::STARTING_MONSTERS; ++i)
        {
            ids.push_back(core.ChooseMonsterToAdd(0)->Id);
            Meta().Rng.Next(); // other draws of the run change nothing
        }
        return ids;
    };
    const auto first = startingIds(77);
    EXPECT_EQ(startingIds(77), first);
    for (const auto& id : first)
    {
        EXPECT_TRUE(Contains(Core::MonsterTiers().at(0), id)) << id;
    }

    // The seed and the count wrap together.
    Meta().Seed = std::numeric_limits<std::int32_t>::max();
    Core wrapping;
    // Seed and count are both at the largest 32-bit value, so their sum and the next count leave
    // the signed range. Signed overflow is undefined in C++, so the core may not add them as plain
    // signed numbers.
    wrapping.SpawnCount = std::numeric_limits<std::int32_t>::max();
    // -1 is not a key of the tier table, yet a monster must still come back.
    EXPECT_NE(wrapping.ChooseMonsterToAdd(-1), nullptr);
    EXPECT_EQ(wrapping.SpawnCount, 0) << "the count starts again, never negative";
}

// Kill after kill: the monster added comes from the tier of the new kill count, and a gift is
// the second card to come after the listed kills only.
TEST_F(ModesTest, EndlessKillsRaiseTheTierAndBringGiftsAtTheListedCounts)
{
    auto core = std::make_shared<Core>();
    Meta().AddGlobalEffect(core);
    TheHero().HeroClass = HeroClass::warrior;
    auto slain = Make<Monster>("Gobloid");
    // Runs past the last gift at 40, so the loop also shows that 41 to 45 bring none.
    for (int kill = 1; kill <= 45; ++kill)
    {
        SCOPED_TRACE(kill);
        // The deck is reset for each kill so that positions are known: the gift belongs at index
        // 1, behind the top card, and the new monster at the back. Cards left from the last kill
        // would blur both.
        DeckOf({"Gobloid", "Gobloid"});
        core->OnMonsterDeath(slain.get());
        const auto& cards = Dungeon().DungeonDeck.CardsReadOnly();
        // The whole number is compared as text, so 12 does not match the entry 2.
        const bool isGiftKill =
            Contains({"2", "5", "10", "15", "25", "30", "35", "40"}, std::to_string(kill));
        EXPECT_EQ(cards[1]->Id == "Gift", isGiftKill);
        EXPECT_EQ(CountOf(Dungeon().DungeonDeck, "Gift"), isGiftKill ? 1 : 0);
        // Integer division makes the steps: 5 to 9 give 2, 10 to 14 give 3 and 20 to 24 give 5.
        // The ends are set by hand, 1 below five kills and 6 from twenty-five on.
        const int tier = kill < 5 ? 1 : kill < 25 ? kill / 5 + 1 : 6;
        EXPECT_TRUE(Contains(Core::MonsterTiers().at(tier), cards.back()->Id))
            << cards.back()->Id << " from tier " << tier;
        EXPECT_EQ(core->MonstersDefeated(), kill);
    }
}

// Pacifism sends the last monster off the board alive: no kill is counted, but another monster
// comes in its place, so the endless dungeon is never cleared. A slain monster's removal adds
// nothing here: its death brings its own replacement.
TEST_F(ModesTest, TheEndlessDungeonNeverRunsDryWhenItsLastMonsterIsSentAway)
{
    auto core = std::make_shared<Core>();
    Meta().AddGlobalEffect(core);
    TheHero().HeroClass = HeroClass::priest;
    auto pacified = PlaceNew("Gobloid", 4);
    // With the deck empty the monster on cell 4 is the last one, so without a replacement the
    // dungeon would count as cleared.
    DeckOf({});
    Timeline::Instance().QueueAction(
        std::make_shared<RemoveTileFromBoardTask>(4, &TheBoard(), true, true));
    Settle();

    EXPECT_EQ(core->MonstersDefeated(), 0);
    EXPECT_FALSE(DungeonUtil::IsCurrentDungeonCompleted()) << BoardIds() << " / " << DeckIds();
    const auto remaining = DungeonUtil::TotalRemainingTiles();
    // The monster sent away is left out by its pointer, since the newcomer may well have the same
    // id.
    EXPECT_EQ(std::count_if(remaining.begin(), remaining.end(),
                            [&](const auto& tile)
                            { return tile->AsMonster() != nullptr && tile != pacified; }),
              1);

    auto slain = PlaceNew("Gobloid", 2);
    // Health at 0 marks the tile as slain when the removal looks at it. No death is announced in
    // this test, so any new card would have to come from the removal.
    slain->AsMonster()->Hp->Set(0);
    const std::size_t before = DungeonUtil::TotalRemainingTiles().size();
    Timeline::Instance().QueueAction(
        std::make_shared<RemoveTileFromBoardTask>(2, &TheBoard(), true, false));
    Settle();
    // One tile fewer and none added. Answering the removal as well as the death would bring two
    // monsters for one kill.
    EXPECT_EQ(DungeonUtil::TotalRemainingTiles().size(), before - 1);
}

TEST_F(ModesTest, EndlessBossesComeWithoutTheirSpecialRulesAndScoreTheirPrintedNumbers)
{
    Core core;
    bool sawKing = false;
    bool sawExile = false;
    // Tier 4 has three bosses, so both are expected long before 200 picks. The limit ends the loop
    // if one of them never comes, and the check after it then fails.
    for (int i = 0; i < 200 && !(sawKing && sawExile); ++i)
    {
        const auto monster = core.ChooseMonsterToAdd(4);
        if (monster->Id == "GhostKing")
        {
            sawKing = true;
            EXPECT_TRUE(monster->Specials.empty());
        }
        if (monster->Id == "TheExile")
        {
            sawExile = true;
            for (const auto& effect : monster->EffectsReadOnly())
            {
                EXPECT_EQ(dynamic_cast<Collector*>(effect.get()), nullptr);
            }
            // The exile has to be open to the hero's choice once the Collector effect is gone, or
            // it could not be fought.
            EXPECT_TRUE(monster->IsSelectable());
        }
    }
    EXPECT_TRUE(sawKing && sawExile);

    // A monster that gained armour and lost health in the fight scores its printed numbers.
    auto fought = Make<Monster>("Viking");
    const auto printed = Make<Monster>("Viking");
    // Changes both numbers away from the printed ones. The untouched twin gives the expected
    // score: its full health plus its armour, without the 5 gained and without regard to the 1
    // health left.
    fought->Armor += 5;
    fought->Hp->Set(1);
    core.OnMonsterDeath(fought.get());
    EXPECT_EQ(core.SpecialPoints, printed->MaxHp() + printed->Armor);
}

// A spire saved mid-floor comes back on that floor, with its name, points and penalty, and is
// not dealt again; an endless run comes back with the same next monster.
TEST_F(ModesTest, ASavedSpireAndEndlessRunGoOnWhereTheyStopped)
{
    Spire& spire = StartSpire();
    // The endless core joins the spire in the same run, so one save and load covers both modes.
    auto core = std::make_shared<Core>();
    Meta().AddGlobalEffect(core);
    spire.CurrentLevel = 2;
    spire.GoToNextLevel();
    Settle();
    spire.SpecialPoints = 40;
    // Two marks and a freshly emptied cell 2: the spawn fills that cell and makes the spire apply
    // a penalty of 2, which the save must carry.
    FillBoard("ReapersCurse", 0, 2);
    DeckOf({"Gobloid", "Gobloid", "Gobloid"});
    TheBoard().Tiles[2] = nullptr;
    SpawnOne();
    const int bonus = TheHero().Hp->BonusMax;
    core->SpawnCount = 17;
    const std::string board = BoardIds();
    const std::string deck = DeckIds();
    // The twin works out the next monster from the same seed, count and kills. Asking the run's
    // own core would move its count on before the save.
    Core twin;
    twin.SpawnCount = core->SpawnCount;
    const std::string nextMonster = twin.ChooseMonsterToAdd(-1)->Id;

    CurrentRun::Instance().SaveToFile(true);
    // The write has to be finished before Load reads it, and the queue is emptied so that no
    // action of the old run is played into the loaded one.
    RunSave::Flush();
    Timeline::Instance().ClearQueue();
    CurrentRun::Load();
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    // A wrong name is set on purpose, so the right one below can only come from the resume, which
    // takes it from the saved level.
    Meta().CurrentDungeon()->Name = "renamed";
    Effect::NotifyGameResume();
    Settle();

    // The earlier spire reference belongs to the run before the load, so the effect is looked up
    // again.
    const Spire* loaded = SpireOf();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->CurrentLevel, 2);
    EXPECT_EQ(loaded->SpecialPoints, 40);
    EXPECT_EQ(loaded->AppliedPenalty, 2);
    // The bonus was saved with the penalty of 2 already in it. The same value after the resume
    // shows that it was not taken off a second time.
    EXPECT_EQ(TheHero().Hp->BonusMax, bonus);
    EXPECT_EQ(SpireName(), "The Haunted Spire 3F");
    EXPECT_EQ(BoardIds(), board) << "the floor is not dealt again";
    EXPECT_EQ(DeckIds(), deck);
    EXPECT_EQ(Meta().CustomModifiers->SpecialScore(), 40);
    Core* resumed = nullptr;
    for (const auto& effect : Meta().GlobalEffectsReadOnly())
    {
        // Keeps the first core found and passes over the rest.
        resumed = resumed != nullptr ? resumed : dynamic_cast<Core*>(effect.get());
    }
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->ChooseMonsterToAdd(-1)->Id, nextMonster);
}

TEST_F(ModesTest, TheEndlessDungeonIsOneEmptiedDungeonWithoutShopDeckChangesOrBossMode)
{
    Endless endless;
    EXPECT_FALSE(endless.IsDeckModifiable);
    EXPECT_FALSE(endless.IsShopAvailable);
    EXPECT_FALSE(endless.SupportsBossMode);
    EXPECT_TRUE(endless.HasSpecialScoring);
    EXPECT_EQ(
        endless.PerkIdBlacklist,
        (std::vector<std::string>{"Miner", "Adventurer", "StreetRat", "Champion", "Acolyte",
                                  "Alchemist", "Rich", "Privileged", "Devoted", "Intelligent"}));
    engine::Random generator(5);
    auto journey = Zozedirudu::GenerateZozedirudu(generator);
    // More than one dungeon to begin with, or the cut down to one would prove nothing.
    ASSERT_GT(journey->Dungeons.size(), 1U);
    endless.ModifyJourney(*journey);
    ASSERT_EQ(journey->Dungeons.size(), 1U);
    EXPECT_EQ(journey->Dungeons.front()->Name, "The Endless Dungeon");
    EXPECT_EQ(journey->Dungeons.front()->Deck.TotalCount(), 0);

    // Its rules hold one fresh core each time, and the score is the run's core's.
    EXPECT_EQ(endless.SpecialScore(), 0) << "a run without a core scores nothing extra";
    const auto mods = endless.GetMods();
    std::shared_ptr<Core> core;
    for (const auto& effect : mods)
    {
        // The cast needs a shared pointer so that the core is held by the test as well as by the
        // run; points set through it are then what the modifier reads.
        core = core != nullptr ? core : std::dynamic_pointer_cast<Core>(effect);
        Meta().AddGlobalEffect(effect);
    }
    ASSERT_NE(core, nullptr);
    core->SpecialPoints = 33;
    EXPECT_EQ(endless.SpecialScore(), 33);
}

// A gift's perk works for the dungeon hero through a copy of its own, so it acts once.
TEST_F(ModesTest, AGiftsPerkIsTheDungeonHerosOwnCopy)
{
    auto core = std::make_shared<Core>();
    Meta().AddGlobalEffect(core);
    const auto perk = TileFactory::PerkById("Champion");
    ASSERT_NE(perk, nullptr);
    const std::size_t before = TheHero().Perks.size();
    Effect::NotifyPerkAcquired(perk.get());
    ASSERT_EQ(TheHero().Perks.size(), before + 1);
    const auto& taken = TheHero().Perks.back();
    EXPECT_NE(taken.get(), perk.get());
    EXPECT_EQ(taken->Id, "Champion");
    // A perk without an effect has nothing to share. Where there is one, a shared effect would
    // answer for both perks.
    if (perk->Effect != nullptr)
    {
        EXPECT_NE(taken->Effect.get(), perk->Effect.get());
    }
}

TEST_F(ModesTest, ASaveWithAFloorOrKillCountOutOfRangeFailsToLoad)
{
    StartSpire();
    Meta().AddGlobalEffect(std::make_shared<Core>());
    // Nothing has been dealt or killed yet, so the fields altered below all stand at 0 in the
    // text.
    const std::string saved = CurrentRun::Instance().AsJson();
    struct Case
    {
        const char* field;
        const char* bad;
        const char* message;
    };
    // A floor is valid from 0 to 6, so 7 and -1 are the nearest values outside. The other rows use
    // a penalty far beyond 9 and counts below zero.
    for (const Case c :
         {Case{"\"CurrentLevel\": 0", "\"CurrentLevel\": 7", "floor 7"},
          Case{"\"CurrentLevel\": 0", "\"CurrentLevel\": -1", "floor -1"},
          Case{"\"AppliedPenalty\": 0", "\"AppliedPenalty\": 40", "penalty 40"},
          Case{"\"_monstersDefeated\": 0", "\"_monstersDefeated\": -3", "kill count -3"},
          Case{"\"SpawnCount\": 0", "\"SpawnCount\": -2", "monster count -2"}})
    {
        SCOPED_TRACE(c.bad);
        std::string text = saved;
        // Looks for the exact text with one space after the colon. A change in how the save is
        // written stops the test here, rather than letting an unaltered save load and be reported
        // as accepted.
        const auto at = text.find(c.field);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.field).size(), c.bad);
        std::unique_ptr<CurrentRun> run;
        try
        {
            engine::FromJsonText(text, run);
            ADD_FAILURE() << "loaded";
        }
        catch (const engine::JsonMappingError& error)
        {
            // The message has to name the field and the bad value, so a failure for some other
            // reason does not pass. An exception of another type is not caught and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace game::testing

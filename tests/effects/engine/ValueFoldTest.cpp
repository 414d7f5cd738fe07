#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "model/Attack.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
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

// An effect whose adjusters and answers a test writes.
class ScriptedEffect final : public Effect
{
public:
    int ModifyBurnAmount(int total) const override { return burn ? burn(total) : total; }
    int AdjustPoisonDamage(int amount, Unit*) const override
    {
        return poison ? poison(amount) : amount;
    }
    int DamageAmount() const override { return damage; }
    void ModifyMonsterAttack(Provider*, Monster*, Attack*) override
    {
        if (onModifyAttack)
        {
            onModifyAttack();
        }
    }
    std::shared_ptr<Tile> CreateTileInPlaceOfDeadMonster(Monster*) override { return replacement; }
    void ModifyTileListToReplaceDeadMonsterWith(TileList& tiles) override
    {
        if (editCandidates)
        {
            editCandidates(tiles);
        }
    }

    std::function<int(int)> burn;
    std::function<int(int)> poison;
    int damage = 0;
    std::function<void()> onModifyAttack;
    std::shared_ptr<Tile> replacement;
    std::function<void(TileList&)> editCandidates;
};

// A conjuring that records the id it was built for and the tile it acts for when applied.
class RecordingConjuring final : public Effect
{
public:
    RecordingConjuring(std::string id, std::vector<std::string>* log)
        : _id(std::move(id)), _log(log)
    {
    }
    void Apply() override
    {
        _log->push_back(_id + " for " + (GetTile() != nullptr ? GetTile()->Id : "none"));
    }

private:
    std::string _id;
    std::vector<std::string>* _log;
};

class ValueFoldTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Meta().CurrentJourney = std::make_unique<Journey>();
        Meta().CurrentJourney->Dungeons.push_back(std::make_unique<SubDungeon>());
        Meta().CurrentDungeonIndex = 0;
    }
    void TearDown() override
    {
        Effect::SetConjuringFactory({});
        RunFixture::TearDown();
    }

    std::shared_ptr<ScriptedEffect> Scripted() { return std::make_shared<ScriptedEffect>(); }
    SubDungeon& CurrentSubDungeon() { return *Meta().CurrentDungeon(); }
    std::shared_ptr<Tile> Candidate(const std::string& id, bool isCurse = false)
    {
        auto tile = MakeTile(id);
        tile->IsCurse = isCurse;
        return tile;
    }
};

TEST_F(ValueFoldTest, BurnBonusPassesThroughThePerksInTheirOrder)
{
    const auto addOne = [](int value) { return value + 1; };
    const auto twice = [](int value) { return value * 2; };
    struct Case
    {
        const char* name;
        std::function<int(int)> first;
        std::function<int(int)> second;
        int expected;
    };
    for (const Case& c :
         {Case{"add then double", addOne, twice, 2}, Case{"double then add", twice, addOne, 1}})
    {
        SCOPED_TRACE(c.name);
        TheHero().Perks.clear();
        auto first = Scripted();
        first->burn = c.first;
        auto second = Scripted();
        second->burn = c.second;
        GivePerk(first);
        GivePerk(nullptr, "NoEffect");
        GivePerk(second);
        EXPECT_EQ(Effect::BurnBonus(&RunProvider()), c.expected);
        EXPECT_EQ(Effect::TotalBurnAmount(3, &RunProvider()), 3 + c.expected);
    }
}

TEST_F(ValueFoldTest, PoisonPassesThroughBoardSpecialsThenTheDungeonThenThePerks)
{
    auto monster = Place(MakeTile<Monster>("Spider"), 2);
    auto special = Scripted();
    special->poison = [](int value) { return value + 1; };
    monster->Specials.push_back(special);
    auto dungeonRule = Scripted();
    dungeonRule->poison = [](int value) { return value * 3; };
    CurrentSubDungeon().SpecialEffects.push_back(dungeonRule);
    auto perk = Scripted();
    perk->poison = [](int value) { return value - 10; };
    GivePerk(perk);

    EXPECT_EQ(Effect::OverallAdjustPoisonDamage(2, &TheHero()), (2 + 1) * 3 - 10);
    CurrentRun::Instance().SetDungeonState(nullptr);
    EXPECT_EQ(Effect::OverallAdjustPoisonDamage(2, nullptr), 6)
        << "without a dungeon only the dungeon's rules";
}

TEST_F(ValueFoldTest, PerkDamageSumsThePerksWithAnEffect)
{
    auto strong = Scripted();
    strong->damage = 2;
    auto stronger = Scripted();
    stronger->damage = 3;
    GivePerk(strong);
    GivePerk(nullptr, "NoEffect");
    GivePerk(stronger);
    EXPECT_EQ(Effect::TotalDamageAmount(), 5);
    CurrentRun::Instance().SetDungeonState(nullptr);
    EXPECT_EQ(Effect::TotalDamageAmount(), 0);
}

TEST_F(ValueFoldTest, MonsterAttackIsAskedOfTheBattleMonsterThenTheDungeonThenTheRun)
{
    std::vector<std::string> asked;
    const auto asking = [&](const std::string& who)
    {
        auto effect = Scripted();
        effect->onModifyAttack = [&asked, who] { asked.push_back(who); };
        return effect;
    };
    auto fought = Place(MakeTile<Monster>("Ogre"), 4);
    fought->Specials.push_back(asking("battle monster"));
    CurrentSubDungeon().SpecialEffects.push_back(asking("dungeon"));
    Meta().AddGlobalEffect(asking("run"));
    Attack attack;

    Effect::ApplyModifyMonsterAttack(&RunProvider(), fought.get(), &attack);
    EXPECT_THAT(asked, ElementsAre("dungeon", "run")) << "outside a battle";
    asked.clear();
    BeginBattle(*fought);
    auto other = MakeTile<Monster>("Rat");
    Effect::ApplyModifyMonsterAttack(&RunProvider(), other.get(), &attack);
    EXPECT_THAT(asked, ElementsAre("battle monster", "dungeon", "run"))
        << "even for another monster's attack";
    asked.clear();
    Effect::ApplyModifyMonsterAttack(nullptr, other.get(), &attack);
    EXPECT_TRUE(asked.empty());
}

class DeadMonsterReplacementTest : public ValueFoldTest
{
protected:
    void SetUp() override
    {
        ValueFoldTest::SetUp();
        Effect::SetConjuringFactory(
            [this](const std::string& id)
            { return std::make_shared<RecordingConjuring>(id, &conjured); });
        dead = MakeTile<Monster>("DeadOne");
    }

    // A candidate offered by a perk, a run-wide effect or the monster itself.
    void Offer(const std::string& from, std::shared_ptr<Tile> tile)
    {
        auto effect = Scripted();
        effect->replacement = std::move(tile);
        if (from == "perk")
        {
            GivePerk(effect);
        }
        else if (from == "run")
        {
            Meta().AddGlobalEffect(effect);
        }
        else
        {
            dead->AddEffect(effect);
        }
    }

    std::shared_ptr<Monster> dead;
    std::vector<std::string> conjured;
};

TEST_F(DeadMonsterReplacementTest, TheFirstCandidateTakesTheCellAndTheOthersGoIntoTheDeck)
{
    Offer("monster", Candidate("Third"));
    Offer("run", Candidate("Second"));
    Offer("perk", Candidate("First"));
    const auto chosen = Effect::GetTileToCreateInPlaceOfDeadMonster(dead.get());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Id, "First");
    EXPECT_THAT(conjured, ElementsAre("Second for DeadOne", "Third for DeadOne"));
}

// The tile that takes the cell announces itself: a curse with the curse sound, a blessing with
// the blessing sound. What goes into the deck is not heard here.
TEST_F(DeadMonsterReplacementTest, TheChosenCurseOrBlessingIsHeard)
{
    struct Case
    {
        const char* name;
        bool isCurse;
        bool isBlessing;
        bool isSecondACurse;
    };
    for (const Case& c : {Case{"curse", true, false, false}, Case{"blessing", false, true, false},
                          Case{"both", true, true, false}, Case{"plain", false, false, false},
                          Case{"a curse only into the deck", false, false, true}})
    {
        SCOPED_TRACE(c.name);
        SoundProbe probe({Sounds::CURSE_APPEAR, Sounds::BLESSING_SPAWN});
        auto first = Candidate("First", c.isCurse);
        first->IsBlessing = c.isBlessing;
        auto offered = MakeTile<Monster>("DeadAgain");
        auto firstOffer = Scripted();
        firstOffer->replacement = first;
        offered->AddEffect(firstOffer);
        auto secondOffer = Scripted();
        secondOffer->replacement = Candidate("Second", c.isSecondACurse);
        offered->AddEffect(secondOffer);

        EXPECT_EQ(Effect::GetTileToCreateInPlaceOfDeadMonster(offered.get()), first);
        EXPECT_EQ(probe.Sounded(Sounds::CURSE_APPEAR), c.isCurse);
        EXPECT_EQ(probe.Sounded(Sounds::BLESSING_SPAWN), c.isBlessing);
    }
}

TEST_F(DeadMonsterReplacementTest, OneCandidateConjuresNothing)
{
    Offer("run", Candidate("Only"));
    EXPECT_EQ(Effect::GetTileToCreateInPlaceOfDeadMonster(dead.get())->Id, "Only");
    EXPECT_TRUE(conjured.empty());
}

TEST_F(DeadMonsterReplacementTest, NoCandidateGivesNone)
{
    Meta().AddGlobalEffect(Scripted());
    EXPECT_EQ(Effect::GetTileToCreateInPlaceOfDeadMonster(dead.get()), nullptr);
    EXPECT_TRUE(conjured.empty());
}

TEST_F(DeadMonsterReplacementTest, ARunWideEffectThatEmptiesTheCandidatesPreventsAnyReplacement)
{
    Offer("perk", Candidate("First"));
    Offer("monster", Candidate("Second"));
    auto editor = Scripted();
    editor->editCandidates = [](Effect::TileList& tiles) { tiles.clear(); };
    Meta().AddGlobalEffect(editor);
    EXPECT_EQ(Effect::GetTileToCreateInPlaceOfDeadMonster(dead.get()), nullptr);
    EXPECT_TRUE(conjured.empty());
}

} // namespace
} // namespace game::testing

#include "model/Tile.h"

#include "effects/base/TargetedEffect.h"
#include "model/Buff.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "rules/BeltManager.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;
using testing::MakeTile;
using testing::SpyEffect;

// An effect that shows a number and an icon on its tile.
class ShownEffect final : public Effect
{
public:
    ShownEffect(std::string number, std::string icon)
        : _number(std::move(number)), _icon(std::move(icon))
    {
    }
    std::string NumericRepresentation() const override { return _number; }
    std::string Icon() const override { return _icon; }

private:
    std::string _number;
    std::string _icon;
};

class TileTest : public testing::RunFixture
{
protected:
    std::shared_ptr<SpyEffect> Spy(const std::string& name)
    {
        return std::make_shared<SpyEffect>(name, &journal);
    }
};

TEST_F(TileTest, EffectListKeepsBackReferencesAndTellsEachEffectInOrder)
{
    auto tile = MakeTile();
    auto first = Spy("a");
    auto second = Spy("b");
    auto third = Spy("c");
    tile->SetEffects({first, second, third});
    EXPECT_THAT(journal, ElementsAre("a.attached", "b.attached", "c.attached"));
    for (const auto& effect : tile->EffectsReadOnly())
    {
        EXPECT_EQ(effect->GetTile(), tile.get());
    }

    auto inserted = Spy("front");
    tile->InsertEffect(inserted, 0);
    EXPECT_EQ(tile->EffectsReadOnly().front(), inserted);

    auto stranger = Spy("stranger");
    stranger->SetTile(tile.get());
    tile->RemoveEffect(stranger.get());
    EXPECT_EQ(stranger->GetTile(), nullptr)
        << "the back-reference goes even for an effect not in the list";
    EXPECT_EQ(tile->EffectsReadOnly().size(), 4u);

    tile->RemoveEffect(second.get());
    EXPECT_EQ(second->GetTile(), nullptr);
    EXPECT_EQ(tile->EffectsReadOnly().size(), 3u);
}

TEST_F(TileTest, BadEffectInputIsAClearError)
{
    auto tile = MakeTile();
    EXPECT_THROW(tile->InsertEffect(Spy("late"), 1), std::out_of_range);
    EXPECT_THROW(tile->InsertEffect(Spy("early"), -1), std::out_of_range);
    EXPECT_THROW(tile->AddEffect(nullptr), std::invalid_argument);
    EXPECT_TRUE(tile->EffectsReadOnly().empty());
}

TEST_F(TileTest, TileWithoutEffectsAnswersNeutrally)
{
    auto tile = MakeTile();
    tile->Description = "plain";
    EXPECT_EQ(tile->GetDescription(), "plain");
    EXPECT_EQ(tile->RechargeCount(), 0);
    EXPECT_EQ(tile->BlockAdded(), 0);
    EXPECT_EQ(tile->NumericRepresentation(), "");
    EXPECT_EQ(tile->IconRepresentation(), "");
    EXPECT_TRUE(tile->IsSelectable());
    EXPECT_EQ(tile->GetNotSelectableReason(), "");
    EXPECT_TRUE(tile->CanBeTargeted());
    EXPECT_FALSE(tile->RequiresTarget());
    EXPECT_TRUE(tile->GetValidTargets().empty());
    EXPECT_EQ(MakeTile<Item>()->GetDescription(), StringResource::Items::BASIC_ITEM);
}

// Each question combines the effects' answers by its own rule.
TEST_F(TileTest, QuestionsCombineEffectAnswersByTheirRule)
{
    auto tile = MakeTile();
    auto a = Spy("a");
    auto b = Spy("b");
    a->recharge = 0;
    b->recharge = 3;
    a->block = 2;
    b->block = 5;
    a->maxHp = 1;
    b->maxHp = 4;
    a->description = "first";
    b->description = "second";
    b->conditionMet = true;
    a->targetable = true;
    b->targetable = false;
    tile->AddEffect(a);
    tile->AddEffect(b);

    EXPECT_EQ(tile->RechargeCount(), 3) << "first non-zero";
    EXPECT_EQ(tile->BlockAdded(), 7) << "sum";
    EXPECT_EQ(tile->GetMaxHpAmount(), 5) << "sum";
    EXPECT_EQ(tile->GetDescription(), "second") << "last non-empty";
    EXPECT_TRUE(tile->IsConditionMet()) << "any suffices";
    EXPECT_FALSE(tile->CanBeTargeted()) << "all must allow";

    a->IsSelectable = [] { return false; };
    a->IsNotSelectableReason = "a says no";
    b->IsSelectable = [] { return false; };
    b->IsNotSelectableReason = "b says no";
    EXPECT_FALSE(tile->IsSelectable());
    EXPECT_EQ(tile->GetNotSelectableReason(), "b says no") << "last refusing effect with a reason";

    tile->AddEffect(std::make_shared<ShownEffect>("", "sword"));
    tile->AddEffect(std::make_shared<ShownEffect>("3", "shield"));
    tile->AddEffect(std::make_shared<ShownEffect>("5", ""));
    EXPECT_EQ(tile->NumericRepresentation(), "3") << "first non-empty";
    EXPECT_EQ(tile->IconRepresentation(), "sword") << "first non-empty";

    tile->AddEffect(std::make_shared<TargetedEffect>());
    EXPECT_TRUE(tile->RequiresTarget());
}

TEST_F(TileTest, DescriptionIsFormattedAndRunWideEffectsOverrideTexts)
{
    auto tile = MakeTile();
    tile->Name = "Sword";
    tile->Description = "Deal {0} damage";
    tile->DescriptionArgs = std::vector<std::string>{"3"};
    EXPECT_EQ(tile->GetDescription(), "Deal 3 damage");

    auto first = Spy("run1");
    auto second = Spy("run2");
    first->tileName = "Blade";
    second->tileName = "Edge";
    second->tileDescription = "overridden";
    Meta().AddGlobalEffect(first);
    Meta().AddGlobalEffect(second);
    EXPECT_EQ(tile->GetName(), "Edge") << "the last run-wide override wins";
    EXPECT_EQ(tile->GetDescription(), "overridden");

    auto item = MakeTile<Item>();
    item->Name = "Stored";
    EXPECT_EQ(item->GetName(), "Stored") << "an item's own name ignores the run-wide override";
    EXPECT_EQ(static_cast<Tile&>(*item).GetName(), "Edge");
}

TEST_F(TileTest, WalksSkipEffectsRemovedAndMissEffectsAddedDuringTheWalk)
{
    auto tile = MakeTile();
    auto remover = Spy("remover");
    auto removed = Spy("removed");
    auto adder = Spy("adder");
    auto added = Spy("added");
    remover->onBattleBegin = [&] { tile->RemoveEffect(removed.get()); };
    adder->onBattleBegin = [&] { tile->AddEffect(added); };
    tile->SetEffects({remover, removed, adder});
    journal.clear();

    tile->OnBattleBegin();
    EXPECT_THAT(journal, ElementsAre("remover.battleBegin", "adder.battleBegin", "added.attached"));

    journal.clear();
    tile->OnBattleBegin();
    EXPECT_THAT(journal, ElementsAre("remover.battleBegin", "adder.battleBegin", "added.attached",
                                     "added.battleBegin"));
}

// Where the blocker of an activation comes from, and which one wins.
class ActivationBlockerTest : public TileTest
{
protected:
    void SetUp() override
    {
        TileTest::SetUp();
        beltTile = Carry(MakeTile<Item>("Sword"), 0);
    }

    std::shared_ptr<Item> beltTile;
};

TEST_F(ActivationBlockerTest, NothingObjects)
{
    EXPECT_TRUE(beltTile->CanTileActivate());
    EXPECT_EQ(beltTile->GetEffectBlockingActivation(), nullptr);
}

TEST_F(ActivationBlockerTest, LastObjectingBoardEffectWinsOverEverything)
{
    auto own = Spy("own");
    own->blocksOwnTile = true;
    own->CantActivateReason = "own reason";
    beltTile->AddEffect(own);
    EXPECT_EQ(beltTile->GetEffectBlockingActivation(), own);

    std::shared_ptr<Effect> boardEffects[2];
    for (int cell : {2, 7})
    {
        auto onBoard = Place(MakeTile("Trap" + std::to_string(cell)), cell);
        auto effect = Spy("board" + std::to_string(cell));
        effect->CantActivateReason = "board " + std::to_string(cell);
        effect->CanBeltTileActivateWhileThisTileOnBoard = [](Tile*) { return false; };
        onBoard->AddEffect(effect);
        boardEffects[cell == 2 ? 0 : 1] = effect;
    }
    EXPECT_EQ(beltTile->GetEffectBlockingActivation(), boardEffects[1]);
    EXPECT_EQ(beltTile->GetCantActivateReason(beltTile.get()), "board 7");
}

TEST_F(ActivationBlockerTest, PerkComesBeforeTheBattleMonstersSpecials)
{
    auto monster = Place(MakeTile<Monster>("Goblin"), 4);
    auto special = Spy("special");
    special->blocksSiblings = true;
    monster->AddSpecial(special);
    EXPECT_TRUE(beltTile->CanTileActivate()) << "specials are not asked outside a battle";

    BeginBattle(*monster);
    EXPECT_EQ(beltTile->GetEffectBlockingActivation(), special);

    auto perk = Spy("perk");
    perk->blocksOwnTile = true;
    GivePerk(perk);
    EXPECT_EQ(beltTile->GetEffectBlockingActivation(), perk);
}

TEST_F(ActivationBlockerTest, OnlyOtherSelectedBeltTilesObjectAsSiblings)
{
    auto shield = Carry(MakeTile<Item>("Shield"), 2);
    auto sibling = Spy("sibling");
    sibling->blocksSiblings = true;
    shield->AddEffect(sibling);
    EXPECT_TRUE(beltTile->CanTileActivate()) << "an unselected sibling does not object";

    TheBelt().SelectTile(shield, true);
    EXPECT_EQ(beltTile->GetEffectBlockingActivation(), sibling);
}

TEST_F(ActivationBlockerTest, TheBeltInUseIsAskedAndWithoutOneTheDungeonsBelt)
{
    struct PassiveBlocker final : SpyEffect
    {
        using SpyEffect::SpyEffect;
        bool PassiveCanSiblingTileActivate(Tile*) const override { return false; }
    };
    auto blocker = std::make_shared<PassiveBlocker>("blocker", &journal);
    Carry(MakeTile<Item>("Shield"), 1)->AddEffect(blocker);

    Belt companionBelt;
    BeltManager::Instance().SetCurrentBelt(&companionBelt);
    EXPECT_TRUE(beltTile->CanTileActivate()) << "the companion's belt holds no objection";

    BeltManager::Instance().SetCurrentBelt(nullptr);
    EXPECT_EQ(beltTile->GetEffectBlockingActivation(), blocker);
}

TEST_F(ActivationBlockerTest, ReasonFallsBackToTheLastHeroBuffWithOne)
{
    struct Refusing final : Buff
    {
        explicit Refusing(std::string id, std::string reason) : _reason(std::move(reason))
        {
            Id = std::move(id);
        }
        std::string CantActivateReason() const override { return _reason; }
        std::string _reason;
    };
    TheHero().ApplyBuff(std::make_shared<Refusing>("first", "first reason"));
    TheHero().ApplyBuff(std::make_shared<Refusing>("second", "second reason"));
    TheHero().ApplyBuff(std::make_shared<Refusing>("silent", ""));
    EXPECT_EQ(beltTile->GetCantActivateReason(beltTile.get()), "second reason");
}

// Tiles and their effects own each other only one way; the leak checker of the sanitizer build
// reports any cycle left behind.
TEST(TileMemoryTest, TenThousandTilesComeAndGoWithoutLeaks)
{
    std::vector<std::shared_ptr<Tile>> tiles;
    tiles.reserve(10000);
    for (int i = 0; i < 10000; ++i)
    {
        auto tile = std::make_shared<Monster>();
        tile->AddEffect(std::make_shared<SpyEffect>("e", nullptr));
        tile->AddSpecial(std::make_shared<SpyEffect>("s", nullptr));
        tiles.push_back(std::move(tile));
    }
    std::weak_ptr<Tile> watched = tiles.front();
    std::weak_ptr<Effect> watchedEffect = tiles.front()->EffectsReadOnly().front();
    tiles.clear();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(watchedEffect.expired());
}

} // namespace
} // namespace game

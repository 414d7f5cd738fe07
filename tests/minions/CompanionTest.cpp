#include "model/Companion.h"

#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "effects/base/composites/Select.h"
#include "effects/base/selectors/TargetTypeCompanions.h"
#include "effects/items/companion/AddCompanionXp.h"
#include "effects/items/companion/BaseCompanion.h"
#include "effects/items/companion/LevelUpCompanion.h"
#include "effects/items/companion/LevelUpFromDamage.h"
#include "effects/items/companion/ReviveCompanion.h"
#include "effects/items/healing/HealTarget.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/buffs/Poison.h"
#include "presenters/DraftScreen.h"
#include "rules/BeltManager.h"
#include "tests/minions/MinionFixture.h"
#include "text/strings/Errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing
{
namespace
{

std::vector<std::string> SlotIds(const Belt& belt)
{
    std::vector<std::string> ids;
    for (const auto& tile : belt.Tiles)
    {
        ids.push_back(tile != nullptr ? tile->Id : "-");
    }
    return ids;
}

// The companion's fighting copy and its save are made through the save format, which only
// knows the tile classes listed in the tile registry.
class CompanionTest : public MinionFixture
{
protected:
    void SetUp() override
    {
        MinionFixture::SetUp();
        AddMonster("Goblin", 30, 1, 4);
    }

    Belt& OwnBelt(Companion& companion) { return companion.OwnBelt(); }
    // Selects the tile in the companion's belt and pays at its confirmation button.
    void UseAndConfirm(const std::shared_ptr<Tile>& tile, Companion& companion)
    {
        Tap(tile, &companion.OwnBelt());
        ASSERT_TRUE(views->PressButton()) << tile->Id << " shows no button";
        Settle();
    }
};

TEST_F(CompanionTest, TakenTheCompanionCarriesItsOwnBeltAndShowsItWhenSelected)
{
    auto companion = TakeCompanion();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(TheBelt().TileAt(0), companion);
    EXPECT_EQ(SlotIds(companion->OwnBelt()),
              (std::vector<std::string>{"SwapHeroes", "Tier1CompanionAbility",
                                        "Tier2CompanionAbility", "Tier3CompanionAbility"}));

    Tap(companion);
    EXPECT_EQ(BeltManager::Instance().CurrentBelt(), &companion->OwnBelt());

    const auto swap = companion->OwnBelt().TileAt(0);
    Tap(swap, &companion->OwnBelt());
    EXPECT_EQ(BeltManager::Instance().CurrentBelt(), &TheBelt());
    EXPECT_FALSE(companion->OwnBelt().IsTileSelected(swap.get()));
    EXPECT_FALSE(TheBelt().IsTileSelected(companion.get()));
    EXPECT_TRUE(views->Played(Sounds::VIDO_UNEQUIP));
}

// In battle the belt slot holds the only owner of the companion: switching back to the hero
// puts the fighting copy in the slot and lets go of the companion while its belt is still
// to be put away.
TEST_F(CompanionTest, SwitchingBackInBattleLeavesTheCopyInTheSlotAndTheHeroBeltInUse)
{
    const std::weak_ptr<Companion> taken = TakeCompanion();
    ASSERT_FALSE(taken.expired());
    const std::string guid = taken.lock()->Guid;
    auto monster = AddMonster("Ogre", 30, 1, 5);
    EnterBattle(*monster);
    Tap(TheBelt().TileAt(0));
    ASSERT_NE(ActiveUnit(), &TheHero());
    Belt* own = BeltManager::Instance().CurrentBelt();
    ASSERT_NE(own, &TheBelt());

    Tap(own->TileAt(0), own);

    EXPECT_TRUE(taken.expired());
    const auto standing = TheBelt().TileAt(0);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->Guid, guid);
    EXPECT_FALSE(TheBelt().IsTileSelected(standing.get()));
    EXPECT_EQ(BeltManager::Instance().CurrentBelt(), &TheBelt());
    EXPECT_EQ(ActiveUnit(), &TheHero());
}

TEST_F(CompanionTest, TierAbilitiesLevelTheCompanionInOrderAndDraftItsPetAbility)
{
    auto companion = TakeCompanion();
    ASSERT_NE(companion, nullptr);
    Dungeon().Gold = 10;
    companion->Hp->SetCurrent(5);
    Tap(companion);
    Belt& own = companion->OwnBelt();
    const auto tier1 = own.TileAt(1);
    const auto tier3 = own.TileAt(3);
    EXPECT_FALSE(tier3->CanTileActivate());
    EXPECT_EQ(tier3->GetCantActivateReason(tier3.get()), StringResource::Errors::CompanionLevelUp);

    UseAndConfirm(tier1, *companion);

    EXPECT_EQ(companion->Level, 1);
    EXPECT_EQ(companion->Skin, "vido2");
    EXPECT_EQ(companion->CurrentHp(), 9) << "the tier ability heals the companion";
    EXPECT_EQ(Dungeon().Gold, 9);
    EXPECT_TRUE(views->Played(Sounds::VIDO_LEVELUP));
    ASSERT_EQ(DraftScreen::Open().size(), 1u);
    DraftScreen& draft = *DraftScreen::Open().back();
    std::vector<std::string> offered;
    for (const auto& tile : draft.Model().Tiles)
    {
        offered.push_back(tile->Id);
        EXPECT_FALSE(tile->Name.empty()) << tile->Id << " is the catalogue's own pet ability";
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Crush", "Roar", "ThickHide"}));
    EXPECT_EQ(own.TileAt(1), nullptr) << "the tier ability was used up";

    draft.Confirm(draft.Model().Tiles[1].get());
    Settle();

    EXPECT_EQ(SlotIds(own), (std::vector<std::string>{"SwapHeroes", "Roar", "Tier2CompanionAbility",
                                                      "Tier3CompanionAbility"}));
    EXPECT_TRUE(views->Played(Sounds::VIDO_LEVELUP_CHOOSE_ABILITY));
    EXPECT_EQ(SlotIds(TheBelt())[1], "-") << "the pick does not go to the hero's belt";
}

struct XpCase
{
    const char* name;
    int level;
    int currentXp;
    int need;
    int gain;
    int expectedLevel;
    int expectedXp;
};

TEST_F(CompanionTest, ExperienceRaisesOneLevelAtMostAndNeverPastTheLast)
{
    const XpCase cases[] = {
        {"short of the need", 0, 0, 4, 3, 0, 3},
        {"exactly the need", 0, 1, 4, 3, 1, 0},
        {"far past the need", 0, 0, 4, 10, 1, 6},
        {"at the last level", Companion::MAX_LEVEL, 2, 14, 20, Companion::MAX_LEVEL, 22},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Companion companion;
        companion.Skins = {"vido1", "vido2", "vido3", "vido4"};
        companion.Level = c.level;
        companion.CurrentXp = c.currentXp;
        companion.XpToLevelUp = c.need;
        AddCompanionXp::Apply(companion, c.gain);
        EXPECT_EQ(companion.Level, c.expectedLevel);
        EXPECT_EQ(companion.CurrentXp, c.expectedXp);
    }
}

TEST_F(CompanionTest, TheLastLevelIsTheLastSkinAndLevellingStopsThere)
{
    Companion companion;
    companion.Skins = {"vido1", "vido2", "vido3", "vido4"};
    std::vector<std::string> skins;
    for (int i = 0; i < Companion::MAX_LEVEL + 2; ++i)
    {
        companion.LevelUp();
        skins.push_back(companion.Skin);
    }
    EXPECT_EQ(companion.Level, Companion::MAX_LEVEL);
    EXPECT_EQ(skins, (std::vector<std::string>{"vido2", "vido3", "vido4", "vido4", "vido4"}));
}

TEST_F(CompanionTest, TheNeedForExperienceFollowsTheLevel)
{
    auto companion = std::make_shared<Companion>();
    auto learner = std::make_shared<LevelUpFromDamage>();
    companion->AddEffect(learner);
    companion->Level = 2;
    learner->OnThisTileAcquired();
    EXPECT_EQ(companion->XpToLevelUp, 8);
    companion->LevelUp();
    EXPECT_EQ(companion->XpToLevelUp, 10);
    learner->OnDungeonStarted();
    EXPECT_EQ(companion->XpToLevelUp, 4);

    learner->OnDamageTaken(3);
    EXPECT_EQ(companion->CurrentXp, 0) << "only the fighting companion learns";
}

TEST_F(CompanionTest, ThePetsRoarStunsInBattleOnlyAndThenWaitsItsRounds)
{
    auto companion = TakeCompanion();
    ASSERT_NE(companion, nullptr);
    Belt& own = companion->OwnBelt();
    const auto roar = TileFactory::TileById("Roar", &RunProvider());
    ASSERT_NE(roar, nullptr);
    own.SetTileAt(1, roar);
    EXPECT_FALSE(roar->CanTileActivate());
    EXPECT_EQ(roar->GetCantActivateReason(roar.get()), StringResource::Errors::TILE_IN_BATTLE_ONLY);

    auto monster = AddMonster("Ogre", 30, 1, 5);
    EnterBattle(*monster);
    Tap(companion);
    ASSERT_EQ(BeltManager::Instance().CurrentBelt(), &own);
    ASSERT_TRUE(roar->CanTileActivate());
    UseAndConfirm(roar, *companion);

    EXPECT_TRUE(monster->HasBuff("Stunned"));
    EXPECT_TRUE(views->Played(Sounds::VIDO_ROAR));
    EXPECT_EQ(own.TileAt(1), roar) << "a pet ability stays in the companion's belt";
    EXPECT_FALSE(own.IsTileSelected(roar.get()));
    EXPECT_FALSE(roar->CanTileActivate());
    EXPECT_EQ(roar->RechargeCount(), 8);
}

// In battle the companion fights through a copy of itself. What its own abilities give it must
// reach that copy: the belt tile is replaced by the copy when the battle ends, so whatever the
// tile got meanwhile would be lost.
struct FightingCopyCase
{
    const char* id;
    int slot;
    int level;
    int expectedHp;
    int expectedMaxHp;
    int expectedAttack;
};

void PrintTo(const FightingCopyCase& c, std::ostream* os)
{
    *os << c.id;
}

class CompanionFightingCopyTest : public CompanionTest,
                                  public ::testing::WithParamInterface<FightingCopyCase>
{
};

TEST_P(CompanionFightingCopyTest, ItsAbilitiesReachTheCopyThatFights)
{
    const FightingCopyCase& c = GetParam();
    auto companion = TakeCompanion();
    ASSERT_NE(companion, nullptr);
    Belt& own = companion->OwnBelt();
    if (own.TileAt(c.slot) == nullptr || own.TileAt(c.slot)->Id != c.id)
    {
        own.SetTileAt(c.slot, TileFactory::TileById(c.id, &RunProvider()));
    }
    const auto ability = own.TileAt(c.slot);
    ASSERT_NE(ability, nullptr);
    companion->Level = c.level;
    companion->Hp->SetCurrent(1);
    Dungeon().Gold = 10;

    auto monster = AddMonster("Ogre", 30, 1, 5);
    EnterBattle(*monster);
    Tap(companion);
    Unit* fighting = ActiveUnit();
    ASSERT_NE(fighting, &TheHero());
    ASSERT_NE(fighting, static_cast<Unit*>(companion.get()));
    UseAndConfirm(ability, *companion);

    EXPECT_EQ(fighting->CurrentHp(), c.expectedHp);
    EXPECT_EQ(fighting->MaxHp(), c.expectedMaxHp);
    const Minion* copy = fighting->AsTile()->AsMinion();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Attack, c.expectedAttack);
}

INSTANTIATE_TEST_SUITE_P(
    PetAndTierAbilities, CompanionFightingCopyTest,
    ::testing::Values(FightingCopyCase{"ShakeItOff", 1, 0, 9, 10, 1},
                      FightingCopyCase{"Tier2CompanionAbility", 2, 1, 9, 12, 1},
                      FightingCopyCase{"Tier3CompanionAbility", 3, 2, 9, 10, 2}),
    [](const auto& info) { return std::string(info.param.id); });

// The copy that fights is the companion's own save-format copy, with the companion's Guid:
// a unit effect handed the companion by a selection reaches the copy instead.
TEST_F(CompanionTest, ASelectionOfTheCompanionReachesItsFightingCopy)
{
    auto companion = TakeCompanion();
    ASSERT_NE(companion, nullptr);
    auto monster = AddMonster("Ogre", 30, 1, 5);
    EnterBattle(*monster);
    Tap(companion);
    Unit* fighting = ActiveUnit();
    ASSERT_NE(fighting, static_cast<Unit*>(companion.get()));
    ASSERT_NE(fighting->AsTile(), nullptr);
    EXPECT_EQ(fighting->AsTile()->Guid, companion->Guid);

    auto heal = std::make_shared<HealTarget>(2, static_cast<Unit*>(nullptr));
    auto select = std::make_shared<Select>(std::make_shared<TargetTypeCompanions>());
    select->AndApply(heal);
    Carry(MakeTile<Ability>("Whistle"), 3)->AddEffect(select);
    select->Apply();
    EXPECT_EQ(heal->GetTarget(), fighting);
}

TEST_F(CompanionTest, AFallenCompanionLeavesWithItsBeltHidden)
{
    auto companion = TakeCompanion();
    auto witness = Carry(MakeTile<Item>("Witness"), 1);
    witness->AddEffect(std::make_shared<DeathWitness>(&journal));
    companion->Hp->SetCurrent(2);
    auto monster = AddMonster("Ogre", 30, 5, 5);
    EnterBattle(*monster);
    Tap(companion);
    ASSERT_NE(ActiveUnit(), &TheHero());
    ASSERT_EQ(BeltManager::Instance().CurrentBelt(), &companion->OwnBelt());

    Fight(*monster);

    EXPECT_EQ(TheBelt().TileAt(0), nullptr);
    EXPECT_EQ(ActiveUnit(), &TheHero());
    EXPECT_EQ(BeltManager::Instance().CurrentBelt(), &TheBelt());
    EXPECT_EQ(journal, std::vector<std::string>{"died after removal"});
}

TEST_F(CompanionTest, ReviveHealsTheCompanionAndPutsItBackOnceTheFoodIsUsedUp)
{
    auto companion = TakeCompanion();
    ASSERT_NE(companion, nullptr);
    TheBelt().SetTileAt(0, nullptr);
    companion->Hp->SetCurrent(0);
    companion->ApplyBuff(std::make_shared<Poison>());
    auto revive = std::make_shared<ReviveCompanion>(companion);
    auto food = Carry(MakeTile<Item>("PetFood"), 2);
    food->Durability = std::make_unique<Stat>(1);
    food->AddEffect(revive);

    revive->Apply();
    EXPECT_EQ(companion->CurrentHp(), companion->MaxHp());
    EXPECT_TRUE(companion->SafeBuffList().empty());
    EXPECT_EQ(companion->OwnBelt().TileAt(1)->Provider, food->Provider);
    EXPECT_EQ(TheBelt().TileAt(0), nullptr);

    revive->OnExhausted();
    Settle();
    EXPECT_TRUE(TheBelt().ContainsTile(companion.get()));
}

TEST_F(CompanionTest, TheCompanionAndItsBeltSurviveASave)
{
    auto companion = TakeCompanion();
    companion->Level = 2;
    companion->CurrentXp = 5;
    companion->XpToLevelUp = 8;
    std::shared_ptr<Tile> written = companion;
    engine::JsonWriter writer;
    engine::JsonTree tree = writer.Encode(written);
    writer.Finish(tree);
    std::shared_ptr<Tile> read;
    engine::FromJsonValue(engine::JsonValue(tree), read);

    auto loaded = std::dynamic_pointer_cast<Companion>(read);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Level, 2);
    EXPECT_EQ(loaded->CurrentXp, 5);
    EXPECT_EQ(loaded->XpToLevelUp, 8);
    EXPECT_EQ(SlotIds(loaded->OwnBelt()), SlotIds(companion->OwnBelt()));
}

} // namespace
} // namespace game::testing

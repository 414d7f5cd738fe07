#include "content/CatalogueOrder.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/TypeName.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "engine/json/TypeRegistry.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/PrimaryAttributeType.h"
#include "tests/support/RunFixture.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"
#include "text/strings/MonsterAttacks.h"
#include "text/strings/Monsters.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::HasSubstr;
using ::testing::Not;
using T = StringResource::Items;
using M = StringResource::Monsters;
using Attr = PrimaryAttributeType;

enum Flag
{
    NONE = 0,
    INSTANT = 1,
    HIDDEN_COST = 2,
    NOT_ACQUIRABLE = 4,
    NOT_DISCARDABLE = 8,
    HIDDEN = 16, // left out of the encyclopedia
    MINION_USE = 32,
};

enum class Kind
{
    Item,
    Ability,
    Monster,
    Minion,
};

struct Row
{
    const char* id;
    Kind kind;
    // Items only.
    ItemType type;
    int cost;
    int durability;
    Attr attribute;
    int flags;
    std::string name;
    // The description as the tile shows it out of the belt, with the fixture's unhurt hero.
    std::string description;
    std::string sprite;
    std::vector<std::string> effects;
};

std::string F(const std::string& text, int a)
{
    return StringResource::Format(text, a);
}

std::string F(const std::string& text, int a, int b)
{
    return StringResource::Format(text, a, b);
}

std::string F(const std::string& text, int a, int b, int c)
{
    return StringResource::Format(text, a, b, c);
}

std::vector<Row> Rows()
{
    using S = ItemAssetLoader;
    const Kind I = Kind::Item;
    const ItemType O = ItemType::Other;
    const ItemType A = ItemType::Attack;
    const ItemType R = ItemType::Armor;
    const ItemType P = ItemType::Potion;
    // clang-format off
    return {
        {"HolyHammer", I, A, 2, 2, Attr::Attack, NONE, T::HOLY_HAMMER,
         F(T::HOLY_HAMMER_DESCRIPTION, 1), S::HAMMER, {"AddAttack", "Lifesteal"}},
        {"ArchmagesOpus", I, O, 3, 2, Attr::None, HIDDEN, T::ARCHMAGES_OPUS,
         T::ARCHMAGES_OPUS_DESCRIPTION, S::ARCHMAGES_OPUS,
         {"PlaySoundOnUse", "RequiresConfirmation", "DraftCard"}},
        {"Zevevuz", Kind::Monster, O, 0, 0, Attr::None, HIDDEN, M::COLLECTOR, M::COLLECTOR_FLAVOR,
         "", {}},
        {"MinionZevevuz", Kind::Minion, O, 0, 0, Attr::None, HIDDEN, M::MinionZevevuz,
         F(M::MinionZevevuzDescription, 3, 3, 2), "", {"BaseMinion", "WhenBeforeAttack"}},
        {"Hellfone", I, O, 2, 1, Attr::None, NONE, T::Hellfone, F(T::HellfoneDescription, 3),
         S::Hellfone, {"PlaySoundOnUse", "RequiresConfirmation", "Hellfone"}},
        {"Stairs", I, O, 0, 1, Attr::None, HIDDEN | INSTANT | HIDDEN_COST | NOT_DISCARDABLE,
         T::Stairs, T::StairsDescription, S::Stairs, {"Untargetable", "TriggerThisAcquired"}},
        {"EmptyFloorTile", I, O, 0, 0, Attr::None, HIDDEN | HIDDEN_COST | NOT_ACQUIRABLE,
         T::EmptyFloor, T::EmptyFloorDescription, "",
         {"Untargetable", "ModifyGoldFromDiscarding"}},
        {"Gift", I, O, 0, 1, Attr::None, HIDDEN | INSTANT | NOT_DISCARDABLE, T::Gift,
         T::GiftDescription, S::Gift, {"TriggerThisAcquired"}},
        {"ReapersCurse", Kind::Ability, O, 0, 1, Attr::None,
         HIDDEN | HIDDEN_COST | NOT_ACQUIRABLE | NOT_DISCARDABLE, T::ReapersCurse,
         F(T::ReapersCurseDescription, 10), AbilityAssetLoader::Reaper,
         {"Untargetable", "WhenTileAddedToDungeon"}},
        {"VoodooDoll", I, O, 2, 3, Attr::None, NONE, T::VOODOO_DOLL,
         F(T::VOODOO_DOLL_DESCRIPTION, 4), S::VOODOO_DOLL,
         {"TargetedEffect", "PlaySoundOnTarget", "ShowFxOnTarget", "TargetTypeAllMonsters",
          "VoodooDoll"}},
        {"NecroTome", I, O, 4, 2, Attr::None, NONE, T::NECROTOME, T::NECROTOME_DESCRIPTION,
         S::NECROTOME,
         {"TargetedEffect", "TargetedEffect.TargetTypeSpecificTileType", "RemoveTarget", "PlaySoundOnUse",
          "DraftCard"}},
        {"CardososChapeau", I, R, 3, 3, Attr::Armor, NONE, T::CARDOSOS_CHAPEAU,
         T::CARDOSOS_CHAPEAU_DESCRIPTION, S::CARDOSOS_CHAPEAU,
         {"AddBlock", "WhenParry", "WhenParry"}},
        {"SkeletalArmaments", I, A, 2, 3, Attr::Attack, MINION_USE, T::SKELETAL_ARMAMENTS,
         F(T::SKELETAL_ARMAMENTS_DESCRIPTION, 2, 2), S::SKELETAL_ARMAMENTS,
         {"AddAttack", "AddBlock", "MinionUseOnly"}},
        {"TrashCan", I, O, 4, 3, Attr::None, NONE, T::TRASH_CAN, T::TRASH_CAN_DESCRIPTION,
         S::TRASH_CAN,
         {"PlaySoundOnUse", "RequiresConfirmation", "DraftCard", "WhenTileDiscarded",
          "TrashCan"}},
        {"CaptainsHat", I, R, 2, 2, Attr::Armor, NONE, T::CAPTAINS_HAT,
         T::CAPTAINS_HAT_DESCRIPTION, S::CAPTAINS_HAT,
         {"AddBlock", "TriggerThisAcquired", "TriggerThisAcquired"}},
        {"BarrelAgedDjinn", I, P, 2, 3, Attr::None, NONE, T::BARREL_AGED_DJINN,
         T::BARREL_AGED_DJINN_DESCRIPTION, S::BOTTLE_OF_DJINN,
         {"RequiresConfirmation", "Heal", "PlaySoundOnUse", "PutTileInHand"}},
        {"Penance", I, A, 2, 2, Attr::Attack, NONE, "Penanace", F(T::PenanaceDescription, 2),
         S::Penance, {"AddAttack", "SelfDamage", "AfterAttacking"}},
        {"Kladenets", I, A, 0, 3, Attr::Attack, NONE, T::Kladenets,
         F(T::KladenetsDescription, 3), S::Kladenets, {"AddAttack", "TriggerThisAcquired"}},
        {"HauntedBlade", I, A, 2, 3, Attr::Attack, NONE, T::HAUNTED_BLADE,
         T::HAUNTED_BLADE_DESCRIPTION, S::CURSED_BLADE,
         {"AddAttack", "WhenTileAddedToDungeon", "WhenTileAddedToDungeon"}},
        {"MortalCoil", I, A, 3, 2, Attr::Attack, NONE, T::MORTAL_COIL, T::MORTAL_COIL_DESCRIPTION,
         S::MORTAL_COIL, {"AddAttack", "TriggerDefeatEnemy", "TriggerDefeatEnemy"}},
        {"RattlebonesCuirass", I, R, 2, 3, Attr::Armor, NONE, T::RATTLEBONES_CUIRASS,
         T::RATTLEBONES_CUIRASS_DESCRIPTION, S::RATTLEBONES_CUIRASS,
         {"AddBlock", "RattlebonesCuirass"}},
        {"CardososScythe", I, A, 4, 3, Attr::Attack, NONE, T::CARDOSOS_SCYTHE,
         F(T::CARDOSOS_SCYTHE_DESCRIPTION, 0),
         S::CARDOSOS_SCYTHE,
         {"AddAttack", "DynamicDescription", "Lifesteal", "WhenHeroAttacked",
          "WhenHeroAttacked"}},
        {"ReapersRazor", I, A, 3, 3, Attr::Attack, NONE, T::REAPERS_RAZOR,
         F(T::REAPERS_RAZOR_DESCRIPTION, 1), S::REAPERS_RAZOR,
         {"AddAttack", "TriggerDefeatEnemy", "TriggerDefeatEnemy"}},
        {"StarvingSickle", I, A, 9, 3, Attr::Attack, NONE, T::STARVING_SICKLE,
         F(T::STARVING_SICKLE_DESCRIPTION, 0), S::STARVING_SICKLE,
         {"DynamicDescription", "CostReduction", "AddAttack"}},
        {"NecrodudesCap", I, R, 2, 2, Attr::Armor, NONE, T::NECRODUDES_CAP,
         F(T::NECRODUDES_CAP_DESCRIPTION, 2), S::NECRODUDES_CAP,
         {"DynamicDescription", "AddBlock", "WhenParry", "WhenParry"}},
        {"PickledMonster", I, P, 1, 3, Attr::Heal, NONE, T::PICKLED_MONSTER,
         T::PICKLED_MONSTER_DESCRIPTION, S::PICKLED_MONSTER,
         {"RequiresConfirmation", "Heal", "PlaySoundOnUse", "TriggerDefeatEnemy",
          "TriggerDefeatEnemy", "TriggerDefeatEnemy"}},
        {"MementoMori", I, A, 3, 3, Attr::Attack, NONE, T::MEMENTO_MORI,
         T::MEMENTO_MORI_DESCRIPTION, S::MEMENTO_MORI,
         {"AddAttack", "AddAttack", "WhenTakeDamage"}},
    };
    // clang-format on
}

std::vector<std::string> EffectClasses(const Tile& tile)
{
    std::vector<std::string> names;
    for (const auto& effect : tile.EffectsReadOnly())
    {
        const Effect& held = *effect;
        names.push_back(NestedTypeName(typeid(held)));
    }
    return names;
}

class SecondSetAndModeTilesTest : public RunFixture
{
};

TEST_F(SecondSetAndModeTilesTest, EveryEntryBuildsWithItsColumnsTextsAndEffectsInOrder)
{
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const std::shared_ptr<Tile> tile = TileFactory::TileById(row.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->Name, row.name);
        EXPECT_EQ(tile->GetDescription(), row.description);
        EXPECT_EQ(tile->IsOmittedFromEncyclopedia, (row.flags & HIDDEN) != 0);
        EXPECT_EQ(tile->SkipInventory, (row.flags & INSTANT) != 0);
        EXPECT_EQ(tile->HideGoldCost, (row.flags & HIDDEN_COST) != 0);
        EXPECT_EQ(tile->IsAcquireable, (row.flags & NOT_ACQUIRABLE) == 0);
        EXPECT_EQ(tile->IsDiscardable, (row.flags & NOT_DISCARDABLE) == 0);
        EXPECT_FALSE(tile->IsCurse || tile->IsBlessing || tile->isTrap);
        EXPECT_EQ(EffectClasses(*tile), row.effects);
        switch (row.kind)
        {
        case Kind::Item:
        {
            const Item* item = tile->AsItem();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->ItemType, row.type);
            EXPECT_EQ(item->Cost, row.cost);
            ASSERT_NE(item->Durability, nullptr);
            EXPECT_EQ(item->Durability->Current(), row.durability);
            EXPECT_EQ(item->Durability->Max(), row.durability);
            EXPECT_EQ(item->PrimaryAttribute, row.attribute);
            EXPECT_EQ(item->CanMinionUse, (row.flags & MINION_USE) != 0);
            EXPECT_EQ(item->Sprite, row.sprite);
            break;
        }
        case Kind::Ability:
        {
            const Ability* ability = tile->AsAbility();
            ASSERT_NE(ability, nullptr);
            EXPECT_EQ(ability->Cost, row.cost);
            EXPECT_EQ(ability->Sprite, row.sprite);
            break;
        }
        case Kind::Monster:
            ASSERT_NE(tile->AsMonster(), nullptr);
            break;
        case Kind::Minion:
            ASSERT_NE(tile->AsMinion(), nullptr);
            break;
        }
    }
}

TEST_F(SecondSetAndModeTilesTest, TheEntriesKeepTheirCataloguePlacesAndEveryEffectIsSaved)
{
    const auto order = CatalogueOrder::Tiles();
    const auto& saved = SavedTypes(static_cast<const Effect*>(nullptr));
    std::ptrdiff_t last = -1;
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const auto at = std::find(order.begin(), order.end(), row.id);
        ASSERT_NE(at, order.end());
        EXPECT_EQ(at - order.begin(), last < 0 ? 124 : last + 1) << "catalogue position";
        last = at - order.begin();
        const auto tile = TileFactory::TileById(row.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        for (const auto& effect : tile->EffectsReadOnly())
        {
            const Effect& held = *effect;
            EXPECT_NE(saved.FindType(typeid(held)), nullptr) << SimpleTypeName(typeid(held));
        }
    }
}

// The two Zevevuz tiles, the reaper's mark's tint and the sounds: the columns the table above
// leaves out.
TEST_F(SecondSetAndModeTilesTest, TheExileTheMinionAndTheMarkCarryTheirOwnColumns)
{
    const auto exile = TileFactory::MonsterById("Zevevuz", &RunProvider());
    ASSERT_NE(exile, nullptr);
    EXPECT_EQ(exile->Hp->Max(), 6);
    EXPECT_EQ(exile->Armor, 0);
    EXPECT_FALSE(exile->IsBoss);
    EXPECT_EQ(exile->SpecialDescription, M::COLLECTOR_POWER);
    ASSERT_EQ(exile->Attacks.size(), 1u);
    EXPECT_EQ(exile->Attacks[0]->Name, StringResource::MonsterAttacks::THRUST);
    EXPECT_TRUE(exile->EffectsReadOnly().empty());

    const auto minion = TileFactory::TileById("MinionZevevuz", &RunProvider());
    ASSERT_NE(minion, nullptr);
    const Minion* asMinion = minion->AsMinion();
    ASSERT_NE(asMinion, nullptr);
    EXPECT_EQ(asMinion->Hp->Max(), 3);
    EXPECT_EQ(asMinion->Attack, 3);
    EXPECT_EQ(asMinion->GetAdjustedGoldCost(), 0);
    EXPECT_FALSE(asMinion->CustomEquipSound.value_or("").empty());
    EXPECT_FALSE(asMinion->AttackSfx.empty());

    const auto mark = TileFactory::TileById("ReapersCurse", &RunProvider());
    ASSERT_NE(mark->AsAbility(), nullptr);
    EXPECT_EQ(mark->AsAbility()->BackgroundTint, Colors::Ability::BackgroundTint::ExecuteRed);
}

// Texts that read the run show the run's numbers, and nothing shows a bare placeholder.
TEST_F(SecondSetAndModeTilesTest, TheDynamicTextsFollowTheHero)
{
    TheHero().Hp->SetMax(20);
    TheHero().Hp->Set(13);
    const auto sickle = TileFactory::TileById("StarvingSickle", &RunProvider());
    EXPECT_EQ(sickle->GetDescription(), F(T::STARVING_SICKLE_DESCRIPTION, 7));
    const auto scythe = TileFactory::TileById("CardososScythe", &RunProvider());
    EXPECT_THAT(scythe->GetDescription(), Not(HasSubstr("{0}")));
    EXPECT_THAT(scythe->GetDescription(), HasSubstr("#Lifesteal"));
}

} // namespace
} // namespace game::testing

#include "content/CatalogueOrder.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/TypeName.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "engine/json/TypeRegistry.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "tests/support/RunFixture.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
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
using Attr = PrimaryAttributeType;

enum Flag
{
    NONE = 0,
    INSTANT = 1,
    HIDDEN_COST = 2,
    PASSIVE = 4,
};

struct Row
{
    const char* id;
    ItemType type;
    int cost;
    int durability;
    Attr attribute;
    int flags;
    const std::string& name;
    // The description as the tile carries it; empty where the row leaves it to an effect.
    std::string description;
    const std::string& flavor;
    const char* sprite;
    std::vector<std::string> effects;
};

std::string Formatted(const std::string& text, int value)
{
    return StringResource::Format(text, value);
}

// Every row of the table in catalogue order, with the classes of the tile's own effects in list
// order.
std::vector<Row> Rows()
{
    using S = ItemAssetLoader;
    const ItemType O = ItemType::Other;
    const ItemType P = ItemType::Potion;
    const std::string none;
    const std::vector<std::string> tombstone{"TriggerThisAcquired", "Tombstone",
                                             "PlaySoundOnAcquired", "ModifyGoldFromDiscarding",
                                             "WhenTileDiscarded",   "Untargetable"};
    // clang-format off
    return {
        {"CowBell", O, 3, 2, Attr::Attack, NONE, T::COWBELL, "", T::COWBELL_FLAVOR, S::COWBELL,
         {"DynamicDescription", "SetPrimaryAttributeValue", "TargetedEffect",
          "TargetTypeAllMonsters", "PlaySoundOnTarget", "ShowFxOnTarget", "CanActivateIf",
          "DirectDamage"}},
        {"LuckyAce", O, 2, 1, Attr::None, INSTANT, T::LUCKY_ACE, T::LUCKY_ACE_DESCRIPTION,
         T::LUCKY_ACE_FLAVOR, S::LUCKY_ACE,
         {"TriggerThisAcquired"}},
        {"AncientTome", O, 4, 2, Attr::None, NONE, T::ANCIENT_TOME, T::ANCIENT_TOME_DESCRIPTION,
         T::ANCIENT_TOME_FLAVOR, S::ANCIENT_TOME,
         {"RequiresConfirmation", "PlaySoundOnUse", "AncientTome"}},
        {"Crowbar", O, 3, 3, Attr::None, NONE, T::CROWBAR, T::CROWBAR_DESCRIPTION,
         T::CROWBAR_FLAVOR, S::CROWBAR,
         {"TargetedEffect", "ShowFxOnTarget", "PlaySoundOnTarget", "Crowbar"}},
        {"BoneNecklace", O, 4, 3, Attr::None, NONE, T::BONE_NECKLACE, T::BONE_NECKLACE_DESCRIPTION,
         T::BONE_NECKLACE_FLAVOR, S::BONE_NECKLACE,
         {"RequiresConfirmation", "PlaySoundOnUse", "ApplySummonMinion"}},
        {"Tombstone", O, -99, 1, Attr::None, INSTANT | HIDDEN_COST, T::TOMBSTONE,
         T::TOMBSTONE_DESCRIPTION, T::TOMBSTONE_FLAVOR, S::TOMBSTONE, tombstone},
        {"RoyalTombstone", O, -99, 1, Attr::None, INSTANT | HIDDEN_COST, T::ROYAL_TOMBSTONE,
         T::ROYAL_TOMBSTONE_DESCRIPTION, T::ROYAL_TOMBSTONE_FLAVOR, S::ROYAL_TOMBSTONE, tombstone},
        {"Firecracker", O, 1, 3, Attr::None, NONE, T::FIRECRACKER, T::FIRECRACKER_DESCRIPTION,
         T::FIRECRACKER_FLAVOR, S::FIRECRACKER,
         {"ActivateInBattleOnly", "RequiresConfirmation", "Firecracker", "PlaySoundOnUse"}},
        {"SinisterCharm", O, 2, 3, Attr::None, NONE, T::SINISTER_CHARM,
         T::SINISTER_CHARM_DESCRIPTION, T::SINISTER_CHARM_FLAVOR, S::SINISTER_CHARM,
         {"TargetedEffect", "SinisterCharm", "ShowFxOnTarget", "PlaySoundOnTarget",
          "TargetTypeAllMonsters"}},
        {"MisfitMask", O, 2, 3, Attr::None, NONE, T::MISFIT_MASK, T::MISFIT_MASK_DESCRIPTION,
         T::MISFIT_MASK_FLAVOR, S::MISFIT_MASK,
         {"RequiresConfirmation", "MisfitMask", "CantUseInBattle"}},
        {"AlchemistTable", O, 3, 3, Attr::None, NONE, T::ALCHEMIST_TABLE,
         T::ALCHEMIST_TABLE_DESCRIPTION, T::ALCHEMIST_TABLE_FLAVOR, S::ALCHEMIST_TABLE,
         {"PlaySoundOnUse", "RequiresConfirmation", "DraftCard"}},
        {"DartGun", O, 2, 3, Attr::Poison, NONE, T::DART_GUN, "", T::DART_GUN_FLAVOR, S::DART_GUN,
         {"PlaySoundOnUse", "TargetedEffect", "DartGun", "TargetTypeAllMonsters"}},
        {"ThiefsBelt", O, 2, 2, Attr::None, NONE, T::THIEFS_BELT, T::THIEFS_BELT_DESCRIPTION,
         T::THIEFS_BELT_FLAVOR, S::THIEFS_BELT,
         {"RequiresConfirmation", "PlaySoundOnUse", "DraftCard"}},
        {"Shuriken", O, 3, 3, Attr::Attack, NONE, T::SHURIKEN,
         Formatted(T::SHURIKEN_DESCRIPTION, 4), T::SHURIKEN_FLAVOR, S::SHUIRKEN,
         {"DirectDamage", "TargetedEffect", "ShowFxOnTarget", "PlaySoundOnTarget", "Shuriken"}},
        {"SkeletonKey", O, 0, 3, Attr::Coin, NONE, T::SKELETON_KEY, T::SKELETON_KEY_DESCRIPTION,
         T::SKELETON_KEY_FLAVOR, S::SKELETON_KEY,
         {"TargetedEffect", "SkeletonKey"}},
        {"Blackjack", O, 1, 3, Attr::None, NONE, T::BLACKJACK, T::BLACKJACK_DESCRIPTION,
         T::BLACKJACK_FLAVOR, S::BLACKJACK,
         {"TargetedEffect", "TargetTypeAllMonsters", "ActivateInBattleOnly", "Blackjack",
          "PlaySoundOnTarget"}},
        {"FlaskOfRehydration", P, 0, 3, Attr::Heal, NONE, T::FLASK_OF_REHYDRATION,
         T::FLASK_OF_REHYDRATION_DESCRIPTION, T::FLASK_OF_REHYDRATION_FLAVOR, S::REHYDRATION_FLASK,
         {"RequiresConfirmation", "Heal", "PlaySoundOnUse", "PotionOfRehydration"}},
        {"JeweledSlippers", O, 2, 3, Attr::None, NONE, T::JEWELED_SLIPPERS,
         T::JEWELED_SLIPPERS_DESCRIPTION, T::JEWELED_SLIPPERS_FLAVOR, S::JEWELED_SLIPPERS,
         {"RequiresConfirmation", "PlaySoundOnTarget", "Teleport"}},
        {"FrostbiteCharm", O, 2, 3, Attr::None, NONE, T::FROSTBITE_CHARM,
         T::FROSTBITE_CHARM_DESCRIPTION, T::FROSTBITE_CHARM_FLAVOR, S::FROSTBITE_CHARM,
         {"TargetedEffect", "PlaySoundOnTarget", "ShowFxOnTarget", "FrostbiteCharm"}},
        {"Tranquilizer", O, 3, 3, Attr::None, NONE, T::TRANQUILIZER, T::TRANQUILIZER_DESCRIPTION,
         T::TRANQUILIZER_FLAVOR, S::NEEDLE,
         {"TargetedEffect", "ActivateInBattleOnly", "Tranquilizer"}},
        {"Drums", O, 2, 3, Attr::None, NONE, T::DRUMS, T::DRUMS_DESCRIPTION, T::DRUMS_FLAVOR,
         S::DRUM,
         {"RequiresConfirmation", "PlaySoundOnUse", "ActivateInBattleOnly", "Drum"}},
        {"RubyRing", O, 6, 3, Attr::Attack, NONE, T::RUBY_RING,
         Formatted(T::RUBY_RING_DESCRIPTION, 4), T::RUBY_RING_FLAVOR, S::RUBY_RING,
         {"TargetedEffect", "ShowFxOnTarget", "RubyRing"}},
        {"SpellbenderBracers", O, 2, 3, Attr::None, NONE, T::SPELLBENDER_BRACERS,
         T::SPELLBENDER_BRACERS_DESCRIPTION, T::SPELLBENDER_BRACERS_FLAVOR, S::SPELLBENDER_BRACERS,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "SpellbenderBracers"}},
        {"WitchesBroom", O, 3, 2, Attr::None, NONE, T::WITCHES_BROOM, T::WITCHES_BROOM_DESCRIPTION,
         T::WITCHES_BROOM_FLAVOR, S::WITCHES_BROOM,
         {"TargetedEffect", "TargetTypeAllAbilities", "WitchesBroom"}},
        {"Matches", O, 0, 3, Attr::None, NONE, T::MATCHES, T::MATCHES_DESCRIPTION,
         T::MATCHES_FLAVOR, S::MATCHES,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "ShowFxOnTarget",
          "ApplyBuff"}},
        {"ArchmagisAmulet", O, 5, 2, Attr::None, NONE, T::ARCHMAGIS_AMULET,
         T::ARCHMAGIS_AMULET_DESCRIPTION, T::ARCHMAGIS_AMULET_FLAVOR, S::ARCHMAGIS_AMULET,
         {"TargetedEffect", "PlaySoundOnTarget", "ArchmagisAmulet"}},
        {"UnicornPotion", P, 3, 3, Attr::None, NONE, T::UNICORN_POTION,
         T::UNICORN_POTION_DESCRIPTION, T::UNICORN_POTION_FLAVOR, S::TRANSMOG_POTION,
         {"TargetedEffect", "TargetTypeAllItems", "PlaySoundOnTarget", "ShowFxOnTarget",
          "PlaySoundOnUse", "TransmogPotion"}},
        {"DragonsGold", P, 3, 3, Attr::None, NONE, T::DRAGONS_GOLD, "", T::DRAGONS_GOLD_FLAVOR,
         S::DRAGONS_GOLD,
         {"TargetedEffect", "TargetTypeAllItems", "ShowFxOnTarget", "PlaySoundOnTarget",
          "PlaySoundOnUse", "DragonsGold"}},
        {"AmanitaEssence", P, 0, 3, Attr::None, NONE, T::AMANITA_ESSENCE,
         T::AMANITA_ESSENCE_DESCRIPTION, T::AMANITA_ESSENCE_FLAVOR, S::AMANITA_ESSENCE,
         {"TargetedEffect", "PlaySoundOnTarget", "PlaySoundOnUse", "AmanitaEssence"}},
        {"PirateLockbox", O, 2, 1, Attr::None, NONE, T::PIRATE_LOCKBOX,
         T::PIRATE_LOCKBOX_DESCRIPTION, T::PIRATE_LOCKBOX_FLAVOR, S::PIRATE_LOCKBOX,
         {"RequiresConfirmation", "PlaySoundOnUse", "DraftCard"}},
        {"WishingLamp", O, 1, 3, Attr::None, NONE, T::WishingLamp,
         Formatted(T::WishingLampDescription, 3), T::WishingLampFlavor, S::WishingLamp,
         {"RequiresConfirmation", "PlaySoundOnUse", "DraftCard"}},
        {"TreasureChest", O, 0, 1, Attr::Coin, INSTANT, T::TREASURE_CHEST,
         T::TREASURE_CHEST_DESCRIPTION, T::TREASURE_CHEST_FLAVOR, S::TREASURE_CHEST,
         {"PlaySoundOnAcquired", "GainCoinsWhenAcquired"}},
        {"GoldChest", O, 0, 1, Attr::Coin, INSTANT, T::GOLD_TREASURE_CHEST,
         T::GOLD_TREASURE_CHEST_DESCRIPTION, T::GOLD_TREASURE_CHEST_FLAVOR, S::GOLD_CHEST,
         {"PlaySoundOnAcquired", "GainCoinsWhenAcquired"}},
        {"SpiritStone", O, 4, 3, Attr::Heal, NONE, T::SOUL_STONE, T::SOUL_STONE_DESCRIPTION,
         T::SOUL_STONE_FLAVOR, S::SOUL_STONE,
         {"PlaySoundOnAcquired", "PlaySoundOnUse", "RequiresConfirmation", "StoneOfSouls"}},
        {"TomeOfElementalMagic", O, 3, 3, Attr::None, NONE, T::TOME_OF_ELEMENTAL_MAGIC,
         T::TOME_OF_ELEMENTAL_MAGIC_DESCRIPTION, T::TOME_OF_ELEMENTAL_MAGIC_FLAVOR,
         S::TOME_OF_ELEMENTAL_MAGIC,
         {"PlaySoundOnUse", "RequiresConfirmation", "DraftCard"}},
        {"Snowball", O, 2, 3, Attr::None, NONE, T::SNOWBALL, T::SNOWBALL_DESCRIPTION,
         T::SNOWBALL_FLAVOR, S::SNOWBALL,
         {"TargetedEffect", "TargetTypeAllMonsters", "ApplyBuff", "ShowFxOnTarget",
          "PlaySoundOnTarget"}},
        {"PoisonPotion", P, 1, 2, Attr::Poison, NONE, T::POISON_POTION,
         T::POISON_POTION_DESCRIPTION, T::POISON_POTION_FLAVOR, S::POISON_POTION,
         {"PoisonPotion", "TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnUse"}},
        {"HolyGrenade", O, 3, 1, Attr::None, NONE, T::HOLY_GRENADE, "", T::HOLY_GRENADE_FLAVOR,
         S::HOLY_GRENADE,
         {"TargetedEffect", "TargetTypeAllMonsters", "HolyGrenade", "ShowFxOnTarget",
          "PlaySoundOnTarget"}},
        {"MinorHealth", P, 0, 2, Attr::Heal, NONE, T::HEALTH_VIAL, T::HEALTH_POTION_DESCRIPTION,
         T::HEALTH_VIAL_FLAVOR, S::MINOR_HEALTH,
         {"Heal", "RequiresConfirmation", "PlaySoundOnUse"}},
        {"HealthPotion", P, 0, 3, Attr::Heal, NONE, T::HEALTH_POTION, T::HEALTH_POTION_DESCRIPTION,
         T::HEALTH_POTION_FLAVOR, S::HEALTH_POTION,
         {"Heal", "RequiresConfirmation", "PlaySoundOnUse"}},
        {"DeathMask", O, 2, 1, Attr::None, PASSIVE, T::DEATH_MASK, T::DEATH_MASK_DESCRIPTION,
         T::DEATH_MASK_FLAVOR, S::DEATH_MASK,
         {"WhenFatalDamage", "Unique"}},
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

class BaseOtherItemsTest : public RunFixture
{
};

TEST_F(BaseOtherItemsTest, EveryRowBuildsWithItsColumnsAndEffectsInOrder)
{
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 41u);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        const std::shared_ptr<Tile> tile = TileFactory::TileById(row.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        const Item* item = tile->AsItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemType, row.type);
        EXPECT_EQ(item->Cost, row.cost);
        ASSERT_NE(item->Durability, nullptr);
        EXPECT_EQ(item->Durability->Current(), row.durability);
        EXPECT_EQ(item->Durability->Max(), row.durability);
        EXPECT_EQ(item->PrimaryAttribute, row.attribute);
        EXPECT_EQ(item->SkipInventory, (row.flags & INSTANT) != 0);
        EXPECT_EQ(item->HideGoldCost, (row.flags & HIDDEN_COST) != 0);
        EXPECT_EQ(item->IsPassive, (row.flags & PASSIVE) != 0);
        EXPECT_FALSE(item->isTrap || item->IsCurse || item->IsBlessing ||
                     item->IsOmittedFromEncyclopedia || !item->IsAcquireable ||
                     !item->IsDiscardable || !item->IsReplaceable);
        EXPECT_EQ(item->Name, row.name);
        EXPECT_EQ(item->Description, row.description);
        EXPECT_EQ(item->Flavor, row.flavor);
        EXPECT_EQ(item->Sprite, row.sprite);
        EXPECT_EQ(EffectClasses(*tile), row.effects);
    }
}

// A run saved with any of these items on the board or in the belt loads again.
TEST_F(BaseOtherItemsTest, EveryEffectOfEveryRowIsASavedClass)
{
    const auto& saved = SavedTypes(static_cast<const Effect*>(nullptr));
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const std::shared_ptr<Tile> tile = TileFactory::TileById(row.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        for (const auto& effect : tile->EffectsReadOnly())
        {
            const Effect& held = *effect;
            EXPECT_NE(saved.FindType(typeid(held)), nullptr) << SimpleTypeName(typeid(held));
        }
    }
}

TEST_F(BaseOtherItemsTest, TheRowsKeepTheirCatalogueOrder)
{
    const auto order = CatalogueOrder::Tiles();
    std::ptrdiff_t last = -1;
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const auto at = std::find(order.begin(), order.end(), row.id);
        ASSERT_NE(at, order.end());
        EXPECT_GT(at - order.begin(), last);
        last = at - order.begin();
    }
}

// No shown text carries a bare placeholder: the ring fills its own number in, the tombstones
// theirs on every reading, and the three rows without a description show their effect's.
TEST_F(BaseOtherItemsTest, EveryShownDescriptionIsFilledIn)
{
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const std::shared_ptr<Tile> tile = TileFactory::TileById(row.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        const std::string shown = tile->GetDescription();
        EXPECT_FALSE(shown.empty());
        EXPECT_THAT(shown, Not(HasSubstr("{")));
    }
    EXPECT_THAT(TileFactory::TileById("Tombstone", &RunProvider())->GetDescription(),
                HasSubstr("Pay 3 health"));
    EXPECT_THAT(TileFactory::TileById("DragonsGold", &RunProvider())->GetDescription(),
                HasSubstr("into 5 #gold"));
}

TEST_F(BaseOtherItemsTest, TwoBuildsShareNoEffectObjects)
{
    for (const char* id : {"CowBell", "Tombstone", "DeathMask"})
    {
        SCOPED_TRACE(id);
        const auto a = TileFactory::TileById(id, &RunProvider());
        const auto b = TileFactory::TileById(id, &RunProvider());
        ASSERT_EQ(a->EffectsReadOnly().size(), b->EffectsReadOnly().size());
        for (std::size_t i = 0; i < a->EffectsReadOnly().size(); ++i)
        {
            EXPECT_NE(a->EffectsReadOnly()[i], b->EffectsReadOnly()[i]);
            EXPECT_EQ(a->EffectsReadOnly()[i]->GetTile(), a.get());
        }
    }
}

} // namespace
} // namespace game::testing

// The armour of the base item set: one builder per row, named by its id, then the table.

#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/conditions/IfInBelt.h"
#include "effects/base/triggers/WhenFleeing.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/items/armor/ApprenticeHat.h"
#include "effects/items/armor/BattlewornGauntlet.h"
#include "effects/items/armor/BrigandArmor.h"
#include "effects/items/armor/FoxMask.h"
#include "effects/items/armor/HolyShield.h"
#include "effects/items/armor/Lionguard.h"
#include "effects/items/armor/LordsHelm.h"
#include "effects/items/armor/MageHat.h"
#include "effects/items/armor/MageRobes.h"
#include "effects/items/armor/MinersHat.h"
#include "effects/items/armor/MysticEyepatch.h"
#include "effects/items/armor/NinjaHeadband.h"
#include "effects/items/armor/OniguardHelm.h"
#include "effects/items/armor/PlagueMask.h"
#include "effects/items/armor/PlateArmor.h"
#include "effects/items/armor/PlateHelmet.h"
#include "effects/items/armor/SnowParka.h"
#include "effects/items/armor/Snowshoes.h"
#include "effects/items/armor/SpikedShield.h"
#include "effects/items/armor/SunlightCuirass.h"
#include "effects/items/armor/ThiefGlove.h"
#include "effects/items/armor/VagabondBoots.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/gold/GainCoinsWhenAcquired.h"
#include "effects/items/healing/MaxHealth.h"
#include "effects/items/minions/ReduceSummonCost.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnBlock.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/status/GainBuffOnAcquire.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "rules/Numbers.h"
#include "text/strings/Items.h"

#include <array>
#include <memory>

namespace game
{
namespace rows
{
namespace
{

using Texts = StringResource::Items;

// Turns an item id into a finished armour tile on demand. BaseArmorTable() hands out pairs of an
// id and a function pointer; calling the pointer runs one row, which takes the shared columns from
// Armor(), adds texts, sprite and effects along the builder chain and ends with Build(). Reading
// the table builds nothing, and the rows keep no state, so each call makes its own effect objects.
// The rows sit in the nested namespace because many share a name with an effect class in game. An
// id stands both in its row and in the table, and the two are kept equal.
constexpr const char* STEALTH_BUFF = "StealthBuff";

// Every piece of armour of the set shows its block on its card.
ItemBuilder Armor(const char* id, int cost, int durability)
{
    // The builder is a named local, and this object is returned rather than the result of the
    // chain, so the helper does not depend on what the chained setters hand back. A row continues
    // the chain on the returned temporary, which lives until the Build() call at the end of the
    // same statement.
    ItemBuilder builder(id);
    builder.Type(ItemType::Armor)
        .Cost(cost)
        .Durability(durability)
        .Attribute(PrimaryAttributeType::Armor);
    return builder;
}

// Inside the nested namespace the function hides the effect class of the same name. Plain
// SnowParka would mean this function, and make_shared would not compile, so the class is written
// game::SnowParka. The other rows with a game:: prefix need it for the same reason.
std::shared_ptr<Tile> SnowParka()
{
    return Armor("SnowParka", 3, 2)
        .Texts(Texts::SNOW_PARKA, &Texts::SNOW_PARKA_DESCRIPTION, &Texts::SNOW_PARKA_FLAVOR)
        .Sprite(ItemAssetLoader::SNOW_PARKA)
        .AddEffect(std::make_shared<AddBlock>(4))
        .AddEffect(std::make_shared<game::SnowParka>())
        .Build();
}

// The spinning sprites are nested three deep: WhenParry holds WaitForBelt, which holds
// ShowSpinningSprites. They are reached through both wrappers and are not an effect of the tile
// itself, unlike the block and the hat's own effect, which are added directly.
std::shared_ptr<Tile> MinersHat()
{
    return Armor("MinersHat", 2, 3)
        .Texts(Texts::MINERS_HAT, &Texts::MINERS_HAT_DESCRIPTION, &Texts::MINERS_HAT_FLAVOR)
        .Sprite(ItemAssetLoader::MINING_HELMET)
        .AddEffect(std::make_shared<AddBlock>(2))
        .AddEffect(std::make_shared<game::MinersHat>())
        .AddEffect(std::make_shared<WhenParry>(
            std::make_shared<WaitForBelt>(std::make_shared<ShowSpinningSprites>(1)), true))
        .Build();
}

// The 1 in the text arguments and the 1 given to ReduceSummonCost are separate literals for one
// amount, so change them together or the card and the effect will disagree. The reduction sits
// inside IfInBelt and depends on that condition; the block of 2 is added outside it.
std::shared_ptr<Tile> AcolyteRobes()
{
    return Armor("AcolyteRobes", 1, 1)
        .Texts(Texts::ACOLYTE_ROBES, &Texts::ACOLYTE_ROBES_DESCRIPTION,
               &Texts::ACOLUTE_ROBES_FLAVOR, {1})
        .Sprite(ItemAssetLoader::ACOLYTE_ROBES)
        .AddEffect(std::make_shared<AddBlock>(2))
        .AddEffect(std::make_shared<IfInBelt>(std::make_shared<ReduceSummonCost>(1)))
        .Build();
}

// The one armour row that sets a sound for being acquired, and it borrows the potion's.
std::shared_ptr<Tile> PlagueMask()
{
    return Armor("PlagueMask", 3, 3)
        .Texts(Texts::PLAGUE_MASK, &Texts::PLAGUE_MASK_DESCRIPTION, &Texts::PLAGUE_MASK_FLAVOR)
        .Sprite(ItemAssetLoader::PLAGUE_MASK)
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::EQUIP_POTION))
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<game::PlagueMask>())
        .Build();
}

// Price 2 and durability 3 match the headband and the boots below; the difference in figures is
// the block, 3 here against 2 for each of them.
std::shared_ptr<Tile> FoxMask()
{
    return Armor("FoxMask", 2, 3)
        .Texts(Texts::FOX_MASK, &Texts::FOX_MASK_DESCRIPTION, &Texts::FOX_MASK_FLAVOR)
        .Sprite(ItemAssetLoader::FOX_MASK)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<game::FoxMask>())
        .Build();
}

std::shared_ptr<Tile> NinjaHeadband()
{
    return Armor("NinjaHeadband", 2, 3)
        .Texts(Texts::NINJA_HEADBAND, &Texts::NINJA_HEADBAND_DESCRIPTION,
               &Texts::NINJA_HEADBAND_FLAVOR)
        .Sprite(ItemAssetLoader::NINJA_HEADBAND)
        .AddEffect(std::make_shared<AddBlock>(2))
        .AddEffect(std::make_shared<game::NinjaHeadband>())
        .Build();
}

std::shared_ptr<Tile> VagabondBoots()
{
    return Armor("VagabondBoots", 2, 3)
        .Texts(Texts::VAGABOND_BOOTS, &Texts::VAGABOND_BOOTS_DESCRIPTION,
               &Texts::VAGABOND_BOOTS_FLAVOR)
        .Sprite(ItemAssetLoader::VAGABOND_BOOTS)
        .AddEffect(std::make_shared<AddBlock>(2))
        .AddEffect(std::make_shared<game::VagabondBoots>())
        .Build();
}

// The id says Cap while texts, sprite and effect class say Hat, so the class needs no game::
// prefix. The effect is added before AddBlock, as in HolyShield, BrigandArmor and MageHat; other
// rows with both put AddBlock first. Keep a row's order unless you know how Tile walks its
// effects.
std::shared_ptr<Tile> ApprenticeCap()
{
    return Armor("ApprenticeCap", 3, 3)
        .Texts(Texts::APPRENTICE_HAT, &Texts::APPRENTICE_HAT_DESCRIPTION,
               &Texts::APPRENTICE_HAT_FLAVOR)
        .Sprite(ItemAssetLoader::APPRENTICE_HAT)
        .AddEffect(std::make_shared<ApprenticeHat>())
        .AddEffect(std::make_shared<AddBlock>(2))
        .Build();
}

// The text constants are spelled ONIGARD, the id and the sprite with a U, so a search for one
// spelling does not find the other.
std::shared_ptr<Tile> OniguardHelm()
{
    return Armor("OniguardHelm", 2, 2)
        .Texts(Texts::ONIGARD_HELM, &Texts::ONIGARD_HELM_DESCRIPTION, &Texts::ONIGARD_HELM_FLAVOR)
        .Sprite(ItemAssetLoader::ONIGUARD_HELM)
        .AddEffect(std::make_shared<AddBlock>(4))
        .AddEffect(std::make_shared<game::OniguardHelm>())
        .Build();
}

// INFINITE stands where the other rows give a small use count. This row is also the one that sets
// a sound of its own for blocking.
std::shared_ptr<Tile> LordsHelm()
{
    return Armor("LordsHelm", 2, Numbers::INFINITE)
        .Texts(Texts::LORDS_HELM, &Texts::LORDS_HELM_DESCRIPTION, &Texts::LORDS_HELM_FLAVOR)
        .Sprite(ItemAssetLoader::LORDS_HELM)
        .AddEffect(std::make_shared<AddBlock>(5))
        .AddEffect(std::make_shared<PlaySoundOnBlock>(Sounds::IMPACT_LORDSHELM))
        .AddEffect(std::make_shared<game::LordsHelm>())
        .Build();
}

// The id is plural and the effect class singular, so the two names do not clash and the class is
// written without a prefix.
std::shared_ptr<Tile> BattlewornGauntlets()
{
    return Armor("BattlewornGauntlets", 3, 3)
        .Texts(Texts::BATTLEWORN_GAUNTLETS, &Texts::BATTLEWORN_GAUNTLETS_DESCRIPTION,
               &Texts::BATTLEWORN_GAUNTLETS_FLAVOR)
        .Sprite(ItemAssetLoader::BATTLEWORN_GAUNTLETS)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<BattlewornGauntlet>())
        .Build();
}

std::shared_ptr<Tile> Snowshoes()
{
    return Armor("Snowshoes", 3, 3)
        .Texts(Texts::SNOWSHOES, &Texts::SNOWSHOES_DESCRIPTION, &Texts::SNOWSHOES_FLAVOR)
        .Sprite(ItemAssetLoader::SNOWSHOES)
        .AddEffect(std::make_shared<AddBlock>(4))
        .AddEffect(std::make_shared<game::Snowshoes>())
        .Build();
}

// The description is passed as a pointer so that a row can leave it out: null here means the row
// supplies none, while the flavour text is still given. BucketHelm and ChainMail do the same.
std::shared_ptr<Tile> SpikedShield()
{
    return Armor("SpikedShield", 4, 3)
        .Texts(Texts::SPIKED_SHIELD, nullptr, &Texts::SPIKED_SHIELD_FLAVOR)
        .Sprite(ItemAssetLoader::SPIKED_SHIELD)
        .AddEffect(std::make_shared<AddBlock>(4))
        .AddEffect(std::make_shared<game::SpikedShield>())
        .Build();
}

std::shared_ptr<Tile> MysticEyepatch()
{
    return Armor("MysticEyepatch", 1, 2)
        .Texts(Texts::MYSTIC_EYEPATCH, &Texts::MYSTIC_EYEPATCH_DESCRIPTION,
               &Texts::MYSTIC_EYEPATCH_FLAVOR)
        .Sprite(ItemAssetLoader::EYEPATCH)
        .AddEffect(std::make_shared<AddBlock>(2))
        .AddEffect(std::make_shared<game::MysticEyepatch>())
        .Build();
}

std::shared_ptr<Tile> HolyShield()
{
    return Armor("HolyShield", 1, 3)
        .Texts(Texts::HOLY_SHIELD, &Texts::HOLY_SHIELD_DESCRIPTION, &Texts::HOLY_SHIELD_FLAVOR)
        .Sprite(ItemAssetLoader::HOLY_SHIELD)
        .AddEffect(std::make_shared<game::HolyShield>())
        .AddEffect(std::make_shared<AddBlock>(3))
        .Build();
}

// No AddBlock is added, so the row itself states no block figure, although Armor() still gives the
// tile the Armor attribute. Look in game::Lionguard for what the piece does. MageRobes, PlateHelm
// and SunlightCuirass are built the same way.
std::shared_ptr<Tile> Lionguard()
{
    return Armor("Lionguard", 2, 3)
        .Texts(Texts::LIONGUARD, &Texts::LIONGUARD_DESCRIPTION, &Texts::LIONGUARD_FLAVOR)
        .Sprite(ItemAssetLoader::LIONGUARD)
        .AddEffect(std::make_shared<game::Lionguard>())
        .Build();
}

// The bonus is written twice, as the text argument 4 and as MaxHealth(4). Nothing ties the two
// together, so edit both.
std::shared_ptr<Tile> PirateHat()
{
    return Armor("PirateHat", 2, 2)
        .Texts(Texts::PIRATES_TOP_HAT, &Texts::PIRATES_TOP_HAT_DESCRIPTION,
               &Texts::PIRATES_TOP_HAT_FLAVOR, {4})
        .Sprite(ItemAssetLoader::PIRATE_HAT)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<MaxHealth>(4))
        .Build();
}

std::shared_ptr<Tile> BrigandArmor()
{
    return Armor("BrigandArmor", 2, 3)
        .Texts(Texts::BRIGAND_ARMOR, &Texts::BRIGAND_ARMOR_DESCRIPTION,
               &Texts::BRIGAND_ARMOR_FLAVOR)
        .Sprite(ItemAssetLoader::BRIGAND_ARMOR)
        .AddEffect(std::make_shared<game::BrigandArmor>())
        .AddEffect(std::make_shared<AddBlock>(5))
        .Build();
}

std::shared_ptr<Tile> ThiefGlove()
{
    return Armor("ThiefGlove", 2, 2)
        .Texts(Texts::THIEFS_GLOVE, &Texts::THIEFS_GLOVE_DESCRIPTION, &Texts::THIEFS_GLOVE_FLAVOR)
        .Sprite(ItemAssetLoader::THIEF_GLOVE)
        .AddEffect(std::make_shared<AddBlock>(2))
        .AddEffect(std::make_shared<game::ThiefGlove>())
        .Build();
}

// Its texts are named PLATE_MAIL. The sprite is also used by SunlightCuirass, so pointing the
// constant at another picture changes both cards.
std::shared_ptr<Tile> PlateArmor()
{
    return Armor("PlateArmor", 2, 3)
        .Texts(Texts::PLATE_MAIL, &Texts::PLATE_MAIL_DESCRIPTION, &Texts::PLATE_MAIL_FLAVOR)
        .Sprite(ItemAssetLoader::PLATE_ARMOR)
        .AddEffect(std::make_shared<AddBlock>(4))
        .AddEffect(std::make_shared<game::PlateArmor>())
        .Build();
}

// At price 0 with one coin on being acquired, taking it leaves the hero one coin richer. The
// description is a shared text passed without arguments, so a new coin count here has to be
// checked against that wording by hand.
std::shared_ptr<Tile> WoodenShield()
{
    return Armor("WoodenShield", 0, 2)
        .Texts(Texts::WOODEN_SHIELD, &Texts::GAIN_COIN_WHEN_ACQUIRED, &Texts::WOODEN_SHIELD_FLAVOR)
        .Sprite(ItemAssetLoader::WOODEN_SHIELD)
        .AddEffect(std::make_shared<AddBlock>(1))
        .AddEffect(std::make_shared<GainCoinsWhenAcquired>(1))
        .Build();
}

// AddBlock(1) is all this piece does, which is why it has a flavour text but no description.
std::shared_ptr<Tile> BucketHelm()
{
    return Armor("BucketHelm", 1, 3)
        .Texts(Texts::BUCKET_HELM, nullptr, &Texts::BUCKET_HELM_FLAVOR)
        .Sprite(ItemAssetLoader::OLAFS_BUCKET_HELM)
        .AddEffect(std::make_shared<AddBlock>(1))
        .Build();
}

// The buff is wrapped twice: WhenFleeing holds ConditionTileActiveInBelt, which holds
// GainBuffOnAcquire. Despite its name, the inner effect is therefore not added to the tile as
// something that runs on its own. The buff is named by a string, so the compiler will not notice a
// misspelt one.
std::shared_ptr<Tile> LeatherArmor()
{
    return Armor("LeatherArmor", 3, 3)
        .Texts(Texts::LEATHER_ARMOR, &Texts::LEATHER_ARMOR_DESCRIPTION,
               &Texts::LEATHER_ARMOR_FLAVOR)
        .Sprite(ItemAssetLoader::LEATHER_ARMOR)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<WhenFleeing>(std::make_shared<ConditionTileActiveInBelt>(
            std::make_shared<GainBuffOnAcquire>(STEALTH_BUFF))))
        .Build();
}

// Id and effect class say Mage, while the texts and sprite constants say WIZARD; MageHat below is
// split the same way.
std::shared_ptr<Tile> MageRobes()
{
    return Armor("MageRobes", 0, 2)
        .Texts(Texts::WIZARD_ROBE, &Texts::WIZARD_ROBE_DESCRIPTION, &Texts::WIZARD_ROBE_FLAVOR)
        .Sprite(ItemAssetLoader::WIZARD_ROBE)
        .AddEffect(std::make_shared<game::MageRobes>())
        .Build();
}

std::shared_ptr<Tile> MageHat()
{
    return Armor("MageHat", 2, 3)
        .Texts(Texts::WIZARD_HAT, &Texts::WIZARD_HAT_DESCRIPTION, &Texts::WIZARD_HAT_FLAVOR)
        .Sprite(ItemAssetLoader::WIZARD_HAT)
        .AddEffect(std::make_shared<game::MageHat>())
        .AddEffect(std::make_shared<AddBlock>(1))
        .Build();
}

// Its figures equal those of WoodenShield: price 0, durability 2, one block and one coin. It
// differs in having a description of its own, so the coin's wording can be changed without
// touching the shield.
std::shared_ptr<Tile> LeatherHelm()
{
    return Armor("LeatherHelm", 0, 2)
        .Texts(Texts::LEATHER_HELM, &Texts::LEATHER_HELM_DESCRIPTION, &Texts::LEATHER_HELM_FLAVOR)
        .Sprite(ItemAssetLoader::LEATHER_HELMET)
        .AddEffect(std::make_shared<AddBlock>(1))
        .AddEffect(std::make_shared<GainCoinsWhenAcquired>(1))
        .Build();
}

std::shared_ptr<Tile> PlateHelm()
{
    return Armor("PlateHelm", 3, 3)
        .Texts(Texts::PLATE_HELM, &Texts::PLATE_HELM_DESCRIPTION, &Texts::PLATE_HELM_FLAVOR)
        .Sprite(ItemAssetLoader::PLATE_HELM)
        .AddEffect(std::make_shared<PlateHelmet>())
        .Build();
}

// Like BucketHelm a plain block piece, at one more coin for one more block: price 2 for 2 block
// against price 1 for 1.
std::shared_ptr<Tile> ChainMail()
{
    return Armor("ChainMail", 2, 2)
        .Texts(Texts::CHAINMAIL, nullptr, &Texts::CHAINMAIL_FLAVOR)
        .Sprite(ItemAssetLoader::CHAINMAIL)
        .AddEffect(std::make_shared<AddBlock>(2))
        .Build();
}

std::shared_ptr<Tile> SunlightCuirass()
{
    return Armor("SunlightCuirass", 4, 3)
        .Texts(Texts::SUNLIGHT_CUIRASS, &Texts::SUNLIGHT_CUIRASS_DESCRIPTION,
               &Texts::SUNLIGHT_CUIRASS_FLAVOR)
        .Sprite(ItemAssetLoader::PLATE_ARMOR)
        .AddEffect(std::make_shared<game::SunlightCuirass>())
        .Build();
}

} // namespace
} // namespace rows

// The span points into a static array, so it stays valid after the call and can be kept. The rows
// have internal linkage, so other source files reach them through these pointers. The prefix
// rows:: is needed because out here a bare name such as SnowParka means the effect class.
std::span<const TileBuilderEntry> BaseArmorTable()
{
    // The size is written by hand and must follow the rows. Adding a row without raising 29 does
    // not compile; raising it without adding a row leaves a last entry that no row fills.
    static constexpr std::array<TileBuilderEntry, 29> TABLE{{
        {"SnowParka", &rows::SnowParka},
        {"MinersHat", &rows::MinersHat},
        {"AcolyteRobes", &rows::AcolyteRobes},
        {"PlagueMask", &rows::PlagueMask},
        {"FoxMask", &rows::FoxMask},
        {"NinjaHeadband", &rows::NinjaHeadband},
        {"VagabondBoots", &rows::VagabondBoots},
        {"ApprenticeCap", &rows::ApprenticeCap},
        {"OniguardHelm", &rows::OniguardHelm},
        {"LordsHelm", &rows::LordsHelm},
        {"BattlewornGauntlets", &rows::BattlewornGauntlets},
        {"Snowshoes", &rows::Snowshoes},
        {"SpikedShield", &rows::SpikedShield},
        {"MysticEyepatch", &rows::MysticEyepatch},
        {"HolyShield", &rows::HolyShield},
        {"Lionguard", &rows::Lionguard},
        {"PirateHat", &rows::PirateHat},
        {"BrigandArmor", &rows::BrigandArmor},
        {"ThiefGlove", &rows::ThiefGlove},
        {"PlateArmor", &rows::PlateArmor},
        {"WoodenShield", &rows::WoodenShield},
        {"BucketHelm", &rows::BucketHelm},
        {"LeatherArmor", &rows::LeatherArmor},
        {"MageRobes", &rows::MageRobes},
        {"MageHat", &rows::MageHat},
        {"LeatherHelm", &rows::LeatherHelm},
        {"PlateHelm", &rows::PlateHelm},
        {"ChainMail", &rows::ChainMail},
        {"SunlightCuirass", &rows::SunlightCuirass},
    }};
    return TABLE;
}

} // namespace game

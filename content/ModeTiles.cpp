// Tiles dealt by id rather than found: the priest's starting hammer, the archmage's tome, the
// exile and his summoned form with the phone that calls him, and the tiles of the game modes:
// stairs, empty floor, the gift and the reaper's mark.

#include "audio/AttackImpactSound.h"
#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "content/MonsterBuilder.h"
#include "core/Stat.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/filters/FilterAnyAbility.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenBeforeAttack.h"
#include "effects/base/triggers/WhenTileAddedToDungeon.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/drafts/ChoosePerk.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/gold/ModifyGoldFromDiscarding.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/minions/BaseMinion.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/trinkets/Hellfone.h"
#include "effects/items/usage/Untargetable.h"
#include "model/AttackDetail.h"
#include "model/ItemType.h"
#include "model/Minion.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"
#include "text/strings/MonsterAttacks.h"
#include "text/strings/Monsters.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Texts = StringResource::Items;
using Sprites = ItemAssetLoader;
using Figures = SkeletalMonsterAssets;

constexpr int HOLY_HAMMER_ATTACK = 2;
constexpr int HOLY_HAMMER_LIFESTEAL = 1;
constexpr int ZEVEVUZ_HP = 6;
constexpr int ZEVEVUZ_ATTACK = 3;
constexpr int MINION_ZEVEVUZ_HP = 3;
constexpr int MINION_ZEVEVUZ_ATTACK = 3;
// Buff levels show one higher: level 1 reads as corruption 2.
constexpr int MINION_ZEVEVUZ_CORRUPTION_LEVEL = 1;
constexpr int MINION_ZEVEVUZ_SHOWN_CORRUPTION = 2;
constexpr int HELLFONE_HEALTH_PER_CURSE = 3;
// Discarding an empty floor never pays.
constexpr int EMPTY_FLOOR_DISCARD_GOLD = -99;
// The points each mark on the board is worth per floor.
constexpr int REAPERS_MARK_POINTS = 10;

template <class T, class... Args> std::shared_ptr<Effect> Make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

std::shared_ptr<Effect> OnUse(const std::string& sound)
{
    return Make<PlaySoundOnUse>(sound);
}

ItemBuilder Other(const char* id, int cost, int durability)
{
    ItemBuilder builder(id);
    builder.Type(ItemType::Other).Cost(cost).Durability(durability);
    return builder;
}

// The exile's sounds serve both the monster and the minion.
void GiveZevevuzSounds(Minion& minion)
{
    minion.AttackSfx = Sounds::ZEVEVUZ_SFX_ATK_BASIC;
    minion.AttackVo = Sounds::ZEVEVUZ_VO_ATK;
    minion.HurtVo = Sounds::ZEVEVUZ_VO_HURT;
    minion.DeathVo = Sounds::ZEVEVUZ_VO_DEATH;
    minion.AttackTypeForSfx = AttackType::Blunt;
    minion.BodyTypeForSfx = BodyType::Flesh;
}

struct ModeTileBuilders
{
    static std::shared_ptr<Tile> HolyHammer()
    {
        ItemBuilder builder("HolyHammer");
        return builder.Type(ItemType::Attack)
            .Cost(2)
            .Durability(2)
            .Sprite(Sprites::HAMMER)
            .Attribute(PrimaryAttributeType::Attack)
            .Texts(Texts::HOLY_HAMMER, &Texts::HOLY_HAMMER_DESCRIPTION, &Texts::HOLY_HAMMER_FLAVOR,
                   {HOLY_HAMMER_LIFESTEAL})
            .AddEffect(Make<AddAttack>(HOLY_HAMMER_ATTACK))
            .AddEffect(Make<Lifesteal>(HOLY_HAMMER_LIFESTEAL))
            .Build();
    }

    static std::shared_ptr<Tile> ArchmagesOpus()
    {
        return Other("ArchmagesOpus", 3, 2)
            .Sprite(Sprites::ARCHMAGES_OPUS)
            .NotInEncyclopedia()
            .Texts(Texts::ARCHMAGES_OPUS, &Texts::ARCHMAGES_OPUS_DESCRIPTION,
                   &Texts::ARCHMAGES_OPUS_FLAVOR)
            .AddEffect(OnUse(Sounds::MAGIC_TOME))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<DraftCard>(std::make_shared<FilterAnyAbility>(), 0))
            .Build();
    }

    // A plain monster reached only through the catalogue itself: one blow, no trait.
    static std::shared_ptr<Tile> Zevevuz()
    {
        using MonsterTexts = StringResource::Monsters;
        std::shared_ptr<Tile> tile =
            MonsterBuilder("Zevevuz")
                .Texts(MonsterTexts::COLLECTOR, MonsterTexts::COLLECTOR_FLAVOR,
                       MonsterTexts::COLLECTOR_POWER)
                .Hp(ZEVEVUZ_HP)
                .Figure(Figures::Zevevuz)
                .Impact(AttackType::Blunt, BodyType::Flesh)
                .Sounds(Sounds::ZEVEVUZ_SFX_ATK_BASIC, Sounds::ZEVEVUZ_VO_ATK,
                        Sounds::ZEVEVUZ_VO_HURT, Sounds::ZEVEVUZ_VO_DEATH)
                .AddAttack(StringResource::MonsterAttacks::THRUST,
                           {AttackDetail::Attack(ZEVEVUZ_ATTACK)})
                .Build();
        tile->IsOmittedFromEncyclopedia = true;
        return tile;
    }

    static std::shared_ptr<Tile> MinionZevevuz()
    {
        using MonsterTexts = StringResource::Monsters;
        auto minion = std::make_shared<Minion>();
        minion->Id = "MinionZevevuz";
        minion->Hp = std::make_unique<Stat>(MINION_ZEVEVUZ_HP);
        minion->Attack = MINION_ZEVEVUZ_ATTACK;
        minion->IsOmittedFromEncyclopedia = true;
        minion->Name = MonsterTexts::MinionZevevuz;
        minion->Description =
            StringResource::Format(MonsterTexts::MinionZevevuzDescription, MINION_ZEVEVUZ_ATTACK,
                                   MINION_ZEVEVUZ_HP, MINION_ZEVEVUZ_SHOWN_CORRUPTION);
        minion->CustomEquipSound = Sounds::EQUIP_ZEVEVUZ;
        minion->SkeletalAsset = Figures::ZevevuzMinion;
        GiveZevevuzSounds(*minion);
        minion->AddEffect(Make<BaseMinion>());
        minion->AddEffect(Make<WhenBeforeAttack>(Make<ConditionTileActiveInBelt>(
            Make<ApplyBuff>("Corrupted", MINION_ZEVEVUZ_CORRUPTION_LEVEL, false))));
        return minion;
    }

    static std::shared_ptr<Tile> Hellfone()
    {
        return Other("Hellfone", 2, 1)
            .Sprite(Sprites::Hellfone)
            .Texts(Texts::Hellfone, &Texts::HellfoneDescription, &Texts::HellfoneFlavor,
                   {HELLFONE_HEALTH_PER_CURSE})
            .AddEffect(OnUse(Sounds::SUMMON_MINION_ZEVEVUZ))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::Hellfone>(HELLFONE_HEALTH_PER_CURSE))
            .Build();
    }

    // Taking the stairs only plays its sound: the mode that deals them climbs to the next floor
    // when it hears the take.
    static std::shared_ptr<Tile> Stairs()
    {
        return Other("Stairs", 0, 1)
            .Sprite(Sprites::Stairs)
            .NotInEncyclopedia()
            .Instant()
            .GoldCostHidden()
            .NotDiscardable()
            .Texts(Texts::Stairs, &Texts::StairsDescription, nullptr)
            .AddEffect(Make<Untargetable>())
            .AddEffect(Make<TriggerThisAcquired>(OnUse(Sounds::FLEE)))
            .Build();
    }

    // Can't be taken, only discarded, and discarding it pays nothing.
    static std::shared_ptr<Tile> EmptyFloorTile()
    {
        return Other("EmptyFloorTile", 0, 0)
            .NotInEncyclopedia()
            .GoldCostHidden()
            .NotAcquirable()
            .Texts(Texts::EmptyFloor, &Texts::EmptyFloorDescription, nullptr)
            .AddEffect(Make<Untargetable>())
            .AddEffect(Make<ModifyGoldFromDiscarding>(EMPTY_FLOOR_DISCARD_GOLD))
            .Build();
    }

    static std::shared_ptr<Tile> Gift()
    {
        return Other("Gift", 0, 1)
            .Sprite(Sprites::Gift)
            .NotInEncyclopedia()
            .Instant()
            .NotDiscardable()
            .Texts(Texts::Gift, &Texts::GiftDescription, nullptr)
            .AddEffect(Make<TriggerThisAcquired>(Make<ChoosePerk>()))
            .Build();
    }

    // The mode counts the marks on the board; each one calls out only when it itself arrives.
    static std::shared_ptr<Tile> ReapersCurse()
    {
        return AbilityBuilder("ReapersCurse")
            .Sprite(AbilityAssetLoader::Reaper)
            .Texts(Texts::ReapersCurse, &Texts::ReapersCurseDescription, nullptr,
                   {REAPERS_MARK_POINTS})
            .Cost(0)
            .Durability(1)
            .Tint(Colors::Ability::BackgroundTint::ExecuteRed)
            .NotInEncyclopedia()
            .GoldCostHidden()
            .NotAcquirable()
            .NotDiscardable()
            .AddEffect(Make<Untargetable>())
            .AddEffect(
                Make<WhenTileAddedToDungeon>(Make<IfThisTile>(OnUse(Sounds::GHOSTKING_VO_ATK))))
            .Build();
    }
};

} // namespace

std::span<const TileBuilderEntry> ModeTileTable()
{
    using B = ModeTileBuilders;
    static constexpr std::array<TileBuilderEntry, 9> TABLE{{
        {"HolyHammer", &B::HolyHammer},
        {"ArchmagesOpus", &B::ArchmagesOpus},
        {"Zevevuz", &B::Zevevuz},
        {"MinionZevevuz", &B::MinionZevevuz},
        {"Hellfone", &B::Hellfone},
        {"Stairs", &B::Stairs},
        {"EmptyFloorTile", &B::EmptyFloorTile},
        {"Gift", &B::Gift},
        {"ReapersCurse", &B::ReapersCurse},
    }};
    return TABLE;
}

} // namespace game

// The hunter's companion and the tiles of its own belt: the pet abilities its level-up drafts
// offer, the switch-back button, the three tier abilities that level it up, and the food that
// revives it.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "core/Stat.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/composites/DynamicDescription.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/Select.h"
#include "effects/base/providers/CompanionBeltProvider.h"
#include "effects/base/providers/CurrentGoldProvider.h"
#include "effects/base/providers/CurrentOpponent.h"
#include "effects/base/providers/IfValueGreater.h"
#include "effects/base/providers/ValidTargetCountProvider.h"
#include "effects/base/selectors/TargetTypeAllCompanions.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeCompanions.h"
#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/IncreaseBaseAttackForTarget.h"
#include "effects/items/attack/Quick.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/board/PushUp.h"
#include "effects/items/companion/BaseCompanion.h"
#include "effects/items/companion/HideCompanionBelt.h"
#include "effects/items/companion/LevelUpCompanion.h"
#include "effects/items/companion/Vido.h"
#include "effects/items/confirmation/RequireConfirmationWithGoldCost.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/healing/IncreaseMaxHpForTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/RechargeAllAbilities.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/CanActivateIf.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "model/Companion.h"
#include "model/DamageType.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "rules/Numbers.h"
#include "text/Colors.h"
#include "text/strings/Errors.h"
#include "text/strings/Yorwen.h"

#include <array>
#include <memory>
#include <vector>

namespace game
{
namespace
{

using Texts = StringResource::Yorwen;

constexpr int VIDO_HP = 10;
constexpr int VIDO_ATTACK = 1;
constexpr int NEVER_BOUGHT = -1;

constexpr int THICK_HIDE_BLOCK = 3;
constexpr int THICK_HIDE_ROUNDS = 4;
constexpr int SHAKE_IT_OFF_HEAL = 8;
constexpr int SHAKE_IT_OFF_ROUNDS = 8;
constexpr int RUSH_DAMAGE = 4;
constexpr int RUSH_ROUNDS = 8;
// The buff's level counts from zero: level 1 is a bleed of 2.
constexpr int SWIPE_BLEED_LEVEL = 1;
constexpr int SWIPE_BLEED_SHOWN = 2;
constexpr int SWIPE_ROUNDS = 10;
constexpr int CRUSH_ATTACK = 3;
constexpr int CRUSH_ROUNDS = 6;
constexpr int TRAMPLE_DAMAGE = 3;
constexpr int TRAMPLE_ROUNDS = 10;
constexpr int POUNCE_ATTACK = 3;
constexpr int POUNCE_ROUNDS = 3;
constexpr int MINION_TAUNT_BLOCK = 8;
constexpr int MINION_TAUNT_ROUNDS = 6;
constexpr int QUICKNESS_ROUNDS = 10;
constexpr int ROAR_ROUNDS = 8;
constexpr int PET_FOOD_COST = -99;
constexpr int PET_FOOD_REVIVE_GOLD = 4;

constexpr int TIER_1_GOLD = 1;
constexpr int TIER_1_HEAL = 4;
constexpr int TIER_2_GOLD = 3;
constexpr int TIER_2_HEAL = 6;
constexpr int TIER_2_MAX_HP = 2;
constexpr int TIER_3_GOLD = 5;
constexpr int TIER_3_HEAL = 8;
constexpr int TIER_3_ATTACK = 1;

std::shared_ptr<Effect> OnCompanions(std::shared_ptr<Effect> effect)
{
    return std::make_shared<Select>(std::make_shared<TargetTypeAllCompanions>())
        ->AndApply(std::move(effect));
}

std::shared_ptr<Tile> UsableByMinions(std::shared_ptr<Tile> tile)
{
    tile->CanMinionUse = true;
    return tile;
}

// Every pet ability is the companion's alone, never sold, and stays in its belt, recharging after
// some rounds of battle.
AbilityBuilder PetAbility(const char* id, const char* sprite, engine::Color tint)
{
    AbilityBuilder builder(id);
    builder.Cost(NEVER_BOUGHT)
        .Durability(Numbers::INFINITE)
        .NotInEncyclopedia()
        .Sprite(sprite)
        .Tint(tint);
    return builder;
}

std::shared_ptr<Effect> BottomRowIgnoringStealth()
{
    return std::make_shared<TargetedEffect::TargetTypeBottomRowMonsters>(true);
}

std::shared_ptr<Tile> ThickHide()
{
    AbilityBuilder builder = PetAbility("ThickHide", AbilityAssetLoader::ThickHide,
                                        Colors::Ability::BackgroundTint::BlockPurple);
    builder.Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::ThickHide, &Texts::ThickHideDescription, &Texts::ThickHideFlavor,
               {THICK_HIDE_BLOCK, THICK_HIDE_ROUNDS})
        .AddEffect(std::make_shared<AddBlock>(THICK_HIDE_BLOCK))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(THICK_HIDE_ROUNDS));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> ShakeItOff()
{
    AbilityBuilder builder = PetAbility("ShakeItOff", AbilityAssetLoader::ShakeItOff,
                                        Colors::Ability::BackgroundTint::HolyPink);
    builder.Attribute(PrimaryAttributeType::Heal)
        .Texts(Texts::ShakeItOff, &Texts::ShakeItOffDescription, nullptr,
               {SHAKE_IT_OFF_HEAL, SHAKE_IT_OFF_ROUNDS})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<Select>(std::make_shared<TargetTypeCompanions>())
                       ->AndApply(std::make_shared<HealTarget>(SHAKE_IT_OFF_HEAL, nullptr)))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::SOOTHE_PET))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(SHAKE_IT_OFF_ROUNDS))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(SHAKE_IT_OFF_HEAL));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Rush()
{
    AbilityBuilder builder =
        PetAbility("Rush", AbilityAssetLoader::Rush, Colors::Ability::BackgroundTint::CoolGray);
    builder.Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::Rush, &Texts::RushDescription, nullptr, {RUSH_DAMAGE, RUSH_ROUNDS})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<CantUseInBattle>())
        .AddEffect(std::make_shared<DirectDamage>(RUSH_DAMAGE, DamageType::Physical, false))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::GroundBurst))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::VIDO_RUSH))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(RUSH_ROUNDS))
        .AddEffect(std::make_shared<PushUp>())
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(RUSH_DAMAGE));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Swipe()
{
    AbilityBuilder builder =
        PetAbility("Swipe", AbilityAssetLoader::Swipe, Colors::Ability::BackgroundTint::ExecuteRed);
    builder.Attribute(PrimaryAttributeType::Bleed)
        .Texts(Texts::Swipe, &Texts::SwipeDescription, nullptr, {SWIPE_BLEED_SHOWN, SWIPE_ROUNDS})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<ActivateInBattleOnly>())
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .AddEffect(std::make_shared<ApplyBuff>("Bleed", SWIPE_BLEED_LEVEL, false))
        .AddEffect(std::make_shared<ApplyBuff>("Stunned", 0, false))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::VIDO_SWIPE))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(SWIPE_ROUNDS))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(SWIPE_BLEED_SHOWN));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Crush()
{
    AbilityBuilder builder = PetAbility("Crush", AbilityAssetLoader::Crush,
                                        Colors::Ability::BackgroundTint::AttackYellow);
    builder.Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::Crush, &Texts::CrushDescription, nullptr, {CRUSH_ATTACK, CRUSH_ROUNDS})
        .EquipSound(Sounds::COMBAT_EQUIP_WEAPONBUFF)
        .AddEffect(std::make_shared<AddAttack>(CRUSH_ATTACK))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(CRUSH_ROUNDS));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Trample()
{
    AbilityBuilder builder = PetAbility("Trample", AbilityAssetLoader::Trample,
                                        Colors::Ability::BackgroundTint::AttackYellow);
    builder.Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::Trample, &Texts::TrampleDescription, nullptr,
               {TRAMPLE_DAMAGE, TRAMPLE_ROUNDS})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(
            std::make_shared<Select>(BottomRowIgnoringStealth())
                ->AndApply(std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
                    std::make_shared<DirectDamage>(TRAMPLE_DAMAGE, DamageType::Physical, false),
                    std::make_shared<ShowFxOnTarget>(EffectsAssets::GroundBurst)})))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(TRAMPLE_ROUNDS))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::VIDO_RUSH))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(TRAMPLE_DAMAGE))
        .AddEffect(
            std::make_shared<CanActivateIf>(
                std::make_shared<IfValueGreater>(
                    std::make_shared<ValidTargetCountProvider>(BottomRowIgnoringStealth()), 0))
                ->OnFailShowError(StringResource::Errors::NO_VALID_TARGETS));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Pounce()
{
    AbilityBuilder builder =
        PetAbility("Pounce", AbilityAssetLoader::Pounce, Colors::Ability::BackgroundTint::CoolGray);
    builder.Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::Pounce, &Texts::PounceDescription, nullptr, {POUNCE_ATTACK, POUNCE_ROUNDS})
        .EquipSound(Sounds::COMBAT_EQUIP_WEAPONBUFF)
        .AddEffect(std::make_shared<AddAttack>(POUNCE_ATTACK))
        .AddEffect(std::make_shared<Quick>())
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(POUNCE_ROUNDS));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> MinionTaunt()
{
    AbilityBuilder builder = PetAbility("MinionTaunt", AbilityAssetLoader::MinionTaunt,
                                        Colors::Ability::BackgroundTint::BlockPurple);
    builder.Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::MinionTaunt, &Texts::MinionTauntDescription, nullptr,
               {MINION_TAUNT_BLOCK, MINION_TAUNT_ROUNDS})
        .AddEffect(std::make_shared<AddBlock>(MINION_TAUNT_BLOCK))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(MINION_TAUNT_ROUNDS));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Quickness()
{
    AbilityBuilder builder = PetAbility("Quickness", AbilityAssetLoader::Quickness,
                                        Colors::Ability::BackgroundTint::RichBlue);
    builder.Texts(Texts::Quickness, &Texts::QuicknessDescription, nullptr, {QUICKNESS_ROUNDS})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(
            std::make_shared<RechargeAllAbilities>(std::make_shared<CompanionBeltProvider>()))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(QUICKNESS_ROUNDS));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Roar()
{
    AbilityBuilder builder =
        PetAbility("Roar", AbilityAssetLoader::Roar, Colors::Ability::BackgroundTint::BlockPurple);
    builder.Texts(Texts::Roar, &Texts::RoarDescription, nullptr, {ROAR_ROUNDS})
        .AddEffect(std::make_shared<RequiresConfirmation>());
    std::shared_ptr<Tile> tile = UsableByMinions(builder.Build());
    tile->AddEffect(std::make_shared<ApplyBuff>("Stunned", 0, false)
                        ->WithTarget(std::make_shared<ValueProvider::CurrentOpponent>(tile.get())));
    tile->AddEffect(std::make_shared<ActivateInBattleOnly>());
    tile->AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::VIDO_ROAR));
    tile->AddEffect(std::make_shared<BattleRoundsToRecharge>(ROAR_ROUNDS));
    return tile;
}

// The food that brings a fallen companion back; its price is paid at its own button.
std::shared_ptr<Tile> PetFood()
{
    return ItemBuilder("PetFood")
        .Type(ItemType::Other)
        .Cost(PET_FOOD_COST)
        .Durability(1)
        .Sprite(ItemAssetLoader::TOMBSTONE)
        .Texts(Texts::ReviveCompanion, &Texts::ReviveCompanionDescription, nullptr)
        .NotInEncyclopedia()
        .GoldCostHidden()
        .NotReplaceable()
        .AddEffect(std::make_shared<RequireConfirmationWithGoldCost>(PET_FOOD_REVIVE_GOLD))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::VIDO_REVIVE))
        .AddEffect(std::make_shared<DynamicDescription>(
            Texts::ReviveCompanionDescription,
            std::vector<DynamicDescription::Arg>{PET_FOOD_REVIVE_GOLD,
                                                 std::make_shared<CurrentGoldProvider>()}))
        .Build();
}

// A tier ability is paid for in gold, needs the level before it, and heals the companion.
AbilityBuilder TierAbility(const char* id, int gold, int minimumLevel, int heal)
{
    AbilityBuilder builder(id);
    builder.Cost(NEVER_BOUGHT)
        .Passive()
        .NotInEncyclopedia()
        .Tint(Colors::Ability::BackgroundTint::RichBlue)
        .AddEffect(std::make_shared<RequireConfirmationWithGoldCost>(gold))
        .AddEffect(std::make_shared<LevelUpCompanion>(minimumLevel))
        .AddEffect(OnCompanions(std::make_shared<HealTarget>(heal, nullptr)));
    return builder;
}

std::shared_ptr<Tile> VidoMinion()
{
    auto vido = std::make_shared<Companion>();
    vido->Id = "VidoMinion";
    vido->Name = Texts::Vido;
    vido->IsOmittedFromEncyclopedia = true;
    vido->IsReplaceable = false;
    vido->CustomEquipSound = Sounds::VIDO_EQUIP;
    vido->SkeletalAsset = SkeletalMonsterAssets::Vido;
    vido->Hp = std::make_unique<Stat>(VIDO_HP);
    vido->Attack = VIDO_ATTACK;
    vido->AttackSfx = Sounds::VIDO_SFX_ATK_BASIC;
    vido->AttackVo = Sounds::VIDO_VO_ATK;
    vido->HurtVo = Sounds::VIDO_VO_HURT;
    vido->DeathVo = Sounds::VIDO_VO_DEATH;
    vido->AttackTypeForSfx = AttackType::Blunt;
    vido->BodyTypeForSfx = BodyType::Flesh;
    vido->Skins = {"vido1", "vido2", "vido3", "vido4"};
    vido->AddEffect(std::make_shared<BaseCompanion>());
    vido->AddEffect(std::make_shared<Vido>());
    return vido;
}

std::shared_ptr<Tile> SwapHeroes()
{
    AbilityBuilder builder("SwapHeroes");
    builder.Cost(NEVER_BOUGHT)
        .Durability(Numbers::INFINITE)
        .NotInEncyclopedia()
        .NotReplaceable()
        .Sprite(AbilityAssetLoader::SwapCharacters)
        .Texts(Texts::SwapCharacters, &Texts::SwapCharactersDescription, nullptr)
        .SpriteColor(Colors::Ability::Red)
        .EquipSound(std::string())
        .AddEffect(std::make_shared<HideCompanionBelt>());
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Tier1CompanionAbility()
{
    AbilityBuilder builder = TierAbility("Tier1CompanionAbility", TIER_1_GOLD, 0, TIER_1_HEAL);
    builder.Sprite(AbilityAssetLoader::Tier1Ability)
        .Texts(Texts::Tier1Ability, &Texts::Tier1AbilityDescription, nullptr, {TIER_1_HEAL});
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Tier2CompanionAbility()
{
    AbilityBuilder builder = TierAbility("Tier2CompanionAbility", TIER_2_GOLD, 1, TIER_2_HEAL);
    builder.Sprite(AbilityAssetLoader::Tier2Ability)
        .Texts(Texts::Tier2Ability, &Texts::Tier2AbilityDescription, nullptr,
               {TIER_2_HEAL, TIER_2_MAX_HP})
        .AddEffect(OnCompanions(std::make_shared<IncreaseMaxHpForTarget>(TIER_2_MAX_HP)));
    return UsableByMinions(builder.Build());
}

std::shared_ptr<Tile> Tier3CompanionAbility()
{
    AbilityBuilder builder = TierAbility("Tier3CompanionAbility", TIER_3_GOLD, 2, TIER_3_HEAL);
    builder.Sprite(AbilityAssetLoader::Tier3Ability)
        .Texts(Texts::Tier3Ability, &Texts::Tier3AbilityDescription, nullptr,
               {TIER_3_HEAL, TIER_3_ATTACK})
        .AddEffect(OnCompanions(std::make_shared<IncreaseBaseAttackForTarget>(TIER_3_ATTACK)));
    return UsableByMinions(builder.Build());
}

constexpr std::array COMPANION_TILES{
    TileBuilderEntry{"ThickHide", &ThickHide},
    TileBuilderEntry{"ShakeItOff", &ShakeItOff},
    TileBuilderEntry{"Rush", &Rush},
    TileBuilderEntry{"Swipe", &Swipe},
    TileBuilderEntry{"Crush", &Crush},
    TileBuilderEntry{"Trample", &Trample},
    TileBuilderEntry{"Pounce", &Pounce},
    TileBuilderEntry{"MinionTaunt", &MinionTaunt},
    TileBuilderEntry{"Quickness", &Quickness},
    TileBuilderEntry{"Roar", &Roar},
    TileBuilderEntry{"VidoMinion", &VidoMinion},
    TileBuilderEntry{"PetFood", &PetFood},
    TileBuilderEntry{"SwapHeroes", &SwapHeroes},
    TileBuilderEntry{"Tier1CompanionAbility", &Tier1CompanionAbility},
    TileBuilderEntry{"Tier2CompanionAbility", &Tier2CompanionAbility},
    TileBuilderEntry{"Tier3CompanionAbility", &Tier3CompanionAbility},
};

} // namespace

std::span<const TileBuilderEntry> CompanionTileTable()
{
    return COMPANION_TILES;
}

} // namespace game

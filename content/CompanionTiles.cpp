// The hunter's companion and the tiles of its own belt: the switch-back button and the three
// tier abilities that level it up.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "core/Stat.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/engine/composites/Select.h"
#include "effects/engine/selectors/TargetTypeAllCompanions.h"
#include "effects/items/BaseCompanion.h"
#include "effects/items/Companion.h"
#include "effects/items/HealTarget.h"
#include "effects/items/HideCompanionBelt.h"
#include "effects/items/IncreaseBaseAttackForTarget.h"
#include "effects/items/IncreaseMaxHpForTarget.h"
#include "effects/items/LevelUpCompanion.h"
#include "effects/items/RequireConfirmationWithGoldCost.h"
#include "effects/items/Vido.h"
#include "model/Tile.h"
#include "rules/Numbers.h"
#include "text/Colors.h"
#include "text/strings/Yorwen.h"

#include <array>
#include <memory>

namespace game
{
namespace
{

using Texts = StringResource::Yorwen;

constexpr int VIDO_HP = 10;
constexpr int VIDO_ATTACK = 1;
constexpr int NEVER_BOUGHT = -1;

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
    vido->SpineAsset = SpineMonsterPrefabAssets::Vido;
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
    TileBuilderEntry{"VidoMinion", &VidoMinion},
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

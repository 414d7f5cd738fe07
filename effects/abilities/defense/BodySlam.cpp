#include "effects/abilities/defense/BodySlam.h"

#include "audio/Sounds.h"
#include "core/Provider.h"
#include "core/assets/Assets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/board/BoardActionSupport.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "rules/HeroUtil.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/PlaySpellAnimationTask.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

BodySlam::BodySlam() = default;

BodySlam::~BodySlam() = default;

void BodySlam::Apply()
{
    Monster* monster = abilities::BattleMonsterOf(GetTile());
    Hero* hero = abilities::HeroOf(GetTile());
    if (monster == nullptr || hero == nullptr)
    {
        return;
    }
    std::make_shared<PlaySpellAnimationTask>()->Execute(monster, Assets::EFFECTS_SPRITE_SLASH);
    abilities::PlaySound(Sounds::COMBAT_BLUNT);
    Provider& context = boardactions::ContextOf(GetTile());
    const int amount =
        HeroUtil::CalculateArmorAfterBuffs(HeroUtil::EquippedArmorAmount(&context), *hero);
    abilities::Hit(monster, hero, amount, false, DamageType::Physical);
    Belt* belt = abilities::BeltOf(GetTile());
    for (const auto& armour : HeroUtil::EquippedArmor(belt))
    {
        if (armour->AsItem() != nullptr)
        {
            ExhaustTileTask::Execute(armour.get(), belt, "");
        }
    }
}

std::string BodySlam::PrimaryAttributeString() const
{
    if (abilities::DungeonOf(GetTile()) == nullptr)
    {
        return "?";
    }
    const int block = HeroUtil::EquippedArmorAmount(&boardactions::ContextOf(GetTile()));
    return block > 0 ? std::to_string(block) : "?";
}

bool BodySlam::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return abilities::BattleOf(GetTile()) != nullptr &&
           HeroUtil::EquippedArmorAmount(&boardactions::ContextOf(GetTile())) > 0;
}

std::string BodySlam::GetCantActivateReason() const
{
    return abilities::BattleOf(GetTile()) != nullptr ? StringResource::Errors::BODYSLAM
                                                     : StringResource::Errors::TILE_IN_BATTLE_ONLY;
}

} // namespace game

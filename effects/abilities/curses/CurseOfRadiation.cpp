#include "effects/abilities/curses/CurseOfRadiation.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "model/buffs/Poison.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

CurseOfRadiation::CurseOfRadiation() = default;

CurseOfRadiation::~CurseOfRadiation() = default;

void CurseOfRadiation::OnTileSpawned(game::Tile* tile)
{
    if (tile == nullptr || tile == GetTile())
    {
        return;
    }
    Hero* hero = abilities::HeroOf(GetTile());
    if (hero == nullptr)
    {
        return;
    }
    hero->ApplyBuff(std::make_shared<Poison>(0));
    ActionViews::Get().ShowFxOnHero(*hero, EffectsAssets::POISON);
    abilities::PlaySound(Sounds::IMPACT_POISON);
}

} // namespace game

#include "effects/abilities/monsters/Flying.h"

#include "effects/abilities/monsters/TraitSupport.h"
#include "model/Belt.h"
#include "model/Monster.h"
#include "rules/BeltManager.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <memory>

namespace game
{

Flying::Flying()
{
    OnBattleBeginAction = [] { traits::DeselectSelectedWeapons(); };
}

Flying::~Flying() = default;

bool Flying::CanSiblingTileActivate(game::Tile* tile) const
{
    return !traits::IsWeapon(tile);
}

std::string Flying::GetCantActivateReason() const
{
    return StringResource::Errors::FLYING;
}

void Flying::OnAfterAttackPhase()
{
    // Removing this rule may drop the monster's last hold on it.
    const std::shared_ptr<Effect> self = shared_from_this();
    if (Monster* monster = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr)
    {
        auto& specials = monster->Specials;
        specials.erase(std::remove(specials.begin(), specials.end(), self), specials.end());
    }
    if (const Belt* belt = BeltManager::Instance().CurrentBelt())
    {
        belt->SyncTiles();
    }
}

} // namespace game

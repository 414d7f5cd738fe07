#include "effects/items/weapons/MysticDagger.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

namespace game
{

MysticDagger::MysticDagger() = default;

MysticDagger::~MysticDagger() = default;

int MysticDagger::DamageAmount() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return 0;
    }
    return static_cast<int>(dungeon->Board->AllAbilities().size());
}

std::string MysticDagger::PrimaryAttributeString() const
{
    return CurrentRun::Dungeon() == nullptr ? "X" : std::to_string(DamageAmount());
}

void MysticDagger::OnAddedToDungeon(game::Tile* tile)
{
    if (tile != nullptr && tile->AsAbility() != nullptr)
    {
        ActionViews::Get().PlaySound(Sounds::MYSTICDAGGER_BUFF);
        weapons::ShowFx(*this, EffectsAssets::AttackUp);
    }
}

void MysticDagger::OnTileSpawned(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

} // namespace game

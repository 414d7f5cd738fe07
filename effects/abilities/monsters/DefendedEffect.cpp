#include "effects/abilities/monsters/DefendedEffect.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <memory>

namespace game
{

DefendedEffect::DefendedEffect()
{
    // Board taps are refused with the reason; the marker on the view answers them.
    IsSelectable = [] { return false; };
    IsNotSelectableReason = StringResource::Errors::DEFENDED;
    OnGameResumeAction = [this] { OnTileAttached(); };
}

DefendedEffect::~DefendedEffect() = default;

void DefendedEffect::OnTileAttached()
{
    if (game::Tile* tile = GetTile())
    {
        ActionViews::Get().ShowFxOnTile(*tile, EffectsAssets::UPGRADE);
        MonsterTraitViews::Get().AddDefendedMarker(*tile);
    }
}

void DefendedEffect::OnMonsterDeath(Monster* /*monster*/)
{
    Sync();
}

void DefendedEffect::OnGravityFinished()
{
    Sync();
}

void DefendedEffect::OnTargeted(game::Tile* /*targetedTile*/, game::Tile* /*targetedBy*/)
{
    Sync();
}

void DefendedEffect::Sync()
{
    game::Tile* tile = GetTile();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    const auto row = dungeon->Board->TilesInRow(tile);
    const bool isGuarded =
        std::any_of(row.begin(), row.end(),
                    [](const auto& other)
                    { return other->AsMonster() != nullptr && other->AsMonster()->IsDefender(); });
    if (isGuarded)
    {
        return;
    }
    // Removing the mark may drop the last hold on it.
    const std::shared_ptr<Effect> keepAlive = shared_from_this();
    tile->RemoveEffect(this);
    MonsterTraitViews::Get().RemoveDefendedMarker(*tile);
}

} // namespace game

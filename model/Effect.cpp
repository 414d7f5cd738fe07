#include "model/Effect.h"

#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"

#include <utility>

namespace game
{

// The defaults are captureless lambdas, which std::function holds without allocating: every
// effect shares the same stateless callables.
Effect::Effect()
    : IsSelectable([] { return true; }), OnBuffAppliedToMonsterAction([](Monster*, Buff*) {}),
      DungeonVictoriousAction([](SubDungeon*) {}), FleeAction([] {}),
      OnChooseHeroAction([](Hero*) {}), OnShowTreasureAction([] {}), OnShowPerkSelection([] {}),
      OnHealedAction([](Unit*, int) {}), TileAcquiredAction([](game::Tile*) {}),
      AdjustHealthRecoveryFromDiscarding([](int health, game::Tile*) { return health; }),
      AdjustGoldCostFromDefeatingMonsters([](int gold) { return gold; }),
      CanBeltTileActivateWhileThisTileOnBoard([](game::Tile*) { return true; }),
      TilePurchasedInShopAction([](game::Tile*) {}), OnEnteredShop([] {}),
      OnVisitHeroSelection([] {}), OnContinueToNextDungeon([] {}), OnErrorUiShownAction([] {}),
      OnParryAction([] {}), OnBattleBeginAction([] {}),
      ModifyCostFunc([](int cost, game::Tile*) { return cost; })
{
}

Effect::~Effect() = default;

void Effect::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Id", Id);
    mapper.Field("CantActivateReason", CantActivateReason);
    mapper.Field("IsNotSelectableReason", IsNotSelectableReason);
}

Effect& Effect::SetTile(game::Tile* tile)
{
    _tile = tile;
    return *this;
}

Effect& Effect::SetId(std::string id)
{
    Id = std::move(id);
    return *this;
}

void Effect::OnActivate()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        dungeon->Belt->NotifyItemActiveStateChanged(_tile);
    }
}

std::string Effect::GetCantActivateReason(game::Tile* /*tileBeingSelected*/) const
{
    return GetCantActivateReason();
}

} // namespace game

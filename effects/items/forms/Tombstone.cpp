#include "effects/items/forms/Tombstone.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/EffectContext.h"
#include "effects/items/board/BoardActionSupport.h"
#include "model/Board.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/BoardActionViews.h"
#include "tasks/RemoveTileFromBoardTask.h"

#include <optional>
#include <string>

namespace game
{
namespace
{

constexpr double RISE_DELAY_SECONDS = 1.3;
constexpr float RISE_SECONDS = 0.15f;
constexpr float SINK_SECONDS = 0.15f;

engine::Routine Shrink(std::shared_ptr<Tile> tombstone)
{
    co_await BoardActionViews::Get().TweenTileViewScale(*tombstone, 0.0f, SINK_SECONDS, false);
}

} // namespace

Tombstone::Tombstone()
{
    HealthBonusOnAcquire = [this](game::Tile* tile)
    { return tile != nullptr && tile == GetTile() ? -HEALTH_COST : 0; };
    OnDungeonCompletedAction = [this](SubDungeon* /*subDungeon*/) { ClearFromBoard(); };
}

Tombstone::~Tombstone() = default;

void Tombstone::OnThisTileAddedViaReplace()
{
    CoroutineHandler::Instance().StartRoutine(StartAnimate(KeepAlive(GetTile())));
}

int Tombstone::AdjustGoldFromDiscarding(int /*gold*/) const
{
    return 0;
}

engine::Routine Tombstone::StartAnimate(std::shared_ptr<game::Tile> tombstone)
{
    if (tombstone == nullptr || tombstone->GetView() == nullptr)
    {
        co_return;
    }
    BoardActionViews& views = BoardActionViews::Get();
    views.SetDepthShadow(*tombstone, false);
    co_await engine::NextFrame{};
    views.SetTileViewScale(*tombstone, 0.0f);
    co_await engine::WaitSeconds(RISE_DELAY_SECONDS);
    ActionViews::Get().PlaySound(Sounds::TOMBSTONE_CREATE);
    ActionViews::Get().ShowFxOnTile(*tombstone, EffectsAssets::GroundBurst);
    co_await views.TweenTileViewScale(*tombstone, 1.0f, RISE_SECONDS, true);
    views.SetDepthShadow(*tombstone, true);
}

void Tombstone::ClearFromBoard()
{
    Tile* tile = GetTile();
    Board* board = boardactions::BoardOf(tile);
    const int cell = boardactions::CellOf(tile, board);
    if (cell < 0)
    {
        return;
    }
    const std::shared_ptr<Tile> tombstone = KeepAlive(tile);
    RemoveTileFromBoardTask::Execute(cell, board, true, false, nullptr, std::nullopt);
    ActionViews::Get().PlaySound(Sounds::CURSE_REMOVE);
    if (tombstone->GetView() != nullptr)
    {
        CoroutineHandler::Instance().StartRoutine(Shrink(tombstone));
        ActionViews::Get().ShowFxOnTile(*tombstone, EffectsAssets::GroundBurst);
    }
}

} // namespace game

#include "effects/items/board/PushUp.h"

#include "audio/Sounds.h"
#include "effects/base/EffectContext.h"
#include "effects/items/board/BoardActionSupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/BoardPresenter.h"
#include "rules/TileUtil.h"

#include <memory>
#include <vector>

namespace game
{

PushUp::PushUp() = default;

PushUp::~PushUp() = default;

bool PushUp::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return false;
    }
    if (const Monster* monster = target->AsMonster();
        monster != nullptr && monster->CurrentHp() <= 0)
    {
        return false;
    }
    Provider& provider = boardactions::ContextOf(GetTile());
    Board* board = boardactions::BoardOf(GetTile());
    const int cell = boardactions::CellOf(target, board);
    if (cell < 0)
    {
        return false;
    }
    const std::shared_ptr<Tile> pushed = KeepAlive(target);
    if (cell < Board::COLUMNS)
    {
        ActionViews::Get().PlaySound(Sounds::PUSH_TILE_OFF_BOARD);
        TileUtil::PutCardBackIntoDeckWithAnimation(pushed, -1);
        return true;
    }
    Effect::NotifyBeforePushTile(&provider, target);
    const auto above = static_cast<std::size_t>(cell - Board::COLUMNS);
    const std::shared_ptr<Tile> cameDown = board->Tiles[above];
    board->Tiles[above] = pushed;
    board->Tiles[static_cast<std::size_t>(cell)] = cameDown;
    if (cameDown != nullptr)
    {
        const std::vector<std::shared_ptr<Effect>> effects = cameDown->EffectsReadOnly();
        for (const auto& effect : effects)
        {
            if (effect->OnThisTileDidMove)
            {
                effect->OnThisTileDidMove();
            }
        }
    }
    Effect::NotifyAfterPushTile(&provider, target);
    board->SettleGravity();
    BoardPresenter::Get().SettleGravity();
    return true;
}

} // namespace game

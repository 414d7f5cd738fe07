#include "effects/abilities/dungeons/GhostKingProcessor.h"

#include "audio/Sounds.h"
#include "core/TimeTask.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/DungeonRuleViews.h"
#include "rules/ProcessorPipeline.h"
#include "rules/TileUtil.h"

#include <algorithm>

namespace game
{

GhostKingProcessor::GhostKingProcessor() = default;

GhostKingProcessor::~GhostKingProcessor() = default;

std::shared_ptr<game::Tile> GhostKingProcessor::BurnableTopCard()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->DungeonDeck.TotalCount() == 0)
    {
        return nullptr;
    }
    std::shared_ptr<game::Tile> top = dungeon->DungeonDeck.CardsReadOnly().front();
    if (top == nullptr || top->Id == GHOST_KING)
    {
        return nullptr;
    }
    return top;
}

void GhostKingProcessor::OnTileDiscarded(game::Tile* tile)
{
    if (TileUtil::IsTombstone(tile))
    {
        return;
    }
    const std::shared_ptr<game::Tile> checked = BurnableTopCard();
    if (checked == nullptr)
    {
        return;
    }
    ActionViews::Get().PlaySound(Sounds::COMBAT_SPELL_DARK);
    DungeonRuleViews::Get().ShowTopOfDeckBurnt();
    std::weak_ptr<game::Tile> weak = checked;
    auto burn = std::make_shared<TimeTask>([weak] { Burn(weak); }, BURN_DELAY_SECONDS);
    Timeline::Instance().QueueAction(std::move(burn));
    ActionViews::Get().SyncTopBar();
}

void GhostKingProcessor::Burn(const std::weak_ptr<game::Tile>& checked)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    std::shared_ptr<game::Tile> card = checked.lock();
    const auto& cards = dungeon->DungeonDeck.CardsReadOnly();
    if (card == nullptr || std::find(cards.begin(), cards.end(), card) == cards.end())
    {
        card = BurnableTopCard();
    }
    if (card == nullptr)
    {
        return;
    }
    dungeon->DungeonDeck.RemoveCard(card);
    ProcessorPipeline::Instance().OnTileRemovedFromBoard();
    ActionViews::Get().SyncTopBar();
}

} // namespace game

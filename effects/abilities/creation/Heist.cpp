#include "effects/abilities/creation/Heist.h"

#include "core/Deck.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

Heist::Heist() = default;

Heist::~Heist() = default;

bool Heist::IsNextTileValid() const
{
    const Deck<game::Tile>* deck = abilities::DeckOf(GetTile());
    if (deck == nullptr || deck->CardsReadOnly().empty())
    {
        return false;
    }
    const game::Tile* next = deck->CardsReadOnly().front().get();
    if (next == nullptr || next->AsMonster() != nullptr ||
        (next->AsItem() != nullptr && next->isTrap))
    {
        return false;
    }
    if (next->AsAbility() != nullptr)
    {
        return !next->IsCurse && next->IsReplaceable && !next->IsBlessing;
    }
    return true;
}

void Heist::Apply()
{
    game::Tile* own = GetTile();
    Deck<game::Tile>* deck = abilities::DeckOf(own);
    if (!IsNextTileValid() || deck == nullptr)
    {
        return;
    }
    Effect::NotifyTileUsed(own);
    const std::string id = deck->CardsReadOnly().front()->Id;
    const std::shared_ptr<game::Tile> loot =
        TileUtil::CreateTileWithView(id, own != nullptr ? own->Provider : nullptr);
    deck->RemoveAt(0);
    if (loot != nullptr)
    {
        TileUtil::AcquireTile(loot, true, true);
    }
}

bool Heist::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return IsNextTileValid();
}

std::string Heist::GetCantActivateReason() const
{
    return IsNextTileValid() ? std::string() : StringResource::Errors::HEIST_ERROR;
}

void Heist::OnAddedToDungeon(game::Tile* /*tile*/)
{
    abilities::Sync(GetTile());
}

std::string Heist::Description() const
{
    return StringResource::Abilities::HEIST_DESCRIPTION;
}

} // namespace game

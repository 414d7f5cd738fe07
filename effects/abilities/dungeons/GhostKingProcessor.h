#pragma once

#include "model/Effect.h"

#include <memory>

namespace game
{

// The Ghost King's crypt: every discard burns the top card of the dungeon deck, except a
// tombstone's discard, a discard with the deck empty, and never the Ghost King himself. The card
// leaves the deck a moment later, once the cross on the deck counter has shown.
class GhostKingProcessor final : public Effect
{
public:
    static constexpr const char* GHOST_KING = "GhostKing";
    static constexpr float BURN_DELAY_SECONDS = 0.3f;

    GhostKingProcessor();
    ~GhostKingProcessor() override;

    void OnTileDiscarded(game::Tile* tile) override;

    // The card a burn may take now: the deck's top card, unless the deck is empty or the top is
    // the Ghost King.
    static std::shared_ptr<game::Tile> BurnableTopCard();

private:
    // The checked card when it is still in the deck; a card taken meanwhile (an earlier burn, a
    // draw) gives way to a fresh check of the top.
    static void Burn(const std::weak_ptr<game::Tile>& checked);
};

} // namespace game

#pragma once

#include <string>

namespace game
{

class Tile;

// What the player may do with a board tile, asked by the screens before they act on a tap and
// by every player the tests put in their place: whether a tap on the tile selects it, which of
// the take and discard buttons the bar offers, and what a press of the take button does, decided
// before the tile's view is asked for its take. The take's checks run in a fixed order and the
// first that applies decides.
struct TakeRules
{
    enum class Step
    {
        // Four belt tiles that may not be given up: nothing can enter the belt.
        NoRoom,
        // Taking would bring the hero to 0 hit points or below.
        WouldKill,
        // An effect of the tile forbids the take while the gold would cover it.
        Refused,
        // The belt is full of tiles one of which may be given up: the replace screen first.
        Replace,
        // The gold does not cover the price.
        ShortOfGold,
        Take,
    };

    static Step Next(Tile& tile);

    // A tap on the tile on the board selects it: none of its effects refuses (a defended monster,
    // the Exile while another monster stands). The refusal's reason is GetNotSelectableReason.
    static bool IsTapAllowed(const Tile& tile);
    // The bar shows its take button for the tile; a press may still be refused (Next).
    static bool IsTakeOffered(const Tile& tile);
    // The bar shows its discard button for the tile: a curse, among others, offers none.
    static bool IsDiscardOffered(const Tile& tile);

    // No dungeon, or all four belt slots hold tiles that may not be replaced.
    static bool NoRoom();
    // The hero's hit points plus the health the take brings (a cost is negative) are 0 or less.
    static bool WouldKill(Tile& tile);
    // The price of the tile in the dungeon now, 0 for a tile without one.
    static int Cost(Tile& tile);
    static bool IsShortOfGold(Tile& tile);
    // The take button shows its prohibited sign: a press would not take the tile.
    static bool IsProhibited(Tile& tile);
    // The last reason the tile's effects give for refusing a take; empty when none gives one.
    static std::string RefusalReason(const Tile& tile);
    // The health a trash brings, after the belt's and the board curses' healing modifiers.
    static int TrashHealth(Tile& tile);
    // The name of the take button's picture: the last one an effect asks for, else the arrow.
    static std::string TakeIcon(const Tile& tile);
};

} // namespace game

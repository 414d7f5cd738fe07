#pragma once

#include "text/StringResource.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game
{

// The markup expander. Texts are written with "#" tokens for keywords ("#poison"), icons
// ("#coin") and card links ("#card(Tombstone)"); once at start-up, after the language files are
// loaded, every text of the catalogue is rewritten into the rich text of the text renderer:
// inline sprites, coloured and underlined words, and links whose ids the keyword tips resolve.
// Keyword words come from StringResource::Misc, so each language picks its own words.
class StringResource::Colorizer
{
public:
    // Gives the name of the tile a card link names, or none when no tile has that id. The
    // content catalogue installs it; until then every card link counts as unknown.
    using TileNameResolver = std::function<std::optional<std::string>(const std::string& tileId)>;
    static void SetTileNameResolver(TileNameResolver resolver);

    // Expands every text of the 25 text classes in place; with linkifyCards also the card
    // links. Runs once per process, on the main thread, during start-up.
    static void ColorizeStrings(bool linkifyCards);

    // The expansion of one text: the icon tokens, then the keyword tokens, each in its fixed
    // order, then (with linkifyCards) the card links. A card link whose id names no tile is
    // logged and keeps the bare id as its link text.
    static std::string Colorize(std::string_view text, bool linkifyCards);
};

} // namespace game

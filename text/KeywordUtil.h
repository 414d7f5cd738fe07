#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game
{

// What a link of an expanded text explains: a title and a description.
struct KeywordInfo
{
    std::string title;
    std::string description;

    friend bool operator==(const KeywordInfo&, const KeywordInfo&) = default;
};

// Turns the id of a link in an expanded text into its explanation: one of the keyword ids the
// markup expander writes, or "card:" with a tile id. Keeps nothing but the tile resolver.
class KeywordUtil
{
public:
    // Gives a tile's name and description for a tile id, or none when no tile has that id. The
    // content catalogue installs it; until then every card link counts as unknown.
    using TileInfoResolver = std::function<std::optional<KeywordInfo>(const std::string& tileId)>;
    static void SetTileInfoResolver(TileInfoResolver resolver);

    // A keyword id gives its title upper-cased and its explanation as it is; a card link gives
    // the tile's name (not upper-cased) and description; a card link whose tile id names no
    // tile (which is logged) gives the bare id and no description; anything else gives
    // ("Error", "Unable to find keyword: " and the id).
    static KeywordInfo GetKeywordInfo(std::string_view linkId);
};

} // namespace game

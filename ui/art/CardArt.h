#pragma once

#include "engine/Math.h"
#include "engine/assets/AssetCatalog.h"

#include <functional>
#include <string>
#include <string_view>

namespace game
{

// The pictures of the cards: each item and ability tile's art, each perk's badge, and the
// frames and grounds the tile views are built on. A picture is an emblem chosen from its name
// on a ground whose colour tells the kind, so every card reads at a glance and the same name
// always gives the same picture.
struct CardArt
{
    // 192 pixels square: the emblem in its natural colour on a rounded bronze plate.
    static engine::SpriteRecipe ItemPicture(std::string name);
    // 192 pixels square: a white emblem in a ring on clear, for the card to colour with the
    // ability's icon colour over the ability frame's light window.
    static engine::SpriteRecipe AbilityPicture(std::string name);
    // 160 pixels square: a hexagonal badge on a ribbon.
    static engine::SpriteRecipe PerkPicture(std::string name);
    // 300 x 400 pixels: a card frame of the kind's colour with a window for the art, a name
    // plate at the top and stat sockets at the bottom. The kind's word is asked for when the
    // frame is painted, so it comes in the language the game runs in.
    static engine::SpriteRecipe TileFrame(engine::Color kind, std::function<std::string()> label);
    // The same with the window in the given colour (light where the art is drawn dark).
    static engine::SpriteRecipe TileFrame(engine::Color kind, std::function<std::string()> label,
                                          engine::Color window);
    // The font family the frame paints a kind's word in: one with the glyphs of its script.
    static const char* KindLabelFamily(std::string_view word);
    // The window of the ability frame: light, so the abilities' dark icons read on it.
    static constexpr engine::Color ABILITY_WINDOW{0.80f, 0.86f, 0.95f, 1.0f};
    // Where the frame writes its kind's word, between the sockets: the centre of the box it
    // may take, measured from the frame's top left, and the box's size.
    static constexpr engine::Vec2 KIND_LABEL_AT{150.0f, 345.0f};
    static constexpr engine::Vec2 KIND_LABEL_BOX{72.0f, 22.0f};
    // 300 x 400 pixels: a plain card ground of one colour with a large emblem (the buff,
    // debuff and curse tiles, the back of an ability card).
    static engine::SpriteRecipe TileGround(engine::Color kind, std::string emblemName);
};

} // namespace game

#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string_view>

namespace engine
{
class Painter;
}

namespace game
{

// The pictures drawn on cards, perks and icons: each a simple silhouette that reads at a
// glance, drawn in one fill colour with a dark outline.
enum class Emblem : std::uint8_t
{
    Sword,
    Dagger,
    Axe,
    Hammer,
    Mace,
    Bow,
    Crossbow,
    Staff,
    Shield,
    Helm,
    Armor,
    Robe,
    Hat,
    Boot,
    Fist,
    Potion,
    Book,
    Ring,
    Mask,
    Chest,
    Trap,
    Coin,
    Skull,
    Flame,
    Snowflake,
    Bolt,
    Drop,
    Sun,
    Moon,
    Heart,
    Claw,
    Arrow,
    Eye,
    Leaf,
    Key,
    Note,
    Crown,
    Star,
    Wind,
    Hourglass,
    Scythe,
    Paw,
    Spiral,
    Bone,
};

struct Emblems
{
    // Draws the emblem centred on the point, fitting a square of the given side.
    static void Draw(engine::Painter& painter, Emblem emblem, engine::Vec2 centre, float side,
                     engine::Color fill, engine::Color outline);
    // The emblem whose keyword the asset name holds first ("ice_pick" is a snowflake before it is
    // a pick), else a star.
    static Emblem ForName(std::string_view name);
    // The colour an emblem is usually drawn in: flames burn, frost is pale blue, metal is steel.
    static engine::Color NaturalColor(Emblem emblem);
};

} // namespace game

#pragma once

#include "engine/Math.h"

namespace game
{

class Velkin;
class ViewLocator;

// The narrator in the game scene: the room behind him, his figure with its sleeves, prop holder
// and lid label, and the narrator stage the rules and screens reach him through.
struct NarratorView
{
    // He stands to the left behind the board; his coat's inside is where the camera looks at
    // hero selection.
    static constexpr engine::Vec3 POSITION{-1143.0f, -249.0f, 0.0f};
    static constexpr float FIGURE_SCALE = 3.5f;
    // Drawn behind the board's own orders (0 and up), the room behind him.
    static constexpr int FIGURE_ORDER = -10;
    static constexpr int ROOM_ORDER = -20;
    // Where the camera goes to see the coat, and how close.
    static constexpr engine::Vec3 COAT_VIEW_LANDSCAPE{-1143.0f, -424.0f, 0.0f};
    static constexpr engine::Vec3 COAT_VIEW_PORTRAIT{-1000.0f, -450.0f, 0.0f};
    static constexpr float COAT_ZOOM = 800.0f;
    // The dungeon's name on the box's lid, in the figure's units: inside the lid (270 by 30),
    // never smaller than the floor.
    static constexpr float LID_TEXT_WIDTH = 250.0f;
    static constexpr float LID_TEXT_HEIGHT = 26.0f;
    static constexpr float LID_TEXT_FLOOR = 8.0f;

    // Makes the room and the narrator in the scene being loaded, and installs the drawn stage.
    static Velkin& Build(ViewLocator& directory);
    // Every new run and every dungeon start get his voice lines.
    static void Install();
};

} // namespace game

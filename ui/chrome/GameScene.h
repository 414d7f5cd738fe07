#pragma once

#include "engine/Math.h"

namespace engine
{
class SceneManager;
}

namespace game
{

class ViewLocator;

// The objects of the game scene that every view reaches through the directory: the camera, the
// dungeon's world space with the box and its nine cells, the layers above the board, the
// in-dungeon interface layer and the screen-space canvas. Built once per load of the game
// scene; the scene owns them and they go with it.
struct GameScene
{
    // World units between the centres of neighbouring cells of the box.
    static constexpr float CELL_PITCH_X = 420.0f;
    static constexpr float CELL_PITCH_Y = 540.0f;
    // A tile on the board is drawn a little larger than its template, so that its numbers read
    // at 1280 x 720.
    static constexpr float CELL_SCALE = 1.25f;
    // The centre of the box: a little above the middle of the screen, leaving room for the
    // belt below it.
    static constexpr engine::Vec3 BOX_CENTRE{0.0f, 260.0f, 0.0f};
    // Where the camera sits, looking into the screen.
    static constexpr float CAMERA_Z = -1000.0f;

    // Sorting orders of the world-space layers, above the tiles, markers, texts and effects
    // that the templates give orders of their own (0 to 30).
    static constexpr int ABOVE_DUNGEON_ORDER = 40;
    // What is drawn under the sprite foreground on a layer of its own (the journey map): over
    // the dungeon, under the main interface.
    static constexpr int SPRITE_FOREGROUND_ORDER = 45;
    static constexpr int MAIN_UI_ORDER = 50;
    static constexpr int FOREGROUND_ORDER = 60;
    static constexpr int ABOVE_FOREGROUND_ORDER = 70;

    // Builds the objects in the scene being loaded and the directory that names them.
    static ViewLocator& Build(engine::SceneManager& scenes);
    // The cover over everything built so far (the directory's MainScreenFlashFix), shown until
    // the intro or the main menu first shows; objects the canvas gets later stand above it.
    static void BuildFlashCover(engine::SceneManager& scenes, ViewLocator& directory);
    // The world position of a cell of the box (board order, the top row first).
    static engine::Vec3 CellPosition(int index);
};

} // namespace game

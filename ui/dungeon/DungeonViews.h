#pragma once

#include <functional>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class BoardView;
class DungeonBeltView;
class Tile;
class ViewLocator;

// The board and belt views of the game scene and the layer above the dungeon that lifted
// views go to. Building them installs the drawn board, belt and selection presenters, the
// targeting's support and the highlight manager's scene; tearing them down puts the headless
// ones back.
class DungeonViews
{
public:
    // The belt's centre, below the box, in world units.
    static constexpr float BELT_Y = -1010.0f;
    // Tile views keep their cell's scale on the board, and in the belt they are drawn at the
    // belt's scale.
    static constexpr float BOARD_TILE_SCALE = 1.0f;
    static constexpr float BELT_TILE_SCALE = 0.9f;
    // A monster picked for a fight rises this far above the board's centre cell and comes this
    // near in depth, where its depth shadow grows it and lays its shadow beside it.
    static constexpr float MONSTER_RAISE = 400.0f;
    static constexpr float MONSTER_RAISE_DEPTH = -40.0f;
    static constexpr double MONSTER_RAISE_SECONDS = 0.3;
    // A deselected tile flies back to its cell and settles to depth 0 in these times.
    static constexpr double FLY_BACK_SECONDS = 0.3;
    // A tile dealt onto the board falls from this high above its cell, speeding up as it comes.
    static constexpr float DROP_HEIGHT = 2000.0f;
    static constexpr double DROP_SECONDS = 0.3;
    // A selected belt tile stands this much higher in its slot.
    static constexpr float SELECTED_RAISE = 100.0f;
    static constexpr double SELECTED_RAISE_SECONDS = 0.2;

    // Makes the board view on the directory's box and the belt view below it, registers them
    // with the directory and installs the presenters.
    static void Build(ViewLocator& directory);
    // The presenters go back to the headless ones; the views stay with their scene.
    static void Uninstall();

    // Makes the tile's view and binds it: the pooled tile views unless a factory is set.
    using TileViewFactory = std::function<void(Tile&)>;
    static void SetTileViewFactory(TileViewFactory factory);
    static void CreateTileView(Tile& tile);

    static BoardView* Board();
    static DungeonBeltView* HeroBeltView();
    static engine::SceneObject* AboveDungeon();
};

} // namespace game

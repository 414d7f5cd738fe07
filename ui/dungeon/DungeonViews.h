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

// The board and belt views of the game scene and the layer above the dungeon that lifted
// views go to. Building them installs the drawn board, belt and selection presenters, the
// targeting's support and the highlight manager's scene; tearing them down puts the headless
// ones back.
class DungeonViews
{
public:
    // Where the board sits (a little above the middle of the screen) and the belt below it.
    static constexpr float BOARD_Y = 130.0f;
    static constexpr float BELT_Y = -410.0f;
    // Tile views are drawn at these scales on the board, lifted and in the belt.
    static constexpr float BOARD_TILE_SCALE = 0.5f;
    static constexpr float LIFTED_TILE_SCALE = 0.62f;
    static constexpr float BELT_TILE_SCALE = 0.45f;

    // Makes the views under the parent and installs the presenters.
    static void Build(engine::SceneObject& parent);
    // The presenters go back to the headless ones; the views stay with their scene.
    static void Uninstall();

    // Makes the tile's view and binds it (the tile views install theirs); without one tiles
    // have no view.
    using TileViewFactory = std::function<void(Tile&)>;
    static void SetTileViewFactory(TileViewFactory factory);
    static void CreateTileView(Tile& tile);

    static BoardView* Board();
    static DungeonBeltView* HeroBeltView();
    static engine::SceneObject* AboveDungeon();
};

} // namespace game

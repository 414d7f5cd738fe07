#pragma once

#include "core/Singleton.h"
#include "engine/Handle.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class BoardView;

// Lifts chosen tile views out of the board above a dark shade (the monster the player tapped,
// the valid targets of a tile waiting for its target) and puts each back when the highlight
// ends: into the slot of the cell its tile is in by then, even when gravity moved the tile
// while it was lifted.
class DungeonHighlightManager : public Singleton<DungeonHighlightManager>
{
public:
    // What the lifting needs of the scene: the layer above the dungeon that lifted views and
    // the shade go to, the board view whose slots views come back to, and the maker of the shade
    // behind the lifted views. The game scene installs them; without a layer nothing is lifted.
    struct Scene
    {
        std::function<engine::SceneObject*()> aboveDungeon;
        std::function<BoardView*()> boardView;
        // A shade placed behind the object; the manager puts it first under the layer.
        std::function<engine::SceneObject*(engine::SceneObject& behind)> makeShade;
        // The shade goes away (it may fade out first).
        std::function<void(engine::SceneObject& shade)> dismissShade;
    };
    static void SetScene(Scene scene);

    void HighlightObject(engine::SceneObject& object);
    bool IsObjectHighlighted(const engine::SceneObject& object) const;
    void UnhighlightObject(engine::SceneObject& object);
    // Every lifted view back, in the order they were lifted.
    void UnhighlightAllTiles();
    void ShowShade(engine::SceneObject& showBehind);
    // The shade goes; the lifted views stay where they are.
    void HideShade();
    engine::SceneObject* Shade() const { return _shade.Get(); }
    std::size_t HighlightedCount() const { return _highlightedObjects.size(); }

    // The next use makes a fresh manager; nothing lifted is put back.
    static void Release() { ClearInstance(); }

private:
    void DismissShade();

    std::vector<std::pair<engine::Handle<engine::SceneObject>, engine::Handle<engine::SceneObject>>>
        _highlightedObjects;
    engine::Handle<engine::SceneObject> _shade;
};

} // namespace game

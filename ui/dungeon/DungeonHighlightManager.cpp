/*
 * Keeps a list of lifted views, each paired with the parent it had when first lifted, and a handle
 * to one shade. Highlighting records the view, renews the shade and moves the view to the upper
 * layer; unhighlighting picks a parent, moves the view there and drops the shade with the last
 * entry. The layer, the board and the shade's making come through installed functions, so SetScene
 * has to run before a highlight can show.
 */
#include "ui/dungeon/DungeonHighlightManager.h"

#include "core/View.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/TileToolTip.h"
#include "ui/dungeon/BoardView.h"

#include <algorithm>

namespace game
{
namespace
{

// Held apart from the singleton, so Release forgets the highlights but keeps the installed
// functions; these are replaced only through SetScene.
DungeonHighlightManager::Scene& InstalledScene()
{
    static DungeonHighlightManager::Scene scene;
    return scene;
}

engine::SceneObject* AboveDungeon()
{
    const auto& scene = InstalledScene();
    // Calling an empty std::function throws, so one that was not installed reads as no layer.
    return scene.aboveDungeon ? scene.aboveDungeon() : nullptr;
}

BoardView* TheBoardView()
{
    const auto& scene = InstalledScene();
    return scene.boardView ? scene.boardView() : nullptr;
}

// The cell the object's tile is in now, -1 when its tile has left the board.
int CurrentCellOf(const engine::SceneObject& object)
{
    const View* view = object.GetComponent<View>();
    const auto* tile = view != nullptr ? dynamic_cast<const Tile*>(view->Data()) : nullptr;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return -1;
    }
    return dungeon->Board->IndexOfTile(tile);
}

} // namespace

void DungeonHighlightManager::SetScene(Scene scene)
{
    InstalledScene() = std::move(scene);
}

void DungeonHighlightManager::HighlightObject(engine::SceneObject& object)
{
    // A view already lifted is not recorded again: its parent is now the upper layer, and that
    // would become the place it returns to.
    if (!IsObjectHighlighted(object))
    {
        _highlightedObjects.emplace_back(object, object.Parent());
    }
    // The shade goes first among the layer's children and the view last, which keeps the view in
    // front of it.
    ShowShade(object);
    if (engine::SceneObject* above = AboveDungeon())
    {
        object.SetParent(above, true);
        object.SetAsLastSibling();
    }
}

bool DungeonHighlightManager::IsObjectHighlighted(const engine::SceneObject& object) const
{
    return std::any_of(_highlightedObjects.begin(), _highlightedObjects.end(),
                       [&object](const auto& pair) { return pair.first.Get() == &object; });
}

void DungeonHighlightManager::UnhighlightObject(engine::SceneObject& object)
{
    const auto found =
        std::find_if(_highlightedObjects.rbegin(), _highlightedObjects.rend(),
                     [&object](const auto& pair) { return pair.first.Get() == &object; });
    if (found == _highlightedObjects.rend())
    {
        return;
    }
    engine::SceneObject* parent = found->second.Get();
    const BoardView* board = TheBoardView();
    const int cell = CurrentCellOf(object);
    // Only a view that came from a floor slot is redirected: lifted from cell 2 with its tile now
    // in cell 5, it goes to slot 5. Other views, and tiles that have left the board, keep the
    // recorded parent.
    if (board != nullptr && board->IndexOfFloorTile(parent) >= 0 && cell >= 0)
    {
        // Gravity may have moved the tile while its view was up.
        parent = board->FloorTile(cell);
    }
    // An object being destroyed is not moved, but its entry still goes, so the shade can follow.
    if (!object.IsBeingDestroyed())
    {
        object.SetParent(parent, true);
    }
    // Turns the reverse iterator into a forward one to the same element; found.base() alone would
    // point one past it.
    _highlightedObjects.erase(std::next(found).base());
    if (_highlightedObjects.empty())
    {
        DismissShade();
    }
}

void DungeonHighlightManager::UnhighlightAllTiles()
{
    // UnhighlightObject erases from the member list, which would invalidate a loop over it. The
    // copy also tells later whether anything was lifted.
    const auto lifted = _highlightedObjects;
    for (const auto& [object, parent] : lifted)
    {
        if (engine::SceneObject* alive = object.Get())
        {
            UnhighlightObject(*alive);
        }
    }
    // The notes of whatever the pointer rested on belong to the moment that is now over.
    if (TileToolTip* tooltip = TileToolTip::Instance())
    {
        tooltip->Dismiss(false);
    }
    _highlightedObjects.clear();
    // A view destroyed while it was up leaves nothing to put back, but its shade goes too.
    if (!lifted.empty())
    {
        // Does nothing if the loop already dismissed the shade. With nothing lifted, a shade shown
        // on its own stays.
        DismissShade();
    }
}

void DungeonHighlightManager::ShowShade(engine::SceneObject& showBehind)
{
    // The old shade goes even when no new one can be made.
    DismissShade();
    const auto& scene = InstalledScene();
    if (!scene.makeShade)
    {
        return;
    }
    engine::SceneObject* shade = scene.makeShade(showBehind);
    if (shade == nullptr)
    {
        return;
    }
    if (engine::SceneObject* above = AboveDungeon())
    {
        shade->SetParent(above, true);
        shade->SetAsFirstSibling();
    }
    _shade = shade;
}

void DungeonHighlightManager::HideShade()
{
    DismissShade();
}

void DungeonHighlightManager::DismissShade()
{
    engine::SceneObject* shade = _shade.Get();
    // Cleared before the callback runs, so a dismissal that leads back here finds no shade and
    // ends.
    _shade = nullptr;
    if (shade == nullptr)
    {
        return;
    }
    if (const auto& dismiss = InstalledScene().dismissShade)
    {
        dismiss(*shade);
    }
    else
    {
        shade->SetActive(false);
    }
}

} // namespace game

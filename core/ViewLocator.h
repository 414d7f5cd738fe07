#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace engine
{
class Camera;
class Canvas;
class Image;
class SceneObject;
} // namespace engine

namespace game
{

class AcquireTileBar;
class BattleScene;
class BeltView;
class BoardView;
class InfoBoxView;
class NavigableMap;
class NextDungeonPreviewView;
class StackableUi;
class UpgradeBottomBarView;
class Velkin;

// A handle to a view of a folder above this one, known here by name only: setting and reading
// it takes the view's whole type, which only the view's own folder and its readers have. A view
// destroyed with its scene reads as none.
template <class T> class ViewHandle
{
public:
    T* Get() const { return dynamic_cast<T*>(_component.Get()); }
    void Set(T* view) { _component = dynamic_cast<engine::Component*>(view); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Handle<engine::Component> _component;
};

// The game scene's directory of views: the component on the scene's directory object, under
// which reused instances are put and on which scene-bound routines run (they stop when the
// game scene is unloaded). It installs itself when created and clears the instance when it
// goes; no game scene, no directory. Each frame it routes the released keys to the UI stack.
//
// The game scene's start-up builds the objects it names (camera, layers, canvas, the box and
// its cells) and fills the fields below; the directory owns none of them. Every field is a
// handle, so an object destroyed with its scene reads as none rather than dangling.
class ViewLocator : public engine::Component
{
public:
    static constexpr std::size_t BOX_CELL_COUNT = 9;

    static ViewLocator* Instance() { return _instance; }
    // The directory installs itself; tests may install a stand-in.
    static void SetInstance(ViewLocator* instance) { _instance = instance; }

    // The keys of one frame: the cancel key first (it closes the top screen of "main", or opens
    // the settings when nothing is open), else the first released of the game's keys, then a
    // released Escape once more, which the stack's debouncing drops when the cancel handling
    // already forwarded it.
    static void DispatchKeys();

    // The settings screen lives far above this folder; it installs how it is opened (showing
    // pushes it on "main") and how it is told apart on the stack, since Escape closes it without
    // forwarding anything. Until it is installed Escape on an empty stack opens nothing.
    struct SettingsSeam
    {
        std::function<void()> open;
        std::function<bool(const StackableUi&)> isSettings;
    };
    static void InstallSettings(SettingsSeam seam);

    // The scene's objects, wired by the game scene's start-up.
    engine::Handle<engine::Camera> MainCamera;
    // The world-space root of the dungeon: the box and whatever lies on the board.
    engine::Handle<engine::SceneObject> DungeonWorldSpace;
    // Drawn above the board and its shade: lifted tiles, the belt while a tile is selected,
    // action buttons and small tooltips.
    engine::Handle<engine::SceneObject> AboveDungeon;
    // The parent of in-dungeon screens and of flying sprites.
    engine::Handle<engine::SceneObject> MainUi;
    // The screen-space canvas of dialogs, bars, toasts, shades and tooltips.
    engine::Handle<engine::Canvas> UiSpaceCanvas;
    engine::Handle<engine::SceneObject> SpriteForeground;
    engine::Handle<engine::SceneObject> Foreground;
    engine::Handle<engine::SceneObject> AboveForeground;
    engine::Handle<engine::Image> AboveDungeonShade;
    // The board's box and the nine places its cells' tiles sit on, in board order (x + 3y,
    // the top row first).
    engine::Handle<engine::SceneObject> Box;
    std::array<engine::Handle<engine::SceneObject>, BOX_CELL_COUNT> BoxCells;

    // The scene's one info box over the board; selecting or deselecting a board tile hides it.
    ViewHandle<InfoBoxView> InfoView;
    // The narrator's view, and the backdrop and portrait pictures behind him with their
    // blurred copies, which his blur fades between.
    ViewHandle<game::Velkin> Velkin;
    engine::Handle<engine::Image> UnlockablePhoto;
    engine::Handle<engine::Image> UnlockablePhotoBlurred;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> BlurredBackground;

    // A cover over the scene from its start until the intro or the main menu first shows, so
    // that the bare scene never flashes up before them.
    engine::Handle<engine::SceneObject> MainScreenFlashFix;
    // Switches the cover off; the intro and the main menu's buttons call it as they show.
    static void HideMainScreenFlashFix();

    // The journey map while it is shown.
    ViewHandle<NavigableMap> MapView;

    // What the running game puts here, each set by its owner; a reader tests each for none.
    // The cancel button beside the selected board tile, set when the tile is selected.
    engine::Handle<engine::SceneObject> CurrentItemScreenCancelButton;
    // The next dungeon's preview, set when it is shown after a dungeon.
    ViewHandle<NextDungeonPreviewView> NextDungeonPreview;
    // The battle overlay from a battle's start to its end; none outside a battle.
    game::BattleScene* BattleScene = nullptr;
    // The take-and-trash bar of the board tile selected last.
    ViewHandle<game::AcquireTileBar> AcquireTileBar;
    // The between-dungeon bar while it is shown.
    ViewHandle<game::UpgradeBottomBarView> UpgradeBottomBarView;

    // The canvas's object, for re-parenting onto it; none without a canvas.
    engine::SceneObject* UiSpaceCanvasObject() const;
    // The cell's place in the box, or none for an index outside the board or a box not built.
    engine::SceneObject* BoxCell(int index) const;

    // The belt's view while the dungeon views have one registered, else none.
    BeltView* GetBeltView() const { return _beltView; }
    void SetBeltView(BeltView* beltView) { _beltView = beltView; }
    // The board's view, likewise.
    BoardView* GetBoardView() const { return _boardView; }
    void SetBoardView(BoardView* boardView) { _boardView = boardView; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override { DispatchKeys(); }

private:
    static SettingsSeam& Settings();
    // An exception entry of the log, written again as an error with its stack and raised as an
    // exception of its own, which the log lets go no further.
    static void OnLoggedException(const std::string& message, const std::string& stack);

    static inline ViewLocator* _instance = nullptr;

    BeltView* _beltView = nullptr;
    BoardView* _boardView = nullptr;
    engine::EventToken _logHook;
};

} // namespace game

#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class ShadeView;
class Tile;
class TileView;
class UiSpaceBottomBar;

// The close-up of one tile the player is about to take, buy or act on: the tile's own view flies
// to the middle of the screen and starts to glow, its description stands beside it and the
// caller's bar (or a plain OK/cancel bar) waits below. A standalone close-up is a screen of its
// own on "main" with a shade behind it; one embedded in another panel is neither. The close-up
// never moves its tile's view back: the view belongs to the caller.
class SelectItemScreen : public engine::Component, public StackableUi
{
public:
    // Where the tile's view sits and how large it is drawn there.
    static constexpr float TILE_SCALE = 2.3f;
    static constexpr double FLY_SECONDS = 0.3;
    static constexpr double GLOW_SECONDS = 0.5;
    static constexpr float BANNER_HEIGHT = 8.5f;

    // A close-up from the pool for the tile, holding no view of its last use; none (with the
    // error logged) when the template cannot give one.
    static SelectItemScreen* Create(std::shared_ptr<Tile> data, UiSpaceBottomBar* bottomBar,
                                    bool isStandalone);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    SelectItemScreen& NoBar();
    SelectItemScreen& IncludeFlavor();
    SelectItemScreen& WithSpecialText(std::string_view text);
    SelectItemScreen& Show();
    void Sync();
    ShadeView* GetShade() const;
    // Harmless twice: the second finds no dismiss action and closes nothing new.
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    // Whether a cancel (its button or Escape) may close it now.
    bool IsDismissable() override { return !MayDismiss || MayDismiss(); }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    Tile* Data() const { return _data.get(); }
    TileView* GetTileView() const;
    engine::SceneObject* TileAnchor() const;
    engine::Image* Glow() const;
    engine::TextGraphic* TileDescription() const;
    engine::TextGraphic* TileFlavor() const;
    engine::TextGraphic* SpecialMessage() const;
    UiSpaceBottomBar* BottomBar() const;
    bool IsStandalone() const { return _isStandalone; }
    // While shown and not yet dismissed.
    bool IsOpen() const { return _isOpen; }

    // Run once when the close-up closes.
    std::function<void()> DismissAction;
    // Asked before a cancel closes it; empty lets every cancel through.
    std::function<bool()> MayDismiss;

private:
    void StartGlow();

    std::shared_ptr<Tile> _data;
    engine::Handle<engine::SceneObject> _tileAnchor;
    engine::Handle<engine::TextGraphic> _description;
    engine::Handle<engine::TextGraphic> _flavor;
    engine::Handle<engine::TextGraphic> _special;
    engine::Handle<engine::Image> _glow;
    engine::Handle<TileView> _tileView;
    engine::Handle<ShadeView> _shadeView;
    engine::Handle<UiSpaceBottomBar> _bottomBar;
    bool _noBar = false;
    bool _isStandalone = false;
    bool _isOpen = false;
};

} // namespace game

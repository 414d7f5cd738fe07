#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class ShadeView;
class Tile;
class UiSpaceBottomBar;

// The narrator's notes on one tile: a full-screen sheet with the tile drawn large, its name, its
// full description with keyword explanations, a flavour line and, for a boss, a warning badge.
// It is a screen on the "main" stack, so the cancel key closes it.
class VelkinsNotes final : public engine::Component, public StackableUi
{
public:
    static constexpr float SLIDE_DISTANCE = 3000.0f;
    static constexpr double SLIDE_SECONDS = 0.3;
    static constexpr double KEYWORD_DELAY_SECONDS = 0.1;
    static constexpr float TILE_SCALE = 1.4f;

    // A popup for the tile from the dungeon pack's "velkins-notes", reused when one is free and
    // carrying nothing over from its last use; none for no tile or when the pack cannot give
    // one.
    static VelkinsNotes* Create(std::shared_ptr<Tile> tile, const std::string& overrideTitle = {});
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Opens the popup: the caller's bar when one is given (its buttons stay the caller's), else
    // a close bar of its own.
    VelkinsNotes& Show(UiSpaceBottomBar* bottomBarOverride = nullptr);
    void Sync();
    // Closes the popup: Dismissed is raised once, then the dismiss action runs.
    void Dismiss();
    void Recycle();

    void OnDismiss() override
    {
        _isBeingPopped = true;
        Dismiss();
        _isBeingPopped = false;
    }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    bool IsOpen() const { return _isOpen; }
    // The view of the copy drawn on the sheet, while open.
    engine::SceneObject* ShownTileView() const { return _tileView.Get(); }

    engine::Handle<engine::SceneObject> Container;
    engine::Handle<engine::SceneObject> TileAnchor;
    engine::Handle<engine::TextGraphic> Title;
    engine::Handle<engine::TextGraphic> Name;
    engine::Handle<engine::RichTextLabel> Description;
    engine::Handle<engine::RichTextLabel> Flavor;
    engine::Handle<engine::SceneObject> BossWarningWidget;
    std::shared_ptr<Tile> InspectedTile;
    engine::Handle<UiSpaceBottomBar> OkBar;
    std::function<void()> dismissAction;
    engine::Event<> Dismissed;

protected:
    void OnDestroy() override;

private:
    void ShowCopy();
    void ReleaseCopy();

    engine::Handle<ShadeView> _shade;
    engine::Handle<engine::SceneObject> _tileView;
    std::shared_ptr<Tile> _copy;
    engine::EventToken _hpToken{};
    bool _shouldRestoreTopBar = false;
    bool _isOpen = false;
    bool _isBeingPopped = false;
};

} // namespace game

#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class SelectItemScreen;
class Tile;

// The screen that asks which belt tile to give up for a tile taken while the belt is full: the
// taken tile shows large on a close-up without a bar, the belt is lifted above the shade, and a
// tap on a belt tile (or its number key) throws that tile away and closes the screen. A taken tile
// that may be put back can also be cancelled (the cancel button, the cancel key or a tap on the
// shade), which changes nothing. Only one is open at a time.
class ReplaceTileScreen : public engine::Component, public StackableUi
{
public:
    // The open screen, or none.
    static ReplaceTileScreen* Current();
    // A screen from the pool for the taken tile, not yet shown; none (with the error logged)
    // when the template cannot give one.
    static ReplaceTileScreen* Create(std::shared_ptr<Tile> acquiredTile);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ReplaceTileScreen& Show();
    // Harmless when closed already.
    void Dismiss();
    // Handlers of this opening only: they are called once, when the screen has closed.
    void AddDismissed(std::function<void()> handler);

    // Every belt tile's view trades its tap for one that picks it as the replaced tile, and
    // back. Neither ever leaves a view with two tap behaviours.
    void AddReplaceTileBehavior();
    void RemoveReplaceTileBehavior();

    void OnDismiss() override {}
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    Tile* AcquiredTile() const { return _acquiredTile.get(); }
    SelectItemScreen* CloseUp() const;
    engine::SceneObject* CancelButton() const;
    bool IsOpen() const { return _isOpen; }

protected:
    void OnUpdate() override;

private:
    void PutDown();
    // The belt's own number keys select its tiles; while this screen has the focus they pick
    // the tile to give up instead.
    static void SetBeltKeys(bool isOn);
    void PickByKey();

    std::shared_ptr<Tile> _acquiredTile;
    engine::Handle<engine::TextGraphic> _instructions;
    engine::Handle<engine::SceneObject> _tileSlot;
    engine::Handle<SelectItemScreen> _selectItemScreen;
    engine::Handle<engine::SceneObject> _beltParent;
    engine::Handle<engine::SceneObject> _cancelButton;
    std::vector<std::function<void()>> _dismissed;
    bool _isOpen = false;
    bool _hasFocus = false;
    // The top bar was up when the screen opened.
    bool _shouldRestoreTopBar = false;
};

// On a belt tile's view while the replace screen has the focus: the first tap picks the tile to
// throw away. A tile that may not be replaced says so once and answers no further taps while the
// behaviour stays. Removed, it gives the view its belt tap back.
class SelectThisItemToReplaceBehavior final : public engine::Component,
                                              public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData& event) override;
    void Tap();

    engine::Handle<ReplaceTileScreen> Screen;

protected:
    void OnDestroy() override;

private:
    bool _processed = false;
};

} // namespace game

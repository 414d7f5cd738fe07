#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "ui/chrome/UiSpaceBottomBar.h"
#include "ui/views/TileView.h"

#include <memory>
#include <optional>
#include <string>

namespace engine
{
class Button;
class Image;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class SelectItemScreen;
class Tile;

// The bar beneath a board tile's close-up with the two answers of the game's main action: take
// the tile into the belt, or trash it for gold and health. Each button shows what it would
// bring. A take is checked first (TakeRules) and refused with a toast, or sent through the
// replace screen when the belt is full; only a take that passes reaches the tile's view.
class AcquireTileBar final : public UiSpaceBottomBar, public Reusable
{
public:
    static constexpr const char* DEBOUNCE_KEY = "AcquireTileBar";
    static constexpr float END_Y = 378.0f;
    static constexpr double TOAST_SECONDS = 2.0;

    // The bar of the current selection, while one is up.
    static AcquireTileBar* Current();

    // A bar for the tile, filled in and not yet shown; none (with the error logged) when the
    // template cannot give one.
    static AcquireTileBar* Create(std::shared_ptr<Tile> selectedTile);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    AcquireTileBar& Show() override;
    void Dismiss() override;
    void Recycle() override {}

    void ShowTakeButton(bool shouldShow);
    void ShowTrashButton(bool shouldShow);
    // The take through the debouncer under the key (the bar's own when none).
    void TryTake(const std::optional<std::string>& debounceId);
    void TryDiscard();

    Tile* SelectedTile() const { return _selectedTile.get(); }
    SelectItemScreen* Screen() const;
    // The close-up the bar serves, which claims its buttons' taps.
    void SetScreen(SelectItemScreen* screen);
    // Whether a click on the take or trash button acts now: the bar is up and not sliding out,
    // and its close-up is the screen in front.
    bool IsAnswering() const;

    engine::Button* TakeButton() const;
    engine::Button* TrashButton() const;
    engine::SceneObject* ProhibitedIcon() const;
    engine::Image* AcquireIcon() const;
    engine::SceneObject* AcquireGoldIcon() const;
    engine::SceneObject* AcquireHealthIcon() const;
    engine::TextGraphic* AcquireGoldRewardText() const;
    engine::TextGraphic* AcquireHealthRewardText() const;
    engine::TextGraphic* TrashGoldRewardText() const;
    engine::TextGraphic* TrashHealthRewardText() const;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Fill();
    void SyncProhibited();
    void Take();
    void Discard();
    // The view back where it came from, shown, unless it has gone on already: the close-up
    // leaves the view to its caller.
    void ReturnView();
    void StopListening();

    std::shared_ptr<Tile> _selectedTile;
    engine::Handle<engine::SceneObject> _originalParent;
    engine::Handle<SelectItemScreen> _screen;
    engine::Handle<engine::Button> _takeButton;
    engine::Handle<engine::Button> _trashButton;
    engine::Handle<engine::SceneObject> _trashIcons;
    engine::Handle<engine::TextGraphic> _trashGold;
    engine::Handle<engine::TextGraphic> _trashHealth;
    engine::Handle<engine::Image> _acquireIcon;
    engine::Handle<engine::SceneObject> _acquireIcons;
    engine::Handle<engine::SceneObject> _acquireGoldIcon;
    engine::Handle<engine::TextGraphic> _acquireGold;
    engine::Handle<engine::SceneObject> _acquireHealthIcon;
    engine::Handle<engine::TextGraphic> _acquireHealth;
    engine::Handle<engine::SceneObject> _prohibited;
    std::optional<engine::EventToken> _goldToken;
};

} // namespace game

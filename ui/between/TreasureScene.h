#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Image;
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;
class Tile;

// The treasure box between dungeons: the chest with its cards side by side, the selected card's
// name and description below and a cancel and an OK bar. The first card is selected as the box
// shows its cards, so OK at once takes it; a click or an arrow key moves the selection, OK or a
// confirm key takes the selected card, cancel or Escape puts the box back. The screen reports
// once, with the slot taken or -1.
class TreasureScene final : public engine::Component, public StackableUi
{
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr float SLOT_SPACING = 360.0f;
    static constexpr const char* DEBOUNCE_KEY = "TreasureScene";

    // None (with the error logged) when the template cannot give one.
    static TreasureScene* Create(std::vector<std::shared_ptr<Tile>> contents,
                                 std::function<void(int)> closed);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // The box on show, if any.
    static TreasureScene* Current();

    TreasureScene& Show();
    void SelectSlot(int slot);
    void Ok();
    void Cancel();
    void Dismiss();

    int SelectedSlot() const { return _selectedSlot; }
    // The view of the card in the slot, if any.
    engine::SceneObject* CardObject(int slot) const;
    OkCancelBottomBar* Bar() const;

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    engine::Handle<engine::SceneObject> Slots[SLOT_COUNT];
    engine::Handle<engine::Image> Marks[SLOT_COUNT];
    engine::Handle<engine::TextLabel> SelectedTileName;
    engine::Handle<engine::RichTextLabel> SelectedTileDescription;

private:
    void Close(int slot);

    static inline engine::Handle<TreasureScene> _current;
    std::vector<std::shared_ptr<Tile>> _contents;
    std::vector<std::shared_ptr<Tile>> _shown;
    std::function<void(int)> _closed;
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bar;
    int _selectedSlot = -1;
    bool _isOpen = false;
};

} // namespace game

#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class AssetCatalog;
class Button;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Tile;
class TileView;

// The button over a selected belt tile that uses it: a plain one with a tick, or one that shows
// what the use costs in health or gold. It rides on the tile's view, above the card, drawn over
// the board. It is pressed by the pointer, or by a confirm key (Space, Return, keypad Enter)
// while the board is in front: no screen over it and no tutorial step holding the keys. With
// two buttons up, the key presses the one shown last.
//
// Each showing has its own number, so a late hide of an earlier showing never takes away the
// button the pooled object has become since.
class AcceptButton final : public engine::Component
{
public:
    // What a showing is known by; 0 is no button.
    using ShownId = int;

    // Drawn over the tile views and under the layers above the dungeon (shades, close-ups).
    static constexpr int SORTING_ORDER = 20;
    static constexpr float WIDTH = 260.0f;
    static constexpr float HEIGHT = 120.0f;

    // The button of the core interface pack's asset, its centre `raise` units above the top
    // edge of the tile's card, showing the label (the plain button shows its tick and no
    // label); a press runs onPress. 0 when the tile has no view or the template gives nothing.
    static ShownId ShowAbove(Tile& tile, const std::string& asset, float raise,
                             const std::string& label, std::function<void()> onPress);
    // Drops the press listeners, takes the button off the tile's view and puts it back in its
    // pool; nothing for 0 or a showing already hidden.
    static void Hide(ShownId shown);
    // The button of a showing while it is up.
    static AcceptButton* Find(ShownId shown);
    // The button shown last among those still up, the one a confirm key presses.
    static AcceptButton* Newest();

    // The templates of the three assets: the plain, the health-cost and the gold-cost button.
    static void Register(engine::AssetCatalog& catalog);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes, std::string_view name);

    engine::Button* Button() const;
    engine::TextGraphic* Label() const;
    ShownId Shown() const { return _shown; }

protected:
    void OnUpdate() override;
    // After every update of the frame and before it is drawn: a card that went back to its pool
    // or on to another tile takes no button with it.
    void OnLateUpdate() override;

private:
    // Whether the keys are the board's now: no screen open, no tutorial step waiting.
    static bool IsBoardInFront();
    // Off the tile and back to the pool.
    void PutAway();

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::TextGraphic> _label;
    engine::Handle<TileView> _tileView;
    // Compared with what the card shows, never followed.
    const Tile* _tile = nullptr;
    ShownId _shown = 0;
};

} // namespace game

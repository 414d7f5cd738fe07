#pragma once

#include "core/View.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/hud/CoinAmountView.h"

#include <array>
#include <string>
#include <string_view>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class Board;
class Effect;
class Processor;
class SettingsButton;

// The scene's one view of the dungeon's board: a box whose four visible sides change material
// as the journey goes deeper, and nine floor slots, one per cell, under which the tile views
// sit. Gravity settling slides every tile view into its cell's slot once the model has moved
// the tiles.
class BoardView : public View
{
public:
    static constexpr int CELL_COUNT = 9;
    static constexpr float SETTLE_SECONDS = 0.2f;
    // The settings button on the box is drawn large and shown at this scale, which the box's
    // arrival pops it back to.
    static constexpr float SETTINGS_BUTTON_SCALE = 0.4f;

    // The four sides of the box in one material.
    struct BoxSprites
    {
        std::string_view material;
        std::string_view bottom;
        std::string_view front;
        std::string_view left;
        std::string_view right;
    };
    // Cardboard for the first three dungeons, wood to the seventh, copper for the eighth and
    // the demonic box from then on.
    static BoxSprites BoxSpritesFor(int dungeonIndex);

    // The nine places of the box the tile views sit on, in board order; the box's sides are
    // fitted around them.
    void SetFloorTiles(const std::array<engine::Handle<engine::SceneObject>, CELL_COUNT>& cells);

    void Attach(ViewModel* data) override;
    // Box art, then every tile view on the board re-reads its tile.
    void Sync() override;
    // Every tile view, except the selected tile's, slides into its cell's slot.
    void SettleGravity();
    // Takes every child out of every slot, deactivated and without a parent.
    void CleanupTiles();
    void Recycle() { CleanupTiles(); }

    // Dims every tile view in a slot but the selected tile's, or all of them.
    void DimTilesBesidesSelected(bool shouldDim);
    void DimAllTiles(bool shouldDim);

    // The sticker of the hero's perk with an effect and this id, in row order; none when no
    // such perk shows.
    engine::SceneObject* PerkStickerById(std::string_view id) const;
    // The sticker of the perk that owns this effect, or processor. The perk effects and
    // processors only ask for the current hero's perks, so a missing sticker is a fault of the
    // caller: it throws std::logic_error.
    engine::SceneObject* PerkStickerViewByEffectId(const Effect* effect) const;
    engine::SceneObject* TraitStickerViewByProcessor(const Processor* processor) const;

    Board* GetBoard() const;
    engine::SceneObject* FloorTile(int cell) const;
    // The slot index of a floor slot object, -1 for any other object.
    int IndexOfFloorTile(const engine::SceneObject* object) const;
    // The material of the box shown now ("cardboard", "wooden", "copper", "demonic").
    const std::string& BoxMaterial() const { return _boxMaterial; }
    engine::SpriteRenderer* BoxBottom() const { return _boxBottom.Get(); }
    engine::SpriteRenderer* BoxFront() const { return _boxFront.Get(); }
    engine::SpriteRenderer* BoxLeft() const { return _boxLeft.Get(); }
    engine::SpriteRenderer* BoxRight() const { return _boxRight.Get(); }
    engine::SceneObject* TraitStickerLayoutRoot() const { return _traitStickerLayoutRoot.Get(); }
    // The settings button at the box's top corner: the dungeon's way to the settings.
    SettingsButton* GetSettingsButton() const;
    // The board's own gold counter, on the box's left beside the front: it follows the
    // dungeon's gold from the moment the board is attached.
    CoinAmountView* CoinAmount() const { return _coinAmount.Get(); }

protected:
    // Builds the box sides, the sticker row and the settings button as children of the view's
    // object.
    void OnCreate() override;

private:
    void ApplyBoxArt();
    void FitSides();

    std::array<engine::Handle<engine::SceneObject>, CELL_COUNT> _floorTiles;
    engine::Handle<engine::SpriteRenderer> _boxBottom;
    engine::Handle<engine::SpriteRenderer> _boxFront;
    engine::Handle<engine::SpriteRenderer> _boxLeft;
    engine::Handle<engine::SpriteRenderer> _boxRight;
    engine::Handle<engine::SceneObject> _traitStickerLayoutRoot;
    engine::Handle<SettingsButton> _settingsButton;
    engine::Handle<CoinAmountView> _coinAmount;
    std::string _boxMaterial;
};

} // namespace game

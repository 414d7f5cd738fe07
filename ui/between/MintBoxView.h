#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <string_view>

namespace engine
{
class SceneManager;
class SceneObject;
class SkeletonGraphic;
} // namespace engine

namespace game
{

// The treasure's chest: a wooden box drawn by its own rig that falls onto the screen closed,
// lifts its lid to show the cards in its slots and shuts it again before it falls away. The
// cards sit on a layer of their own: behind the box's front while it is shut, in front of it
// once it is open.
class MintBoxView final : public engine::Component
{
public:
    // The clips of the box's rig; each clip is named after its value.
    enum class Animations
    {
        opening,
        idleOpened,
        closing,
        idleClosed,
    };

    static constexpr int TILE_CANVAS_SORT_ORDER_CLOSED = 100;
    static constexpr int TILE_CANVAS_SORT_ORDER_OPENED = 200;
    static constexpr int SLOT_COUNT = 3;
    static constexpr float SLOT_SPACING = 360.0f;
    static constexpr const char* RIG = "mint-box";
    // The rig is drawn small; at this scale the box is as wide as the three cards.
    static constexpr float FIGURE_SCALE = 3.0f;

    static std::string_view AnimationName(Animations animation);

    // A box of the "mint-box" template, shut and idle; none, with the error logged, when the
    // template cannot give one.
    static MintBoxView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void OpenBox();
    // Lifts the lid with its sound; ends once the box stands open, its cards in front.
    static engine::Routine StartOpenBox(engine::Handle<MintBoxView> box);
    // Puts the cards behind the front and shuts the lid with its sound; ends once it is shut.
    static engine::Routine StartCloseBox(engine::Handle<MintBoxView> box);
    void BeginIdleAnimation();
    // The pool hands the box out again: what its slots still hold goes back to the views.
    void Recycle();

    int TileCanvasSortingOrder() const { return _tileCanvasSortingOrder; }
    // The clip playing on the box now, empty when none is.
    std::string_view CurrentAnimation();

    bool IsOpened = false;
    engine::Handle<engine::SkeletonGraphic> Animation;
    engine::Handle<engine::SceneObject> TileCanvas;
    engine::Handle<engine::SceneObject> Slots[SLOT_COUNT];
    // Over each slot, after its card, the clear pane that takes the pointer for it.
    engine::Handle<engine::SceneObject> Hits[SLOT_COUNT];

private:
    void SetTileCanvasSortingOrder(int order);

    int _tileCanvasSortingOrder = TILE_CANVAS_SORT_ORDER_CLOSED;
};

} // namespace game

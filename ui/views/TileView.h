#pragma once

#include "core/View.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "model/PrimaryAttributeType.h"

#include <string>

namespace engine
{
class Image;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Tile;

// A pooled view that a loader may hand out again: Recycle puts it back into the state of a fresh
// copy of its template (markers hidden, colours restored, components added at run time gone).
class Reusable
{
public:
    virtual ~Reusable() = default;
    virtual void Recycle() = 0;
};

// The views of tiles that can be bought. The primary-attribute renderer draws through these
// getters alone, so an item and an ability show their big number the same way.
class AcquirableTileView
{
public:
    virtual ~AcquirableTileView() = default;
    virtual PrimaryAttributeType GetPrimaryAttributeType() const = 0;
    virtual engine::SceneObject* GetPrimaryAttributeContainer() const = 0;
    virtual engine::Image* GetPrimaryAttributeSprite() const = 0;
    virtual engine::TextGraphic* GetPrimaryAttributeTextField() const = 0;
    virtual std::string GetPrimaryAttributeValue() const = 0;
    virtual engine::SceneObject* GetCostContainer() const = 0;
    virtual engine::SceneObject* GetDurabilityContainer() const = 0;
    virtual engine::SceneObject* GetSelectionArrow() const = 0;
};

// The views of units that fight beside the hero (a minion and the hero card), through which
// the attack exchange animates them.
class UnitView
{
public:
    virtual ~UnitView() = default;
    virtual void PlayAttackAnimation() = 0;
    virtual engine::Routine StartPlayAttackAnimation() = 0;
    virtual void ShowHit(int amount) = 0;
    virtual void ShowDeathIndicator(bool shouldShow) = 0;
    virtual engine::Routine StartAttackAnimationSequence(engine::Vec3 destination) = 0;
    virtual engine::SceneObject* GetHeartView() const = 0;
    virtual engine::SceneObject* GetViewObject() const = 0;
    virtual engine::SceneObject* GetAttackIconView() const = 0;
};

// The base of the four kinds of tile view. Views are passive: code that changes a tile calls
// Sync afterwards, and Sync re-reads the whole tile. A tile's view is made by the pooled
// factories of TileViews, never by CreateView.
class TileView : public View
{
public:
    // The attached tile; none when nothing is attached or the model is no tile.
    Tile* GetTile() const;

    void Sync() override;
    // Views come from their tile's factory; this always throws std::logic_error.
    virtual void CreateView();
    virtual void OnFinishedAddingToBelt() {}
    virtual void ShowAllFields() {}
    virtual void BeginSelectedAnimation() {}
    virtual void StopSelectedAnimation() {}
    virtual void LeftActionSelected() {}
    virtual void RightActionSelected() {}
    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    virtual void Dim(bool /*shouldDim*/) {}
    virtual std::string GetLeftActionButtonText() const { return _leftActionButtonText; }
    virtual void SetLeftActionButtonText(std::string text)
    {
        _leftActionButtonText = std::move(text);
    }
    virtual std::string GetRightActionButtonText() const { return _rightActionButtonText; }
    virtual void SetRightActionButtonText(std::string text)
    {
        _rightActionButtonText = std::move(text);
    }
    virtual void SetRaycastEnabled(bool /*isEnabled*/) {}
    // Called by the code that takes a tile off the screen, before it deactivates the object.
    virtual void Release() {}

    // Shows or hides the template's highlight frame, white or in the colour given; nothing for a
    // template without one.
    void ShowHighlight(bool showHighlight);
    void ShowHighlight(bool showHighlight, engine::Color color);
    // Lifts the view towards the camera and back, over a quarter of a second.
    void Raise();
    void Lower();

    // The highlight frame of the template, when it has one.
    engine::Handle<engine::Image> Highlight;
    // True while the tile is the board's selected tile.
    bool IsSelected = false;
    // Raised by Sync; components on the view that draw extra fields listen to it.
    engine::Event<> OnSync;

private:
    std::string _leftActionButtonText;
    std::string _rightActionButtonText;
};

} // namespace game

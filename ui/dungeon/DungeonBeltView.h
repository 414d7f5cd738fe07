#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "presenters/BeltView.h"

#include <array>

namespace engine
{
class SceneObject;
class Tween;
} // namespace engine

namespace game
{

class Belt;

// The hero's belt on screen: four slots under the board, under which the belt tiles' views
// sit. It slides off the bottom of the screen while a battle's blows or a companion's belt need
// the room and slides back afterwards, and each frame it turns the keys 1 to 4 into belt
// selections.
class DungeonBeltView : public BeltView
{
public:
    static constexpr float SLOT_WIDTH = 360.0f;
    static constexpr float SLIDE_DISTANCE = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;

    using BeltView::Attach;
    // The belt shown; the belt learns its view.
    void Attach(Belt& belt) override;
    Belt* GetBelt() const { return _belt; }

    // Slides away (keys are ignored from now until a slide back has ended).
    engine::Tween& Hide() override;
    // Stops a slide away where it is and slides back from there.
    engine::Tween& Show() override;
    virtual void MoveAboveUi();
    void ResetParent();
    // The number keys of this frame: the first released key whose slot holds a tile selects it.
    virtual void HandleInput();

    bool IsHidden() const override { return _isHidden; }
    std::array<engine::SceneObject*, SLOT_COUNT> BeltSlots() const override;
    engine::SceneObject* BeltSlot(int slot) const;
    int IndexOfBeltSlot(const engine::SceneObject* object) const;
    engine::Vec3 OriginalPosition() const { return _originalPosition; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { HandleInput(); }

    // Queues the selection of the belt tile of the first released number key, if any.
    static void SelectByKey(Belt& belt);

    bool _isHidden = false;
    engine::Vec3 _originalPosition;

private:
    std::array<engine::Handle<engine::SceneObject>, SLOT_COUNT> _beltSlots;
    Belt* _belt = nullptr;
    engine::Handle<engine::SceneObject> _originalParent;
};

} // namespace game

/*
 * Builds the row of belt slots under its own object and moves the whole row by its y coordinate
 * alone, measured from the world position recorded at creation. Attaching links view and belt in
 * both directions. Hide and Show start tweens and drive one flag, which the per-frame input reads
 * before it looks at a key. A released key changes nothing here by itself: it becomes a task on
 * the Timeline, for the belt of the current run.
 */
#include "ui/dungeon/DungeonBeltView.h"

#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "tasks/SelectTileInBeltTask.h"
#include "ui/dungeon/DungeonViews.h"

#include <string>

namespace game
{
namespace
{

using engine::KeyCode;

// The row number is the slot number, so Alpha1 and Keypad1 both stand for slot 0. A larger
// SLOT_COUNT would compile with the extra rows value-initialised, so new slots need their keys
// added here.
constexpr std::array<std::array<KeyCode, 2>, DungeonBeltView::SLOT_COUNT> SLOT_KEYS{{
    {KeyCode::Alpha1, KeyCode::Keypad1},
    {KeyCode::Alpha2, KeyCode::Keypad2},
    {KeyCode::Alpha3, KeyCode::Keypad3},
    {KeyCode::Alpha4, KeyCode::Keypad4},
}};

// A missing dungeon or hero counts as down. HandleInput relies on this: once it gets false, it
// uses the dungeon pointer without a null check of its own.
bool IsHeroDown()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon == nullptr || dungeon->Hero == nullptr || dungeon->Hero->CurrentHp() <= 0;
}

} // namespace

void DungeonBeltView::OnCreate()
{
    engine::SceneManager& scenes = Scenes();
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        engine::SceneObject& object =
            scenes.CreateObject("BeltSlot" + std::to_string(slot), Object());
        // Centres the row on this object: with a width of 360 the slots lie at x = -540, -180, 180
        // and 540. The 1.5 is half of SLOT_COUNT - 1 and has to change with the count.
        object.GetTransform().SetLocalPosition(
            {(static_cast<float>(slot) - 1.5f) * SLOT_WIDTH, 0.0f, 0.0f});
        _beltSlots[static_cast<std::size_t>(slot)] = object;
    }
    // DungeonViews::Build places the object before it adds this component, so the height recorded
    // is the belt's resting place.
    _originalPosition = GetTransform().Position();
}

void DungeonBeltView::OnStart()
{
    // ResetParent returns here, so a move to another parent before this point would be remembered
    // as the original.
    _originalParent = Object().Parent();
}

void DungeonBeltView::Attach(Belt& belt)
{
    _belt = &belt;
    belt.SetView(this);
}

std::array<engine::SceneObject*, DungeonBeltView::SLOT_COUNT> DungeonBeltView::BeltSlots() const
{
    std::array<engine::SceneObject*, SLOT_COUNT> slots{};
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        slots[static_cast<std::size_t>(slot)] = BeltSlot(slot);
    }
    return slots;
}

engine::SceneObject* DungeonBeltView::BeltSlot(int slot) const
{
    if (slot < 0 || slot >= SLOT_COUNT)
    {
        return nullptr;
    }
    return _beltSlots[static_cast<std::size_t>(slot)].Get();
}

int DungeonBeltView::IndexOfBeltSlot(const engine::SceneObject* object) const
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        // A slot handle that resolves to null would otherwise match a null argument and report a
        // real slot.
        if (object != nullptr && _beltSlots[static_cast<std::size_t>(slot)].Get() == object)
        {
            return slot;
        }
    }
    return -1;
}

engine::Tween& DungeonBeltView::Hide()
{
    _isHidden = true;
    // The target is counted from the resting height, not from where the belt is now, so hiding
    // twice does not send it further down.
    return engine::MoveYTo(Scenes().GetEngine().GetTweens(), Object(),
                           _originalPosition.y - SLIDE_DISTANCE, SLIDE_SECONDS)
        .SetEase(engine::Ease::InBack);
}

engine::Tween& DungeonBeltView::Show()
{
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    // A slide still running would write the same y as the new one, so it has to go first.
    tweens.Kill(Object(), false);
    // A belt that was put away rather than slid off comes up from below all the same.
    if (!Object().IsActiveSelf())
    {
        engine::Transform& transform = GetTransform();
        const engine::Vec3 at = transform.Position();
        transform.SetPosition({at.x, _originalPosition.y - SLIDE_DISTANCE, at.z});
    }
    Object().SetActive(true);
    // The tween may finish after the view is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    const engine::Handle<DungeonBeltView> self(this);
    return engine::MoveYTo(tweens, Object(), _originalPosition.y, SLIDE_SECONDS)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete(
            [self]
            {
                if (DungeonBeltView* alive = self.Get())
                {
                    alive->_isHidden = false;
                }
            });
}

void DungeonBeltView::MoveAboveUi()
{
    // Whichever belt view is asked, it is the hero's that goes on top.
    DungeonBeltView* hero = DungeonViews::HeroBeltView();
    engine::SceneObject* above = DungeonViews::AboveDungeon();
    if (hero != nullptr && above != nullptr)
    {
        hero->Object().SetParent(above, true);
        hero->Object().SetAsLastSibling();
    }
}

void DungeonBeltView::ResetParent()
{
    // Acts on the view it is called on, unlike MoveAboveUi, which moves the hero's.
    Object().SetParent(_originalParent.Get(), true);
}

void DungeonBeltView::HandleInput()
{
    if (_isHidden || IsHeroDown())
    {
        return;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon->Belt != nullptr)
    {
        // The run's belt is used, not the attached _belt.
        SelectByKey(*dungeon->Belt);
    }
}

void DungeonBeltView::SelectByKey(Belt& belt)
{
    const KeyboardManager& keys = KeyboardManager::Instance();
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        const auto& pair = SLOT_KEYS[static_cast<std::size_t>(slot)];
        if (!keys.IsReleased(pair[0]) && !keys.IsReleased(pair[1]))
        {
            continue;
        }
        // A key whose slot is empty passes to the next released key.
        const std::shared_ptr<Tile> tile = belt.TileAt(slot);
        if (tile == nullptr)
        {
            continue;
        }
        // Returning at once allows one selection per call, and the lowest filled slot wins: with
        // keys 2 and 4 released together, slot 1 is selected and slot 3 is not looked at.
        Timeline::Instance().QueueAction(std::make_shared<SelectTileInBeltTask>(tile, &belt, true));
        return;
    }
}

} // namespace game

#pragma once

#include "core/View.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "ui/views/ShownUnit.h"

namespace engine
{
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Buff;
class Unit;

// One buff's icon in a unit's list, with the buff's number. Pressing it tells the buff's name
// and what it does for a while; letting go leaves the tip to close on its own time.
class BuffInfoView final : public View, public engine::IPointerDownHandler
{
public:
    static constexpr double TIP_SECONDS = 2.0;

    Buff* GetBuff() const;
    void Sync() override;
    void OnPointerDown(const engine::PointerEventData& event) override;

    engine::Handle<engine::TextGraphic> NumericRepresentationText;
};

// The icons of a unit's first four buffs with a picture, each in the slot of its place in the
// list; a buff without a picture leaves its slot empty.
class BuffListView final : public View
{
public:
    static constexpr int MAX_SHOWN = 4;

    Unit* GetUnit() const { return _unit.Get(); }
    // Shows the unit's buffs and syncs; the owner is the card that shows the unit.
    void AttachUnit(Unit* unit, const View* owner = nullptr);
    void Detach() override;
    void Sync() override;

    // The slots in order; each carries an image and a BuffInfoView.
    engine::Handle<engine::SceneObject> BuffList;

private:
    ShownUnit _unit;
};

} // namespace game

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "ui/views/ShownUnit.h"

namespace engine
{
class Image;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Unit;

// A unit's hit points: the heart's fill, the number, the hero's full-health glow, the
// regeneration mark and the poisoned look. Pointing at or clicking the hero's heart tells its
// hit points out of its maximum; a monster's heart tells nothing.
class HeartView final : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler
{
public:
    static constexpr double MAX_HEALTH_TIP_SECONDS = 1.5;

    // Follows the unit's hit points; the owner is the card that shows the unit, through which
    // the heart knows the unit still exists (none: the caller keeps the unit alive).
    void Attach(Unit* unit, const View* owner = nullptr);
    void Detach();
    void Sync();
    Unit* GetUnit() const { return _unit.Get(); }
    void ShowMaxHealthTooltip();
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

    engine::Handle<engine::SceneObject> FullHealthGlow;
    engine::Handle<engine::Image> BackgroundHeart;
    engine::Handle<engine::Image> ForegroundHeart;
    engine::Handle<engine::TextGraphic> HealthValue;
    engine::Handle<engine::SceneObject> regenIcon;
    bool ShouldIncludeGlow = true;

protected:
    void OnDestroy() override { Detach(); }

private:
    ShownUnit _unit;
    engine::EventToken _hpToken{};
};

} // namespace game

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/PointerEvents.h"
#include "profile/HeroClass.h"

namespace game
{

// A hero's highest unlocked prestige level as a badge: the level's badge picture (the plain
// medal where the hero pack has none) and its number, shown for levels above 0 only. A click
// on it raises Clicked.
class PrestigeMedal final : public engine::Component, public engine::IPointerClickHandler
{
public:
    PrestigeMedal& WithHero(HeroClass heroClass);
    // The level last shown (0 before the first WithHero).
    int ShownLevel() const { return _shownLevel; }

    void OnPointerClick(const engine::PointerEventData& event) override;

    engine::Handle<engine::Image> MedalSprite;
    engine::Handle<engine::TextGraphic> Level;
    engine::Event<> Clicked;

private:
    int _shownLevel = 0;
};

} // namespace game

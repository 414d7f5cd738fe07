#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/PointerEvents.h"
#include "profile/HeroClass.h"

#include <string_view>

namespace engine
{
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// A hero's highest unlocked prestige level as a badge: the level's badge picture (the plain
// medal where the hero pack has none) and its number over it, shown for levels above 0 only.
// The pictures carry no number of their own (levels 4 and 5 share one), so the number is the
// label's alone. A click on it raises Clicked.
class PrestigeMedal final : public engine::Component, public engine::IPointerClickHandler
{
public:
    // A medal of the given width and height as the last child of parent: the object named name
    // takes the clicks, its child "Face" shows the picture and "Level" the number.
    static PrestigeMedal& Build(engine::SceneManager& scenes, engine::SceneObject& parent,
                                std::string_view name, float size, engine::Vec2 position);

    PrestigeMedal& WithHero(HeroClass heroClass);
    // The badge and number of one level of the hero, unlocked or not (the card that announces a
    // level shows the level it announces).
    PrestigeMedal& WithLevel(HeroClass heroClass, int level);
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

#pragma once

#include "engine/Math.h"
#include "presenters/PresenterSlot.h"

#include <optional>
#include <string>

namespace game
{

class Unit;

// Where the battle rules put their floating texts: the numbers over a unit that took damage or
// healing, and the rising words of a fight ("PARRY!", "RUN!", an attack's name). The dungeon
// views install the drawing version; without one the texts go nowhere, which is what a headless
// run wants. A unit without a view shows nothing either way.
class CombatTextPresenter
{
public:
    enum class Kind
    {
        Damage,
        Heal,
    };

    virtual ~CombatTextPresenter() = default;

    // The installed texts, or the silent headless class.
    using Slot = PresenterSlot<CombatTextPresenter>;
    static CombatTextPresenter& Get() { return Slot::Get(); }

    // A number over the unit: "-3" for damage, "+5" for healing, in the colour when one is set.
    virtual void ShowNumber(Unit& unit, Kind kind, const std::string& text,
                            std::optional<engine::Color> color) = 0;
    // A rising word in the main interface layer.
    virtual void ShowScrollingText(const std::string& text) = 0;
};

template <> CombatTextPresenter& PresenterSlot<CombatTextPresenter>::Headless();

} // namespace game

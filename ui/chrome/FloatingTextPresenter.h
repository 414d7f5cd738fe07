#pragma once

#include "presenters/CombatTextPresenter.h"

namespace game
{

// The battle's floating texts drawn: a number that pops over the unit's view and falls away,
// and the words of a fight rising from the middle of the board, both in the in-dungeon
// interface layer so that they draw over the tiles.
class FloatingTextPresenter final : public CombatTextPresenter
{
public:
    // Numbers stand a little above the unit's centre, clear of its own numbers.
    static constexpr float NUMBER_RISE = 120.0f;

    void ShowNumber(Unit& unit, Kind kind, const std::string& text,
                    std::optional<engine::Color> color) override;
    void ShowScrollingText(const std::string& text) override;
};

} // namespace game

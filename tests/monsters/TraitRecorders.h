#pragma once

#include "model/Tile.h"
#include "presenters/MonsterTraitViews.h"
#include "presenters/headless/HeadlessMonsterTraitViews.h"
#include "tests/support/Installed.h"

#include <string>
#include <vector>

namespace game::testing
{

// Writes down what the traits showed, as "<what> <tile id>", in order.
class TraitViewRecorder final : public HeadlessMonsterTraitViews
{
public:
    void AddStealthPulse(Tile& tile) override { Note("pulse on", tile); }
    void RemoveStealthPulse(Tile& tile) override { Note("pulse off", tile); }
    void AddDefendedMarker(Tile& tile) override { Note("defended on", tile); }
    void RemoveDefendedMarker(Tile& tile) override { Note("defended off", tile); }
    void ShowTriggerSpecial(Monster& monster) override;
    void SetClicksEnabled(Tile& tile, bool isEnabled) override
    {
        Note(isEnabled ? "clicks on" : "clicks off", tile);
    }
    engine::Routine FlyArmorIcon(Tile& giver, Monster& receiver, std::string text) override;
    engine::Routine SwoopLunge(Monster& monster) override;

    std::vector<std::string> shown;

private:
    void Note(const std::string& what, const Tile& tile) { shown.push_back(what + " " + tile.Id); }
};

} // namespace game::testing

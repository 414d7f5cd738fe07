#pragma once

#include "core/Task.h"
#include "engine/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace game
{

class Tile;
class Unit;

// Heals a unit, queued or at once. A unit at 0 hit points is past healing. The hero's healing
// passes through its modifiers first; a heal they turn negative heals nothing rather than
// hurting, since hit points lost that way would skip the death that damage brings.
class HealTask : public Task
{
public:
    HealTask(Unit* unit, int amount, std::shared_ptr<Tile> sourceTile, std::string sound);

    HealTask& SetHealTextColor(engine::Color color);
    void Play() override;

    // An empty sound plays the standard heal sound, for a positive amount only.
    static void Execute(Unit* unit, int amount, Tile* sourceTile, const std::string& sound,
                        std::optional<engine::Color> color = std::nullopt);

private:
    Unit* _unit;
    int _amount;
    std::shared_ptr<Tile> _sourceTile;
    std::string _sound;
    std::optional<engine::Color> _color;
};

} // namespace game

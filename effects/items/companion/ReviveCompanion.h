#pragma once

#include "model/Effect.h"

#include <memory>

namespace game
{

class Companion;

// Brings a fallen companion back: healed to full, its buffs gone, its belt bound again, and,
// once the reviving tile is used up, back in the hero's belt.
class ReviveCompanion final : public Effect
{
public:
    ReviveCompanion();
    explicit ReviveCompanion(std::shared_ptr<Companion> companion);
    ~ReviveCompanion() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    void OnExhausted() override;

private:
    Companion* TheCompanion() const;

    // Saved as a tile: the companion class is a kind of tile in the save.
    std::shared_ptr<game::Tile> _companion;
};

} // namespace game

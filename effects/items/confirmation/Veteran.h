#pragma once

#include "model/Effect.h"

namespace game
{

// A tile that trades itself for gold through its own accept button: two coins fly to the top
// bar and the tile leaves the belt. The press is debounced with the other accept buttons and
// counts once, since the tile is on its way out after the first.
class Veteran final : public Effect
{
public:
    static constexpr int XP_AMOUNT = 2;
    // Its button sits higher than the others, clear of the card's own text.
    static constexpr float BUTTON_RAISE = 300.0f;

    Veteran();
    ~Veteran() override;

    void OnActivate() override;
    void OnDeactivate() override;
    void Apply() override;

private:
    int _confirmButton = 0;
    bool _isTraded = false;
};

} // namespace game

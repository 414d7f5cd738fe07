#pragma once

#include "model/Effect.h"

namespace game
{

// The Megaton tile's rule: taking it off the board costs hit points, and once it has moved down
// into the bottom row it blows up on the hero and leaves the board. It blows up at most once.
class Megaton final : public Effect
{
public:
    static constexpr int HEALTH_REMOVAL_COST = 3;
    static constexpr int BOTTOM_ROW_DAMAGE = 5;

    Megaton();
    ~Megaton() override;

    void Describe(engine::ObjectMapper& mapper);

    std::string Description() const override;
    void OnThisTileAcquired() override {}

    void DoImpact(int damage);

private:
    void OnMoved();

    bool _isTriggered = false;
};

} // namespace game

#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "presenters/SpiderPresenter.h"

#include <unordered_map>

namespace game
{

class Spider;

// The spider drawn: it drops from high above the card onto its view, takes the view as its
// first child, waits a moment and climbs back out of sight with it. The moves follow game time,
// as everything on the board does.
class SpiderCarryPresenter final : public SpiderPresenter
{
public:
    static constexpr double DOWN_SECONDS = 0.9;
    static constexpr double WAIT_SECONDS = 0.3;
    static constexpr double UP_SECONDS = 0.6;
    static constexpr float START_HEIGHT = 3000.0f;

    engine::Routine Lower(Tile& tile) override;
    engine::Routine Raise(Tile& tile) override;
    void Release(Tile& tile) override;

private:
    struct Carry
    {
        engine::Handle<Spider> spider;
        engine::Vec3 start;
    };

    std::unordered_map<const Tile*, Carry> _carries;
};

} // namespace game

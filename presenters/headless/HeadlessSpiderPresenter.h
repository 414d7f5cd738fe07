#pragma once

#include "presenters/SpiderPresenter.h"

namespace game
{

// SpiderPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessSpiderPresenter : public SpiderPresenter
{
public:
    engine::Routine Lower(Tile& /*tile*/) override { co_return; }
    engine::Routine Raise(Tile& /*tile*/) override { co_return; }
    void Release(Tile& /*tile*/) override {}
};

} // namespace game

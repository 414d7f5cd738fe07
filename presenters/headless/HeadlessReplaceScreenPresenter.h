#pragma once

#include "presenters/ReplaceScreenPresenter.h"

namespace game
{

// ReplaceScreenPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessReplaceScreenPresenter : public ReplaceScreenPresenter
{
public:
    void Show(Tile& /*incoming*/, Belt& /*belt*/, std::function<void()> dismissed) override
    {
        dismissed();
    }
};

} // namespace game

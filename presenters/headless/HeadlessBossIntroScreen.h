#pragma once

#include "presenters/BossIntroScreen.h"

namespace game
{

// BossIntroScreen with no screen: nothing is drawn and every wait ends at once.
class HeadlessBossIntroScreen : public BossIntroScreen
{
public:
    engine::Routine FocusOn(Monster& /*boss*/) override { co_return; }
    void Show(Monster& /*boss*/, std::function<void()> dismissed) override { dismissed(); }
};

} // namespace game

#pragma once

#include "presenters/JourneyMapScreen.h"

namespace game
{

// JourneyMapScreen with no screen: nothing is drawn and every wait ends at once.
class HeadlessJourneyMapScreen : public JourneyMapScreen
{
public:
    void Show(Journey& /*journey*/, int /*currentDungeonIndex*/,
              const std::function<void()>& continueAction) override
    {
        continueAction();
    }
    void Dismiss() override {}
};

} // namespace game

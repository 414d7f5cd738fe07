#pragma once

#include "presenters/DungeonCompletePanel.h"

namespace game
{

// DungeonCompletePanel with no screen: nothing is drawn and every wait ends at once.
class HeadlessDungeonCompletePanel : public DungeonCompletePanel
{
public:
    void PauseBeforePanel(const std::function<void()>& next) override { next(); }
    void Show(const std::function<void()>& confirmed) override { confirmed(); }
};

} // namespace game

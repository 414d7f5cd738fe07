#pragma once

#include "presenters/TutorialStarter.h"

namespace game
{

// TutorialStarter with no screen: nothing is drawn and every wait ends at once.
class HeadlessTutorialStarter : public TutorialStarter
{
public:
    void BeginTip(OneTimeTip /*tip*/, Tile* /*subject*/) override {}
    void InstallDungeonTutorials() override {}
    void ShowShopTip() override {}
};

} // namespace game

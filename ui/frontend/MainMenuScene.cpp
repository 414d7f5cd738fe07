#include "ui/frontend/MainMenuScene.h"

#include "rules/Cleanup.h"

namespace game
{

void MainMenuScene::Show()
{
    Cleanup::Reset(true);
    // TODO: the settings bar, the resume offer from the run save, the menu buttons and the
    // narrator come with the front-end screens.
    Shown().Raise();
}

engine::Event<>& MainMenuScene::Shown()
{
    static engine::Event<> shown;
    return shown;
}

} // namespace game

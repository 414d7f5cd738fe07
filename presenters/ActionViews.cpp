#include "presenters/ActionViews.h"

#include "audio/Sounds.h"

namespace game
{
namespace
{

ActionViews*& Installed()
{
    static ActionViews* views = nullptr;
    return views;
}

} // namespace

ActionViews::~ActionViews() = default;

ActionViews& ActionViews::Get()
{
    static ActionViews headless;
    ActionViews* installed = Installed();
    return installed != nullptr ? *installed : headless;
}

void ActionViews::Install(ActionViews* views)
{
    Installed() = views;
}

void ActionViews::PlaySound(const std::string& path)
{
    Sounds::PlaySound(path);
}

void ActionViews::PlayNarratorLine(const std::string& path)
{
    Sounds::PlayVelkinVo(path);
}

} // namespace game

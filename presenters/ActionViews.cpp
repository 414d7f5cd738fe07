#include "presenters/ActionViews.h"

#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "presenters/headless/HeadlessActionViews.h"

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
    static HeadlessActionViews headless;
    ActionViews* installed = Installed();
    return installed != nullptr ? *installed : headless;
}

void ActionViews::Install(ActionViews* views)
{
    Installed() = views;
}

void ActionViews::ShowFxOnUnit(Unit* unit, const std::string& effectsAsset)
{
    if (unit == nullptr)
    {
        return;
    }
    if (Tile* tile = unit->AsTile())
    {
        ShowFxOnTile(*tile, effectsAsset);
    }
    else if (auto* hero = dynamic_cast<Hero*>(unit))
    {
        ShowFxOnHero(*hero, effectsAsset);
    }
}

} // namespace game

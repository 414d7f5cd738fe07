#include "presenters/BoardActionViews.h"

#include "presenters/headless/HeadlessBoardActionViews.h"

namespace game
{
namespace
{

BoardActionViews*& Installed()
{
    static BoardActionViews* views = nullptr;
    return views;
}

} // namespace

BoardActionViews::~BoardActionViews() = default;

BoardActionViews& BoardActionViews::Get()
{
    static HeadlessBoardActionViews headless;
    BoardActionViews* installed = Installed();
    return installed != nullptr ? *installed : headless;
}

void BoardActionViews::Install(BoardActionViews* views)
{
    Installed() = views;
}

} // namespace game

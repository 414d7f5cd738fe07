#include "presenters/BattleScene.h"

#include "core/ViewLocator.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/headless/HeadlessBattleScene.h"

namespace game
{
namespace
{

BattleScene* installed = nullptr;
bool isOpen = false;

BattleScene& Screen()
{
    static HeadlessBattleScene headless;
    return installed != nullptr ? *installed : headless;
}

} // namespace

BattleScene* BattleScene::Current()
{
    return isOpen ? &Screen() : nullptr;
}

BattleScene& BattleScene::Open()
{
    BattleScene& scene = Screen();
    scene.Reset();
    isOpen = true;
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        directory->BattleScene = &scene;
    }
    return scene;
}

void BattleScene::Close()
{
    if (isOpen)
    {
        Screen().Reset();
    }
    isOpen = false;
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        directory->BattleScene = nullptr;
    }
}

void BattleScene::Install(BattleScene* scene)
{
    installed = scene;
    isOpen = false;
}

void BattleScene::ShowHeroCard(Hero& hero)
{
    _isHeroCardShown = true;
    DrawHeroCard(hero);
}

engine::Routine BattleScene::HeroCardLeaves()
{
    _isHeroCardShown = false;
    return DrawHeroCardLeaving();
}

void BattleScene::HideHeroCard()
{
    _isHeroCardShown = false;
    DrawHeroCardHidden();
}

void BattleScene::SetHeroCardAside(bool isAside)
{
    _isHeroCardAside = isAside;
    DrawHeroCardAside(isAside);
}

void BattleScene::HideFightButton()
{
    _isFightButtonShown = false;
    DrawFightButtonHidden();
}

void BattleScene::ShowFightButton()
{
    _isFightButtonShown = true;
    DrawFightButton();
}

void BattleScene::HideCancelButton()
{
    _isCancelButtonShown = false;
    _isFleeButtonShown = false;
    DrawCancelButtonHidden();
}

void BattleScene::ShowCancelButton()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const bool hasAttacked = dungeon != nullptr && dungeon->Battle != nullptr &&
                             dungeon->Battle->HasHeroAttackedAtLeastOnce;
    _isCancelButtonShown = !hasAttacked;
    _isFleeButtonShown = hasAttacked;
    DrawCancelButton();
}

void BattleScene::HighlightParry()
{
    _isShowingParry = true;
    DrawParry();
}

void BattleScene::ClickFlee()
{
    if (_isFleeButtonShown && FleeAction)
    {
        FleeAction();
    }
}

void BattleScene::ClickCancel()
{
    if (_isCancelButtonShown && CancelAction)
    {
        CancelAction();
    }
}

void BattleScene::OnDismiss()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr ||
        dungeon->Battle->HasHeroAttackedAtLeastOnce)
    {
        return;
    }
    if (DismissAction)
    {
        DismissAction();
    }
}

void BattleScene::Reset()
{
    FleeAction = nullptr;
    CancelAction = nullptr;
    DismissAction = nullptr;
    isIntroAnimationCompleted = false;
    _isShowingParry = false;
    _isHeroCardShown = false;
    _isHeroCardAside = false;
    _isFightButtonShown = false;
    _isCancelButtonShown = false;
    _isFleeButtonShown = false;
    DrawReset();
}

} // namespace game

#include "ui/frontend/FrontendRoutes.h"

#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "engine/Random.h"
#include "model/CurrentRun.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "presenters/OnlineDialogs.h"
#include "rules/HeroUtil.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

FrontendRoutes::GameModeOpener& GameModeOpenerSlot()
{
    static FrontendRoutes::GameModeOpener opener;
    return opener;
}

} // namespace

bool FrontendRoutes::HasGameModes() const
{
    return static_cast<bool>(GameModeOpenerSlot());
}

void FrontendRoutes::ShowGameModes(std::function<void()> onClosed)
{
    if (const GameModeOpener& opener = GameModeOpenerSlot())
    {
        opener(std::move(onClosed));
    }
    else if (onClosed)
    {
        onClosed();
    }
}

void FrontendRoutes::SetGameModeOpener(GameModeOpener opener)
{
    GameModeOpenerSlot() = std::move(opener);
}

ForwardingRoutes::ForwardingRoutes(std::unique_ptr<FrontendRoutes> inner)
    : _inner(inner != nullptr ? std::move(inner) : std::make_unique<FrontendRoutes>())
{
}

bool FrontendRoutes::HasDailyChallenge() const
{
    return OnlineDialogs::Get().HasDailyChallenge();
}

void FrontendRoutes::ShowDailyChallenge()
{
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_DAILY_CHALLENGE);
    OnlineDialogs::Get().OpenDailyChallenge();
}

void FrontendRoutes::BeginStandardRun()
{
    // Without a selection screen to choose on (the selection is opened by StandardMode, which
    // the installed routes call), the first hero the player has unlocked sets out.
    HeroClass hero = HeroClass::warrior;
    for (HeroClass candidate : {HeroClass::warrior, HeroClass::rogue, HeroClass::mage,
                                HeroClass::priest, HeroClass::necromancer, HeroClass::hunter})
    {
        if (HeroUtil::IsUnlocked(candidate))
        {
            hero = candidate;
            break;
        }
    }
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<CreateNewRunTask>());
    timeline.QueueAction(
        []
        {
            GameState* meta = CurrentRun::Meta();
            if (meta == nullptr)
            {
                return;
            }
            engine::Random generator = engine::Random::Unseeded();
            meta->GameMode = std::make_unique<GameModeZozedirudu>();
            meta->CurrentJourney = Zozedirudu::GenerateZozedirudu(generator);
        });
    timeline.QueueAction(std::make_shared<BeginDungeonRunTask>(hero, nullptr));
    LocationUtil::StartShowMap();
}

// Until a screen installs its routes, the menu of a game without them answers.
template <> FrontendRoutes& PresenterSlot<FrontendRoutes>::Headless()
{
    static FrontendRoutes base;
    return base;
}

} // namespace game

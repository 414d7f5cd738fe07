#include "tasks/AddCoinsWithAnimationTask.h"

#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "model/CurrentRun.h"
#include "tasks/AddCoinsTask.h"
#include "tasks/ShowFlyingSpriteTask.h"
#include "tasks/TaskRoutines.h"

namespace game
{
namespace
{

constexpr double FIRST_COIN_DELAY = 0.2;
constexpr double COIN_STAGGER = 0.1;
constexpr const char* CORE_UI_BUNDLE = "coreui";

} // namespace

AddCoinsWithAnimationTask::AddCoinsWithAnimationTask(int amount, Hero* hero,
                                                     engine::SceneObject* source,
                                                     engine::SceneObject* destination)
    : _amount(amount), _hero(hero), _source(source), _destination(destination)
{
}

void AddCoinsWithAnimationTask::Play()
{
    Execute(_amount, _hero, _source, _destination, shared_from_this());
}

void AddCoinsWithAnimationTask::Execute(int amount, Hero* /*hero*/, engine::SceneObject* source,
                                        engine::SceneObject* destination,
                                        const std::shared_ptr<Task>& task)
{
    for (int i = 0; i < amount; ++i)
    {
        const std::string channel = CoinChannel(i);
        const double delay = FIRST_COIN_DELAY + COIN_STAGGER * i;
        auto flight = std::make_shared<Task>();
        flight->SetName("CoinFlight");
        flight->SetChannel(channel);
        flight->SetAction(
            [source, destination, delay, channel](Task& self)
            {
                // Behind the flight on its channel: the gold arrives once the coin is there.
                auto gain = [channel]
                {
                    auto add = std::make_shared<AddCoinsTask>(1, CurrentRun::Dungeon(), false);
                    add->SetChannel(channel);
                    Timeline::Instance().QueueAction(add);
                };
                ShowFlyingSpriteTask::Execute(CORE_UI_BUNDLE, CoreUiAssetsLoader::ICON_COIN, source,
                                              destination, static_cast<float>(delay), gain,
                                              self.shared_from_this());
            });
        Timeline::Instance().QueueAction(flight);
    }
    TaskRoutines::Complete(task);
}

std::string AddCoinsWithAnimationTask::CoinChannel(int index)
{
    return COIN_CHANNEL_PREFIX + std::to_string(index);
}

} // namespace game

#pragma once

#include "core/Task.h"

#include <memory>
#include <string>

namespace engine
{
class SceneObject;
}

namespace game
{

class Hero;

// Gains gold coin by coin: each coin flies from the source to the destination on a channel of
// its own and adds 1 gold when it lands, while the channel that queued the task goes on at
// once.
class AddCoinsWithAnimationTask final : public Task
{
public:
    static constexpr const char* COIN_CHANNEL_PREFIX = "coins";

    AddCoinsWithAnimationTask(int amount, Hero* hero, engine::SceneObject* source,
                              engine::SceneObject* destination);

    void Play() override;

    // Coin i flies on the channel "coins" followed by i, after 0.2 + 0.1 i seconds; the task
    // (when given) completes before any coin has landed. An amount of 0 or less queues nothing.
    static void Execute(int amount, Hero* hero, engine::SceneObject* source,
                        engine::SceneObject* destination, const std::shared_ptr<Task>& task);
    static std::string CoinChannel(int index);

private:
    int _amount;
    // Kept for the callers' sake; the coins do not need the hero.
    Hero* _hero;
    engine::SceneObject* _source;
    engine::SceneObject* _destination;
};

} // namespace game

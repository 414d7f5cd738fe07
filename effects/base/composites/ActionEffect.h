#pragma once

#include "model/Effect.h"

#include <functional>

namespace game
{

// A plain step inside an effect list: applying it runs its callback, when it has one. The callback
// is not saved.
class ActionEffect final : public Effect
{
public:
    ActionEffect();
    explicit ActionEffect(std::function<void()> action);
    ~ActionEffect() override;

    void Apply() override;

    std::function<void()> Action;
};

} // namespace game

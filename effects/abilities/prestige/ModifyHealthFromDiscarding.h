#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: every discard gives back a different amount of health.
class ModifyHealthFromDiscarding final : public Effect
{
public:
    ModifyHealthFromDiscarding();
    explicit ModifyHealthFromDiscarding(int amount);
    ~ModifyHealthFromDiscarding() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    int _amount = 0;
};

} // namespace game

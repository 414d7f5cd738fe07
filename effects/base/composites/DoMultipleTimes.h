#pragma once

#include "model/Effect.h"

#include <memory>

namespace game
{

// Applies its child a number of times, read once per application from a provider.
class DoMultipleTimes final : public Effect
{
public:
    DoMultipleTimes();
    DoMultipleTimes(int times, std::shared_ptr<Effect> effectToExecute);
    DoMultipleTimes(std::shared_ptr<IProvidesValue<int>> times,
                    std::shared_ptr<Effect> effectToExecute);
    ~DoMultipleTimes() override;

    void Describe(engine::ObjectMapper& mapper);
    // Reads the count once; each pass writes this effect's tile into the child and applies it.
    // A count of 0 or less makes no pass.
    void Apply() override;

    std::shared_ptr<IProvidesValue<int>> TimesToExecute;
    std::shared_ptr<Effect> EffectToExecute;
};

} // namespace game

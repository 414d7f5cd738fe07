#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gives the hero a fresh buff of its kind when its own tile is taken. Stealth goes through the
// hero's stealth rule, with its sound and animation, rather than as a bare buff.
class GainBuffOnAcquire final : public Effect
{
public:
    GainBuffOnAcquire();
    explicit GainBuffOnAcquire(std::string buffType);
    ~GainBuffOnAcquire() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;
    void Apply() override;

private:
    std::string _buffType;
};

} // namespace game

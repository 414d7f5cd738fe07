#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Heals the hero of its tile's locator, queued behind the work already waiting, with the
// tile as the source and the default sound.
class Heal final : public Effect
{
public:
    Heal();
    explicit Heal(int heal);
    ~Heal() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    std::string PrimaryAttributeString() const override;

private:
    int _heal = 0;
};

} // namespace game

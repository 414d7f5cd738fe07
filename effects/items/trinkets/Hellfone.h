#pragma once

#include "model/Effect.h"

namespace game
{

// Summons the demon minion and destroys every curse on the board, the minion growing sturdier
// (and healed to full) for each curse destroyed.
class Hellfone final : public Effect
{
public:
    Hellfone();
    explicit Hellfone(int healthPerCurse);
    ~Hellfone() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    static constexpr const char* MINION_ID = "MinionZevevuz";

private:
    int _healthPerCurse = 0;
};

} // namespace game

#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Lying on the board it gathers a gold for every monster that dies next to it, and pays the
// gathered gold out when it is taken.
class Bounty final : public Effect
{
public:
    Bounty();
    ~Bounty() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnMonsterDeath(Monster* monster) override;
    std::string PrimaryAttributeString() const override;

    int CoinValue() const { return _coinValue; }

private:
    int _coinValue = 0;
};

} // namespace game

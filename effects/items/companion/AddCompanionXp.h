#pragma once

#include "model/Effect.h"

namespace game
{

class Companion;

// Gives the companion experience; enough of it raises the companion one level (at most one
// level per gain), keeping what is left over.
class AddCompanionXp final : public Effect
{
public:
    AddCompanionXp();
    explicit AddCompanionXp(int amount);
    ~AddCompanionXp() override;

    void Describe(engine::ObjectMapper& mapper);
    // The first companion of the belt gains the amount.
    void Apply() override;
    // At the last level the experience still gathers, but no level follows.
    static void Apply(Companion& companion, int amount);

private:
    int _amount = 0;
};

} // namespace game

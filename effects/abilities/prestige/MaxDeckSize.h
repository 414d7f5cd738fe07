#pragma once

#include "model/Effect.h"

namespace game
{

// A rule that changes the size limit of the hero's deck.
class MaxDeckSize final : public Effect
{
public:
    MaxDeckSize();
    explicit MaxDeckSize(int delta);
    ~MaxDeckSize() override;

    void Describe(engine::ObjectMapper& mapper);
    int ModifyMaxDeckSize(int maxDeckSize) const override;

private:
    int _delta = 0;
};

} // namespace game

#pragma once

#include "model/Effect.h"

namespace game
{

// A marker with no behaviour of its own.
class OverwhelmedTextNotifier final : public Effect
{
public:
    OverwhelmedTextNotifier();
    ~OverwhelmedTextNotifier() override;
};

} // namespace game

#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Only one tile of its id may be carried: it cannot be taken while the belt holds a tile with
// the same id.
class Unique final : public Effect
{
public:
    Unique();
    ~Unique() override;

    bool CanAcquire() const override;
    std::string CantAcquireReason() const override;
};

} // namespace game

#pragma once

#include "model/Effect.h"

namespace game
{

// Re-draws the top bar, its hero bubble and its deck counter, when there is a top bar.
class SyncTopBar final : public Effect
{
public:
    SyncTopBar();
    ~SyncTopBar() override;

    void Apply() override;
};

} // namespace game

#pragma once

namespace game::testing
{

// Process-wide state reset without a run: for tests that must start with no run at all, and the
// benchmarks that play runs after others have booted the game.
void ResetProcessState();

} // namespace game::testing

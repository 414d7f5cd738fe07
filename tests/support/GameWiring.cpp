#include "ui/GameWiring.h"

#include <gtest/gtest.h>

namespace
{

// Every test program has the higher folders' pieces in the lower ones' seams, as the game has
// once start-up has installed them; a test that puts its own in a seam puts the game's back
// after.
class GameWiringEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override { game::GameWiring::Install(); }
};

const auto* const GAME_WIRING = ::testing::AddGlobalTestEnvironment(new GameWiringEnvironment);

} // namespace

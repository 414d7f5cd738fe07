#include "content/ContentCatalogue.h"

#include <gtest/gtest.h>

namespace
{

// Every test program asks the game's own catalogue, as the game does once start-up has
// installed it; tests that want other tiles put their builders into the tile factory, which
// this catalogue asks, or install a catalogue of their own and put this one back after.
class InstalledCatalogueEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override { game::ContentCatalogue::Install(); }
};

const auto* const INSTALLED_CATALOGUE =
    ::testing::AddGlobalTestEnvironment(new InstalledCatalogueEnvironment);

} // namespace

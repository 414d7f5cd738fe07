#include "core/assets/AssetManager.h"
#include "ui/art/GameAssetCatalog.h"

#include <gtest/gtest.h>

namespace
{

// Every test program sees the game's own sprite recipes, as the game does once start-up has
// installed them; a test that wants a smaller catalogue still puts its own in place.
class ArtRecipesEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        game::AssetManager::InstallCatalogFiller(&game::GameAssetCatalog::Register);
    }
};

const auto* const ART_RECIPES = ::testing::AddGlobalTestEnvironment(new ArtRecipesEnvironment);

} // namespace

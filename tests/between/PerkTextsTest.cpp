#include "content/TileFactory.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "model/Trait.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TextFit.h"
#include "text/Colorizer.h"
#include "text/Languages.h"
#include "ui/between/TraitSelection.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A headless engine with the game scene and the packs the perk choice rows are made from.
class PerkTextsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                                      Assets::ASSET_BUNDLE_EFFECTS,
                                      std::string(Assets::TraitAssetLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        ChromePresenters::Install();
    }

    void TearDown() override
    {
        UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id);
        InstallHeadlessPresenters();
        ResetProcessState();
        EngineFixture::TearDown();
    }
};

// The choice row is the narrowest place a perk's name and description are shown in whole: each
// perk any hero can hold or be offered, in every language, reads inside the row's boxes.
TEST_F(PerkTextsTest, EveryPerksNameAndDescriptionFitTheChoiceRowInEveryLanguage)
{
    const auto prototypes = TileFactory::AllTraits();
    ASSERT_FALSE(prototypes.empty());
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        // The markup expanded as the loading screen does, card links named by their tiles.
        StringResource::Colorizer::SetTileNameResolver(
            [](const std::string& tileId) -> std::optional<std::string>
            {
                const auto tile = TileFactory::TileById(tileId, nullptr);
                return tile != nullptr ? std::optional<std::string>(tile->Tile::GetName())
                                       : std::nullopt;
            });
        StringResource::Colorizer::ColorizeStrings(true);
        for (const auto& prototype : prototypes)
        {
            SCOPED_TRACE(prototype->Id);
            std::shared_ptr<Trait> perk = TileFactory::PerkById(prototype->Id);
            ASSERT_NE(perk, nullptr);
            TraitSelectionRow* row = TraitSelectionRow::Create(perk);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->Title.Get(), nullptr);
            ASSERT_NE(row->Description.Get(), nullptr);
            EXPECT_FALSE(row->Title->Text().empty());
            EXPECT_FALSE(row->Description->Text().empty());
            const std::vector<std::string> overflowing =
                OverflowingLabels({row->Title.Get(), row->Description.Get()});
            EXPECT_TRUE(overflowing.empty()) << ::testing::PrintToString(overflowing);
            EXPECT_EQ(LeakingLabels({row->Title.Get(), row->Description.Get()}, language->Id),
                      std::vector<std::string>{});
            row->Recycle();
            row->Object().SetActive(false);
        }
    }
}

} // namespace
} // namespace game::testing

#include "ui/online/ScoreCalculationDialog.h"

#include "core/DebounceHelper.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "profile/RunHistory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/online/OnlineScreens.h"
#include "ui/runend/RunSummaryScreens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

RunDetail Record(int special, bool victory)
{
    RunDetail detail;
    detail.MonstersDefeated = 7;
    detail.TilesAcquired = 11;
    detail.GemDeckValue = 40;
    detail.LeftoverGems = 3;
    detail.LeftoverGold = 9;
    detail.SpecialScoring = special;
    detail.IsVictory = victory;
    detail.SpeedBonus = 55;
    detail.Score = 1234;
    return detail;
}

// The breakdown on a headless engine with the game scene and the real packs it is made from.
class ScoreCalculationDialogTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
    }

    void TearDown() override
    {
        OnlineScreens::Uninstall();
        ResetProcessState();
        EngineFixture::TearDown();
    }

    // The shown rows as "label = value".
    static std::vector<std::string> Shown(const ScoreCalculationDialog& dialog)
    {
        std::vector<std::string> lines;
        for (ScoreCalculationRow* row : dialog.Rows())
        {
            if (row->Object().IsActiveInHierarchy())
            {
                lines.push_back(row->label->Text() + " = " + row->value->Text());
            }
        }
        return lines;
    }
};

TEST_F(ScoreCalculationDialogTest, RowsFollowTheRecordWithTheTotalLast)
{
    const std::vector<std::string> fixed = {"7 monsters defeated (x4) = 28",
                                            "11 tiles acquired (x2) = 22", "Gem value of deck = 40",
                                            "Leftover gems = 3", "9 leftover coins (x5) = 45"};
    struct Case
    {
        int special;
        bool victory;
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {0, false, {}},
        {-5, false, {}},
        {12, false, {"Special Mutation bonus = 12"}},
        {0, true, {"Speed Bonus = 55"}},
        {12, true, {"Special Mutation bonus = 12", "Speed Bonus = 55"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.special) + (c.victory ? " victory" : " defeat"));
        ScoreCalculationDialog* dialog =
            ScoreCalculationDialog::Create(Record(c.special, c.victory));
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        std::vector<std::string> expected = fixed;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        expected.push_back(" = ");
        expected.push_back("Total = 1234");
        EXPECT_EQ(Shown(*dialog), expected);
        // The total sits at row 6 with neither extra line, at row 8 with both.
        const std::vector<ScoreCalculationRow*> rows = dialog->Rows();
        const std::size_t total = 6 + c.extra.size();
        ASSERT_LT(total, rows.size());
        EXPECT_EQ(rows[total]->label->Text(), "Total");
        UiStackManager::Pop(MAIN);
        DebounceHelper::Instance().Forget();
    }
}

TEST_F(ScoreCalculationDialogTest, TheGameStandsStillWhileOpenAndRunsAgainOnceClosed)
{
    ScoreCalculationDialog* dialog = ScoreCalculationDialog::Create(Record(0, true));
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    EXPECT_EQ(GetEngine().GetTime().TimeScale(), 0.0);
    EXPECT_EQ(UiStackManager::Peek(MAIN), dialog);
    OkCancelBottomBar* bar = dialog->Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->OkButton()->Object().IsActiveInHierarchy());
    bar->CancelButton()->Invoke();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(GetEngine().GetTime().TimeScale(), 1.0);
    EXPECT_EQ(UiStackManager::Peek(MAIN), nullptr);
}

TEST_F(ScoreCalculationDialogTest, TheRunSummarysScoreOpensItsBreakdownAndADoubleCancelClosesOnlyIt)
{
    OnlineScreens::Install();
    SummaryScreen* summary = SummaryScreen::Create(Record(0, true), false, [] {});
    ASSERT_NE(summary, nullptr);
    summary->Show(false);
    engine::TextGraphic* score = summary->Value("SCORE_LABEL");
    ASSERT_NE(score, nullptr);
    score->Object().GetComponent<engine::Button>()->Invoke();
    auto* dialog = dynamic_cast<ScoreCalculationDialog*>(UiStackManager::Peek(MAIN));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(*dialog).back(), "Total = 1234");

    DebounceHelper::Instance().Forget();
    OkCancelBottomBar* bar = dialog->Bar();
    ASSERT_NE(bar, nullptr);
    bar->CancelButton()->Invoke();
    bar->CancelButton()->Invoke();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(UiStackManager::Peek(MAIN), summary);
}

} // namespace
} // namespace game::testing

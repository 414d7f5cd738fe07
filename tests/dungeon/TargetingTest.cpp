#include "core/Timeline.h"
#include "effects/base/IRequiresTarget.h"
#include "effects/base/TargetedEffect.h"
#include "model/Belt.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tests/dungeon/DungeonViewFixture.h"
#include "ui/dungeon/DungeonHighlightManager.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"
#include "ui/dungeon/TileTargetBehavior.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;

// Offers the board's monsters as targets and writes down the ones it is applied to.
class HitRecorder final : public Effect, public IRequiresTarget
{
public:
    explicit HitRecorder(std::vector<std::string>* hits) : _hits(hits) {}
    TileList ValidTargets() const override
    {
        TileList monsters;
        for (const auto& tile : CurrentRun::Dungeon()->Board->Tiles)
        {
            if (tile != nullptr && tile->AsMonster() != nullptr)
            {
                monsters.push_back(tile);
            }
        }
        return monsters;
    }
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(Tile* target) override
    {
        _hits->push_back(target->Guid);
        return true;
    }

private:
    std::vector<std::string>* _hits;
};

class TargetingTest : public DungeonViewFixture
{
protected:
    void SetUp() override
    {
        DungeonViewFixture::SetUp();
        StartDungeon();
        Run(1.0, 0.05);
        dart = flow::BuildItem("Dart", ItemType::Ranged, 0);
        dart->Id = "Dart";
        dart->AddEffect(std::make_shared<TargetedEffect>());
        dart->AddEffect(std::make_shared<HitRecorder>(&hits));
        Dungeon().Belt->SetTileAt(0, dart);
    }

    static std::vector<std::shared_ptr<Tile>> Monsters()
    {
        std::vector<std::shared_ptr<Tile>> monsters;
        for (const auto& tile : TheBoard().Tiles)
        {
            if (tile != nullptr && tile->AsMonster() != nullptr)
            {
                monsters.push_back(tile);
            }
        }
        return monsters;
    }

    std::shared_ptr<Tile> dart;
    std::vector<std::string> hits;
};

TEST_F(TargetingTest, TheTargetsRiseAboveTheShadeAndTheOnePickedIsHit)
{
    const auto monsters = Monsters();
    ASSERT_GE(monsters.size(), 2u);
    SelectTileInBeltTask::Execute(dart.get(), Dungeon().Belt.get(), true);
    Settle();

    engine::SceneObject* above = DungeonViews::AboveDungeon();
    for (const auto& monster : monsters)
    {
        engine::SceneObject* view = ViewOf(*monster);
        EXPECT_EQ(view->Parent(), above) << monster->Guid;
        EXPECT_NE(view->GetComponent<TileTargetBehavior>(), nullptr) << monster->Guid;
        EXPECT_FALSE(view->GetComponent<SelectTileOnBoardBehavior>()->WouldActOnClick())
            << "a target's own tap waits until the targeting ends";
    }
    EXPECT_NE(DungeonHighlightManager::Instance().Shade(), nullptr);
    const auto bystander = FirstTile(false);
    EXPECT_NE(ViewOf(*bystander)->Parent(), above);

    // The player picks the second monster.
    const auto& picked = monsters[1];
    ViewOf(*picked)->GetComponent<TileTargetBehavior>()->OnPointerUp({});
    Settle();

    EXPECT_THAT(hits, ElementsAre(picked->Guid));
    for (const auto& monster : monsters)
    {
        engine::SceneObject* view = ViewOf(*monster);
        EXPECT_EQ(view->GetComponent<TileTargetBehavior>(), nullptr) << monster->Guid;
        EXPECT_NE(view->Parent(), above) << "back on the board";
    }
    EXPECT_EQ(DungeonHighlightManager::Instance().Shade(), nullptr);
    EXPECT_FALSE(Dungeon().Belt->IsTileSelected(dart.get()));

    // The taps come back shortly after.
    Run(1.0, 0.05);
    Settle();
    for (const auto& monster : monsters)
    {
        EXPECT_TRUE(ViewOf(*monster)->GetComponent<SelectTileOnBoardBehavior>()->WouldActOnClick())
            << monster->Guid;
    }
}

} // namespace
} // namespace game::testing

#include "core/CameraUtil.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "rules/LocationUtil.h"
#include "tests/support/WindowFixture.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/map/NavigableMap.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The booted game in its window between the first and the second dungeon of a seeded run: the
// journey map walks the hero on and the confirm key sets out.
class MapScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        StartSeededDungeon();
        // The dungeon was started past the menu, which is still up: it goes as a start does.
        if (MainMenuButtons* menu = MainMenuButtons::Instance())
        {
            menu->Dismiss();
            menu->Object().SetActive(false);
        }
        GameState& meta = *CurrentRun::Meta();
        meta.CurrentJourney->Dungeons[0]->IsCompleted = true;
        meta.CurrentDungeonIndex = 1;
        meta.DungeonsCompleted = 1;
        CurrentRun::Instance().SetDungeonState(nullptr);
        Idle();
    }

    // A key pressed as a player would: a repeat of the same key within a second is dropped.
    void Press(const std::string& key)
    {
        Key(key);
        Frames(70);
    }
};

TEST_F(MapScreenTest, TheMapSlidesInUnfoldsWalksTheTokenUnderTheCameraAndTheConfirmKeySetsOut)
{
    LocationUtil::StartShowMap();
    NavigableMap* map = NavigableMap::Current();
    ASSERT_NE(map, nullptr);
    ASSERT_GT(map->Waypoints().size(), 2u);
    const engine::Vec3 start = map->TokenPosition();
    // It comes down from above, folded, and opens once it has landed.
    const float restY = map->Object().GetTransform().LocalPosition().y;
    Frames(10);
    EXPECT_EQ(map->CurrentPhase(), NavigableMap::Phase::Sliding);
    EXPECT_FALSE(map->IsRevealed());
    const float sliding = map->Object().GetTransform().LocalPosition().y;
    Frames(5);
    EXPECT_LT(map->Object().GetTransform().LocalPosition().y, sliding) << "it slides down";
    const auto slide = Shot("1-sliding");
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(PumpUntil([map] { return map->IsRevealed(); }));
    EXPECT_LT(map->Object().GetTransform().LocalPosition().y, restY + 1.0f);
    Frames(4);
    const auto unfolding = Shot("2-unfolding");
    ASSERT_NE(unfolding, nullptr);
    EXPECT_EQ(map->TokenPosition(), start) << "the token waits until the map is open";

    // The walk: the camera slides onto the token and then follows it as far as the whole map
    // stays on the screen.
    ASSERT_TRUE(PumpUntil([map, start] { return !(map->TokenPosition() == start); }));
    engine::Camera* camera = CameraUtil::MainCamera();
    ASSERT_NE(camera, nullptr);
    const auto mapOnScreen = [map, camera](const char* when)
    {
        const engine::Vec2 pixels = camera->PixelSize();
        const auto* sheet = map->Parchment()->GetComponent<engine::RectTransform>();
        ASSERT_NE(sheet, nullptr);
        for (const engine::Vec3& corner : sheet->WorldCorners())
        {
            const engine::Vec3 at = camera->WorldToScreenPoint(corner);
            EXPECT_GE(at.x, pixels.x * 0.025f) << when;
            EXPECT_LE(at.x, pixels.x * 0.975f) << when;
            EXPECT_GE(at.y, pixels.y * 0.025f) << when;
            EXPECT_LE(at.y, pixels.y * 0.975f) << when;
        }
    };
    const engine::Vec3 eye = camera->Object().GetTransform().Position();
    EXPECT_FLOAT_EQ(eye.z, CameraUtil::REST_POSITION.z);
    mapOnScreen("walking");
    const auto walking = Shot("3-walking");
    ASSERT_NE(walking, nullptr);
    EXPECT_FALSE(map->IsWalked());
    // The confirm key during the walk puts the token at the end of its route.
    Press("Return");
    ASSERT_TRUE(map->IsWalked());
    const engine::Vec3 end = map->TokenPosition();
    Frames(10);
    EXPECT_EQ(map->TokenPosition(), end);
    EXPECT_EQ(map->OkBar(), nullptr) << "the bar waits for the card";

    // A second on, the caps and the card under its rising glass; then the bar.
    ASSERT_TRUE(PumpUntil([map] { return map->CurrentPhase() == NavigableMap::Phase::Carding; }));
    Frames(20);
    const auto rising = Shot("4-card-rising");
    ASSERT_NE(rising, nullptr);
    ASSERT_TRUE(PumpUntil([map] { return map->OkBar() != nullptr; }));
    const GameState& meta = *CurrentRun::Meta();
    const auto& caps = map->Caps();
    ASSERT_EQ(caps.size(), static_cast<std::size_t>(NavigableMap::PROGRESS_NODES));
    for (std::size_t i = 0; i < caps.size(); ++i)
    {
        EXPECT_EQ(caps[i].Visible, i < meta.CurrentJourney->Dungeons.size()) << i;
        EXPECT_EQ(caps[i].Crossed, i == 0) << i;
    }
    EXPECT_EQ(map->CardWords(), LocationNameWords(meta.CurrentJourney->Dungeons[1]->Name));
    // The words pop in one after another.
    ASSERT_NE(map->CardWord(1), nullptr);
    Frames(5);
    EXPECT_GT(map->CardWord(0)->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(map->CardWord(1)->GetTransform().LocalScale().x, 0.0f);
    Idle();
    EXPECT_NEAR(map->CardWord(0)->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    const auto walked = Shot("5-walked");
    ASSERT_NE(walked, nullptr);
    mapOnScreen("walked");
    // Every word of the name is set whole on its line, inside the glass, clear of the others.
    const auto* glass = map->Glass()->GetComponent<engine::RectTransform>();
    ASSERT_NE(glass, nullptr);
    const auto glassCorners = glass->WorldCorners();
    std::vector<std::array<engine::Vec3, 4>> words;
    for (int slot = 0; map->CardWord(slot) != nullptr; ++slot)
    {
        auto* label = map->CardWord(slot)->GetComponent<engine::TextLabel>();
        ASSERT_NE(label, nullptr);
        if (label->Text().empty())
        {
            continue;
        }
        EXPECT_EQ(label->Layout().Lines().size(), 1u) << label->Text() << " is broken";
        const auto corners = label->GetRectTransform().WorldCorners();
        EXPECT_GE(corners[0].x, glassCorners[0].x) << label->Text();
        EXPECT_LE(corners[2].x, glassCorners[2].x) << label->Text();
        for (const auto& other : words)
        {
            const bool apart = other[2].x <= corners[0].x || corners[2].x <= other[0].x ||
                               other[2].y <= corners[0].y || corners[2].y <= other[0].y;
            EXPECT_TRUE(apart) << label->Text();
        }
        words.push_back(corners);
    }
    EXPECT_FALSE(words.empty());

    // Then the key sets out: the map slides up and away in a second, the camera goes home and
    // the second dungeon is dealt.
    const engine::Handle<engine::SceneObject> leaving(&map->Object());
    const float restingY = map->Object().GetTransform().LocalPosition().y;
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() == nullptr; }));
    bool seenLeaving = false;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const engine::SceneObject* object = leaving.Get();
            seenLeaving =
                seenLeaving || (object != nullptr && object->IsActiveInHierarchy() &&
                                object->GetTransform().LocalPosition().y > restingY + 1.0f);
            return object == nullptr;
        }))
        << "gone a second later";
    EXPECT_TRUE(seenLeaving) << "the map slides up and away rather than vanish";
    ASSERT_TRUE(PumpUntil(
        []
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            return dungeon != nullptr && dungeon->AreInitialTasksCompleted;
        }));
    EXPECT_EQ(CurrentRun::Meta()->CurrentDungeonIndex, 1);
    Idle();
    const engine::Vec3 home = CameraUtil::MainCamera()->Object().GetTransform().Position();
    EXPECT_NEAR(home.x, CameraUtil::REST_POSITION.x, 1e-3f);
    EXPECT_NEAR(home.y, CameraUtil::REST_POSITION.y, 1e-3f);
    const auto next = Shot("6-next-board");
    ASSERT_NE(next, nullptr);
}

} // namespace
} // namespace game::testing

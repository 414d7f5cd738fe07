#include "tests/support/SteppedRunFixture.h"

#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "profile/CurrentPlatform.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "ui/battle/BattleScene.h"
#include "ui/battle/MonsterViewActions.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace game::testing
{

void SteppedRunFixture::SetUp()
{
    RunFixture::SetUp();
    std::random_device device;
    _dataFolder = std::filesystem::temp_directory_path() /
                  ("ninecell-run-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_dataFolder);
    PlatformSettings settings;
    settings.dataPath = _dataFolder.string();
    CurrentPlatform::Install(std::move(settings));
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
}

void SteppedRunFixture::TearDown()
{
    Timeline::Instance().ClearQueue();
    UiStackManager::Initialize();
    BattleScene::Close();
    EngineHost::Install(nullptr);
    _engine.reset();
    RunFixture::TearDown();
    CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void SteppedRunFixture::Step(double seconds)
{
    _engine->Step(seconds);
}

void SteppedRunFixture::Settle(double maxSeconds)
{
    // Longer than the longest delay a battle leaves behind without a task (a death's second).
    constexpr double QUIET = 1.5;
    double quiet = 0.0;
    for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += FRAME)
    {
        quiet = Timeline::Instance().QueuedEventCount() == 0 ? quiet + FRAME : 0.0;
        if (quiet >= QUIET)
        {
            return;
        }
        Step(FRAME);
    }
    ADD_FAILURE() << "the timeline never went quiet: " << Timeline::Instance().QueuedEventCount()
                  << " tasks still wait";
}

void SteppedRunFixture::EnterBattle(Monster& monster)
{
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
        std::static_pointer_cast<Tile>(monster.shared_from_this()), &TheBoard()));
    Settle();
}

void SteppedRunFixture::Fight(Monster& monster)
{
    MonsterViewActions::RightActionSelected(monster);
    Settle();
}

} // namespace game::testing

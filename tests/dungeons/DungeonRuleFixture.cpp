#include "tests/dungeons/DungeonRuleFixture.h"

#include "content/Dungeons.h"
#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "profile/CurrentPlatform.h"
#include "tests/dungeons/StandInCatalogue.h"
#include "ui/battle/BattleScene.h"

#include <random>
#include <system_error>
#include <utility>

namespace game::testing
{

void DungeonRuleFixture::SetUp()
{
    RunFixture::SetUp();
    std::random_device device;
    _dataFolder =
        std::filesystem::temp_directory_path() /
        ("ninecell-dungeons-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_dataFolder);
    PlatformSettings settings;
    settings.dataPath = _dataFolder.string();
    CurrentPlatform::Install(std::move(settings));
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
    InstallStandInCatalogue();
}

void DungeonRuleFixture::TearDown()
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

SubDungeon& DungeonRuleFixture::EnterDungeon(const std::string& id)
{
    auto journey = std::make_unique<Journey>();
    journey->Dungeons.push_back(Dungeons::SubDungeonById(id));
    Meta().CurrentJourney = std::move(journey);
    Meta().CurrentDungeonIndex = 0;
    Dungeon().DungeonDeck.Empty();
    return *Meta().CurrentDungeon();
}

void DungeonRuleFixture::StackDeck(std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
    {
        Dungeon().DungeonDeck.AddCard(Build(id));
    }
}

std::shared_ptr<Tile> DungeonRuleFixture::Build(const std::string& id)
{
    return TileFactory::TileById(id, &RunProvider());
}

void DungeonRuleFixture::Step(double seconds)
{
    _engine->Step(seconds);
}

void DungeonRuleFixture::Settle(double maxSeconds)
{
    constexpr double FRAME = 0.05;
    for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += FRAME)
    {
        if (Timeline::Instance().QueuedEventCount() == 0)
        {
            return;
        }
        Step(FRAME);
    }
    ADD_FAILURE() << "the timeline never went quiet: " << Timeline::Instance().QueuedEventCount()
                  << " tasks still wait";
}

} // namespace game::testing

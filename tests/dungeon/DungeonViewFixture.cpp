#include "tests/dungeon/DungeonViewFixture.h"

#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/DungeonViews.h"

namespace game::testing
{
namespace
{

class RecordingToasts final : public HeadlessToastPresenter
{
public:
    explicit RecordingToasts(std::vector<std::string>* toasts) : _toasts(toasts) {}
    void ShowError(const std::string& message, double /*seconds*/) override
    {
        _toasts->push_back(message);
    }

private:
    std::vector<std::string>* _toasts;
};

// The core interface pack (the box, the shade), read once for the whole program.
void LoadCoreInterfacePack(engine::Engine& engine)
{
    LoadSourcePacks(engine, {Assets::ASSET_BUNDLE_CORE_UI});
}

} // namespace

void DungeonViewFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallHeadlessPresenters();
    world.Install();
    ToastPresenter::Slot::Install(std::make_unique<RecordingToasts>(&toasts));
    LoadCoreInterfacePack(GetEngine());
    directory = &GameScene::Build(GetEngine().Scenes());
    DungeonViews::Build(*directory);
    DungeonViews::SetTileViewFactory(
        [this](Tile& tile)
        {
            engine::SceneObject& object =
                GetEngine().Scenes().CreateObject(tile.Id.empty() ? "tile" : tile.Id);
            object.AddComponent<StandInTileView>().Attach(&tile);
        });
}

void DungeonViewFixture::TearDown()
{
    world.Uninstall();
    DungeonViews::SetTileViewFactory({});
    DungeonViews::Uninstall();
    InstallHeadlessPresenters();
    ResetProcessState();
    EngineFixture::TearDown();
}

void DungeonViewFixture::StartDungeon(std::int32_t seed)
{
    world.StartRun(seed);
    Settle();
}

engine::SceneObject* DungeonViewFixture::ViewOf(const Tile& tile)
{
    View* view = tile.GetView();
    return view != nullptr ? &view->Object() : nullptr;
}

std::shared_ptr<Tile> DungeonViewFixture::FirstTile(bool monster)
{
    for (const auto& tile : TheBoard().Tiles)
    {
        if (tile != nullptr && (tile->AsMonster() != nullptr) == monster)
        {
            return tile;
        }
    }
    return nullptr;
}

} // namespace game::testing

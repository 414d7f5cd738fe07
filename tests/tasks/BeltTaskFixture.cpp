#include "tests/tasks/BeltTaskFixture.h"

#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/View.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "presenters/BeltPresenter.h"
#include "presenters/BoardPresenter.h"
#include "presenters/FlightPresenter.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/SpiderPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "rules/ExhaustedItemManager.h"

namespace game::testing
{
namespace
{

void ResetPresenters()
{
    BeltPresenter::Slot::Install(nullptr);
    BoardPresenter::Slot::Install(nullptr);
    FlightPresenter::Slot::Install(nullptr);
    ReplaceScreenPresenter::Slot::Install(nullptr);
    SelectionPresenter::Slot::Install(nullptr);
    SpiderPresenter::Slot::Install(nullptr);
    ToastPresenter::Slot::Install(nullptr);
    TopBarPresenter::Slot::Install(nullptr);
}

} // namespace

Ear::Ear(std::string name, std::vector<std::string>* journal)
    : _name(std::move(name)), _journal(journal)
{
    TileSelectedOnBoardAction = [this](game::Tile* tile) { Note("selected:" + tile->Id); };
    TileUnselectedOnBoardAction = [this](game::Tile* tile) { Note("unselected:" + tile->Id); };
}

void Ear::Note(const std::string& hook) const
{
    if (_journal != nullptr)
    {
        _journal->push_back(_name + "." + hook);
    }
}

void BeltTaskFixture::SetUp()
{
    RunFixture::SetUp();
    ResetPresenters();
    ExhaustedItemManager::Instance().Clear();
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
    guard = Place(MakeMonster("Guard"), MONSTER_CELL);
    FillDeck(3);
    Dungeon().Gold = STARTING_GOLD;
    dungeonEar = std::make_shared<Ear>("dungeon", &journal);
    Dungeon().GlobalEffects.push_back(dungeonEar);
}

void BeltTaskFixture::TearDown()
{
    Timeline::Instance().ClearQueue();
    ResetPresenters();
    ExhaustedItemManager::Instance().Clear();
    RunFixture::TearDown();
    EngineHost::Install(nullptr);
    _engine.reset();
}

std::shared_ptr<Item> BeltTaskFixture::MakeItem(const std::string& id, int cost)
{
    auto item = MakeTile<Item>(id);
    item->Name = id;
    item->Cost = cost;
    return item;
}

std::shared_ptr<Monster> BeltTaskFixture::MakeMonster(const std::string& id, int hp)
{
    auto monster = MakeTile<Monster>(id);
    monster->Hp = std::make_unique<Stat>(hp);
    return monster;
}

std::shared_ptr<Ear> BeltTaskFixture::Listen(Tile& tile, const std::string& name)
{
    auto ear = std::make_shared<Ear>(name, &journal);
    tile.AddEffect(ear);
    return ear;
}

void BeltTaskFixture::GiveView(Tile& tile)
{
    engine::SceneObject& object = _engine->Scenes().CreateObject(tile.Id + "-view");
    object.AddComponent<View>().Attach(&tile);
}

void BeltTaskFixture::FillDeck(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Dungeon().DungeonDeck.AddCard(MakeTile("Filler" + std::to_string(i)));
    }
}

void BeltTaskFixture::Run(double seconds)
{
    const double frame = 0.05;
    for (double t = 0; t < seconds; t += frame)
    {
        Step(frame);
    }
}

int BeltTaskFixture::QueuedTasks()
{
    return Timeline::Instance().QueuedEventCount();
}

void BeltTaskFixture::Tap(std::shared_ptr<Task> task)
{
    Timeline::Instance().QueueAction(std::move(task));
}

} // namespace game::testing

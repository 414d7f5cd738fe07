#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/Tutorials.h"
#include "presenters/BattleScene.h"
#include "presenters/DungeonHud.h"
#include "presenters/NarratorStage.h"
#include "presenters/TopBar.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/AchievementUtil.h"
#include "rules/DungeonUtil.h"
#include "tasks/AddCoinsTask.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/AttackEnemyTask.h"
#include "tasks/BeginMonsterBattle.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/EndMonsterBattleTask.h"
#include "tasks/FinishDeadMonsterTask.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/HealTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tasks/SpiderPickUpTileTask.h"
#include "text/strings/Tutorial.h"
#include "ui/chrome/Ping.h"
#include "ui/frontend/SceneNavigator.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/TopBarView.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeartView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game
{
namespace
{

using Text = StringResource::Tutorial;

constexpr int GOLD_GIFT = 10;
constexpr int HOME_STRETCH_HEAL = 99;
// Taking a tile reports its task to the step once, so the count reaches this after the two
// tiles still on the board have been taken.
constexpr int TILES_TO_TAKE = 2;
constexpr float BUTTON_PING = 1.8f;
constexpr float ATTACK_BUBBLE_PING = 0.4f;

// What the whole chain refers to by id.
constexpr const char* SKELETON = "Skeleton";
constexpr const char* BEAR = "Bear";
constexpr const char* SHORT_SWORD = "ShortSword";
constexpr const char* CHAIN_MAIL = "ChainMail";
constexpr const char* SLASH = "Slash";

template <class T> bool Is(const Task* task)
{
    return dynamic_cast<const T*>(task) != nullptr;
}

template <class T> bool Is(const std::shared_ptr<Task>& task)
{
    return Is<T>(task.get());
}

// Filters. "Only X" refuses a missing task; "all but X" lets it through.
template <class... T> TaskFilter Only()
{
    return [](const Task& task) { return (Is<T>(&task) || ...); };
}

template <class... T> TaskFilter AllBut()
{
    return [](const Task& task) { return !(Is<T>(&task) || ...); };
}

DungeonState* Dungeon()
{
    return CurrentRun::Dungeon();
}

Monster* BattleMonster()
{
    DungeonState* dungeon = Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster.get()
                                                            : nullptr;
}

engine::SceneObject* ObjectOf(const ViewModel* model)
{
    return model != nullptr && model->GetView() != nullptr ? &model->GetView()->Object() : nullptr;
}

// A ping over the object; none for a missing object, and the step goes on.
void PingAt(engine::SceneObject* object, float scale, bool white = false)
{
    if (object == nullptr)
    {
        return;
    }
    if (Ping* ping = Pinger::Instance().PingObject(*object, scale); ping != nullptr && white)
    {
        ping->SetColor(engine::Color::White());
    }
}

UnitView* HeroCard()
{
    DungeonState* dungeon = Dungeon();
    return dungeon != nullptr && dungeon->Hero != nullptr
               ? dynamic_cast<UnitView*>(dungeon->Hero->GetView())
               : nullptr;
}

MonsterView* BattleMonsterView()
{
    Monster* monster = BattleMonster();
    return monster != nullptr ? dynamic_cast<MonsterView*>(monster->GetView()) : nullptr;
}

BattleScreen* ShownBattleScreen()
{
    return dynamic_cast<BattleScreen*>(BattleScene::Current());
}

void HideBattleCancelButton()
{
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->HideCancelButton();
    }
}

// The close-up's cancel button: these steps want the tile taken or trashed, and the close-up
// refuses to close meanwhile, so a shown cancel button would do nothing.
void HideItemScreenCancelButton()
{
    const ViewLocator* directory = ViewLocator::Instance();
    if (engine::SceneObject* cancel =
            directory != nullptr ? directory->CurrentItemScreenCancelButton.Get() : nullptr)
    {
        cancel->SetActive(false);
    }
}

void PingFightButton()
{
    if (BattleScreen* screen = ShownBattleScreen())
    {
        PingAt(screen->FightButtonObject(), BUTTON_PING);
    }
}

void PingBattleAttack()
{
    Monster* monster = BattleMonster();
    PingAt(monster != nullptr ? ObjectOf(monster->CurrentAttack.get()) : nullptr,
           ATTACK_BUBBLE_PING);
}

std::shared_ptr<Tile> FirstBeltTile(const std::string& id)
{
    DungeonState* dungeon = Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return nullptr;
    }
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        if (tile->Id == id)
        {
            return tile;
        }
    }
    return nullptr;
}

void PingBeltTile(const std::string& id, float scale = 1.0f)
{
    const auto tile = FirstBeltTile(id);
    PingAt(ObjectOf(tile.get()), scale);
}

engine::SceneObject* FirstDurabilityPip(const std::string& id)
{
    const auto tile = FirstBeltTile(id);
    auto* view = tile != nullptr ? dynamic_cast<ItemView*>(tile->GetView()) : nullptr;
    if (view == nullptr || view->DurabilityIcons.empty())
    {
        return nullptr;
    }
    engine::Image* pip = view->DurabilityIcons.front().Get();
    return pip != nullptr ? &pip->Object() : nullptr;
}

bool SelectsBeltTile(const Task& task, const std::string& id)
{
    const auto* select = dynamic_cast<const SelectTileInBeltTask*>(&task);
    return select != nullptr && select->TileToSelect != nullptr && select->TileToSelect->Id == id;
}

template <class Kind> bool SelectsBeltTileOfKind(const Task& task, const std::string& id)
{
    const auto* select = dynamic_cast<const SelectTileInBeltTask*>(&task);
    return select != nullptr && dynamic_cast<const Kind*>(select->TileToSelect.get()) != nullptr &&
           select->TileToSelect->Id == id;
}

void Spawn(const std::string& id, int position)
{
    DungeonState* dungeon = Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    std::shared_ptr<Tile> tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
    if (tile == nullptr)
    {
        engine::Log::Error("The tutorial has no tile \"" + id + "\" to spawn");
        return;
    }
    SpawnTileOnBoardTask::Execute(tile, dungeon->Board.get(), position, 0.0f, true, nullptr, true);
}

void QueueSpawn(const std::string& id, int position)
{
    DungeonState* dungeon = Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    std::shared_ptr<Tile> tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
    if (tile == nullptr)
    {
        engine::Log::Error("The tutorial has no tile \"" + id + "\" to spawn");
        return;
    }
    Timeline::Instance().QueueAction(std::make_shared<SpawnTileOnBoardTask>(
        std::move(tile), dungeon->Board.get(), position, true, true));
}

std::shared_ptr<Tutorial> Step(std::string text, MessageSlot slot, bool ok, TaskFilter filter)
{
    auto step = std::make_shared<Tutorial>();
    step->Text = std::move(text);
    step->Slot = slot;
    step->ShowNextButton = ok;
    step->AllowTaskFilter = std::move(filter);
    return step;
}

using TaskTest = std::function<bool(const Task&)>;

// A hook that continues the step for the tasks the test picks (every task without one).
TaskHook ContinueFor(const std::shared_ptr<Tutorial>& step, TaskTest when)
{
    const std::weak_ptr<Tutorial> weakStep = step;
    return [weakStep, when = std::move(when)](const std::shared_ptr<Task>& task)
    {
        if (when && !when(*task))
        {
            return;
        }
        if (const auto live = weakStep.lock())
        {
            live->Continue();
        }
    };
}

// The step continues when a task is added that its filter let through, or that the test picks.
void ContinueOnAdded(const std::shared_ptr<Tutorial>& step, TaskTest when = nullptr)
{
    step->OnTaskAdded = ContinueFor(step, std::move(when));
}

void ContinueOnCompleted(const std::shared_ptr<Tutorial>& step, TaskTest when)
{
    step->OnTaskCompleted = ContinueFor(step, std::move(when));
}

// The step continues when a task of kind T completes.
template <class T> void ContinueOnCompleted(const std::shared_ptr<Tutorial>& step)
{
    ContinueOnCompleted(step, [](const Task& task) { return Is<T>(&task); });
}

// Only a belt selection of the tile with this id gets through.
TaskFilter OnlyBelt(const char* id)
{
    return [id](const Task& task) { return SelectsBeltTile(task, id); };
}

std::shared_ptr<Tutorial> Explain(std::string text, MessageSlot slot)
{
    return Step(std::move(text), slot, true, Only<ContinueTutorialTask>());
}

} // namespace

// Each factory builds its step and then, through the next factory, the rest of the chain.

// Phase 1, the first battle.

std::shared_ptr<Tutorial> Tutorials::Intro()
{
    auto step = Explain(Text::Intro, MessageSlot::Middle);
    step->Next = Intro2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Intro2()
{
    auto step = Explain(Text::Intro2, MessageSlot::Middle);
    step->Next = Intro3();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Intro3()
{
    // Tap a monster: only a board selection of a monster gets through.
    auto step = Step(Text::Intro3, MessageSlot::Middle, false,
                     [](const Task& task)
                     {
                         const auto* select = dynamic_cast<const SelectTileOnBoardTask*>(&task);
                         return select != nullptr &&
                                dynamic_cast<const Monster*>(select->SelectedTile.get()) != nullptr;
                     });
    step->OnBegin = []
    {
        DungeonState* dungeon = Dungeon();
        if (dungeon == nullptr || dungeon->Board == nullptr)
        {
            return;
        }
        const auto monsters = dungeon->Board->AllMonsters();
        PingAt(monsters.empty() ? nullptr : ObjectOf(monsters.front().get()), 1.0f);
    };
    ContinueOnAdded(step);
    step->Next = Health();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Health()
{
    auto step = Step(Text::Health, MessageSlot::MiddleLow, true, nullptr);
    step->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
    {
        if (!Is<BeginMonsterBattle>(task))
        {
            return;
        }
        if (UnitView* card = HeroCard())
        {
            PingAt(card->GetHeartView(), 0.5f, true);
        }
        if (MonsterView* monster = BattleMonsterView())
        {
            game::HeartView* heart = monster->HealthView.Get();
            PingAt(heart != nullptr ? &heart->Object() : nullptr, 0.5f, true);
        }
        HideBattleCancelButton();
    };
    step->Next = Attack();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Attack()
{
    auto step = Explain(Text::Attack, MessageSlot::MiddleLow);
    step->OnBegin = []
    {
        if (UnitView* card = HeroCard())
        {
            PingAt(card->GetAttackIconView(), 1.0f, true);
        }
    };
    step->Next = MonsterAttack();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::MonsterAttack()
{
    auto step = Explain(Text::MonsterAttack, MessageSlot::MiddleLow);
    step->OnBegin = &PingBattleAttack;
    step->Next = MonsterAttack2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::MonsterAttack2()
{
    auto step = Explain(Text::MonsterAttack2, MessageSlot::MiddleLow);
    step->OnBegin = &PingBattleAttack;
    step->Next = Battle();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Battle()
{
    auto step = Step(Text::Battle, MessageSlot::MiddleLow, false, AllBut<FleeBattleTask>());
    step->OnBegin = []
    {
        HideBattleCancelButton();
        PingFightButton();
    };
    ContinueOnCompleted<AttackEnemyTask>(step);
    step->Next = Battle1();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Battle1()
{
    auto step = Step(Text::Battle1, MessageSlot::MiddleLow, true,
                     AllBut<AttackEnemyTask, FleeBattleTask>());
    step->Next = Battle2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Battle2()
{
    // The board refills once the defeated monster has left it.
    auto step = Step(Text::Battle2, MessageSlot::MiddleLow, false, AllBut<FleeBattleTask>());
    ContinueOnAdded(step, [](const Task& task) { return Is<SpawnNextTileTask>(&task); });
    step->Next = Discard();
    return step;
}

// Phase 2, discarding for gold.

std::shared_ptr<Tutorial> Tutorials::Discard()
{
    auto step = Step(Text::Discard, MessageSlot::Middle, true, nullptr);
    step->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
    {
        if (Is<RemoveTileFromBoardTask>(task))
        {
            Timeline::Instance().QueueAction(
                []
                {
                    if (TutorialMessageView* box = TutorialMessageView::Instance())
                    {
                        box->Object().SetAsLastSibling();
                    }
                });
        }
    };
    step->Next = DiscardToEarnGold();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::DiscardToEarnGold()
{
    auto step = Step(Text::DiscardToEarnGold, MessageSlot::Middle, false,
                     [](const Task& task)
                     {
                         const auto* select = dynamic_cast<const SelectTileOnBoardTask*>(&task);
                         return select != nullptr &&
                                dynamic_cast<const Item*>(select->SelectedTile.get()) != nullptr &&
                                select->SelectedTile->Id == SHORT_SWORD;
                     });
    step->OnBegin = []
    {
        DungeonState* dungeon = Dungeon();
        if (dungeon == nullptr || dungeon->Board == nullptr)
        {
            return;
        }
        for (const auto& tile : dungeon->Board->SafeNonNullTiles())
        {
            if (tile->Id == SHORT_SWORD)
            {
                PingAt(ObjectOf(tile.get()), 1.0f);
                return;
            }
        }
    };
    ContinueOnAdded(step);
    step->Next = Discard2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Discard2()
{
    auto step = Step(Text::Discard2, MessageSlot::Top, false,
                     Only<DiscardItemFromBoardTask, SpiderPickUpTileTask>());
    ContinueOnAdded(step, [](const Task& task) { return Is<SpiderPickUpTileTask>(&task); });
    step->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
    {
        if (!Is<SelectTileOnBoardTask>(task))
        {
            return;
        }
        HideItemScreenCancelButton();
        if (AcquireTileBar* bar = AcquireTileBar::Current())
        {
            bar->ShowTakeButton(false);
            if (engine::Button* trash = bar->TrashButton())
            {
                PingAt(&trash->Object(), BUTTON_PING);
            }
        }
    };
    step->Next = Items();
    return step;
}

// Phase 3, acquiring tiles.

std::shared_ptr<Tutorial> Tutorials::Items()
{
    auto step = Explain(Text::Items, MessageSlot::Middle);
    step->Next = Items1();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Items1()
{
    auto step = Explain(Text::Items1, MessageSlot::Middle);
    step->Next = Items2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Items2()
{
    auto step = Explain(Text::Items2, MessageSlot::Middle);
    step->OnBegin = []
    {
        Spawn(SLASH, 0);
        Spawn(SHORT_SWORD, 1);
    };
    step->Next = Acquire();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Acquire()
{
    auto step = Explain(Text::Acquire, MessageSlot::Middle);
    step->Next = GainGold();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::GainGold()
{
    auto step = Explain(Text::GainGold, MessageSlot::Middle);
    step->Next = GainGold2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::GainGold2()
{
    auto step = Explain(Text::GainGold2, MessageSlot::Middle);
    step->OnBegin = [] { AddCoinsTask::Execute(GOLD_GIFT, Dungeon(), true); };
    step->Next = Acquire1();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Acquire1()
{
    auto step = Step(Text::Acquire1, MessageSlot::Top, false, Only<SelectTileOnBoardTask>());
    ContinueOnAdded(step);
    step->Next = ExplainCost();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::ExplainCost()
{
    // The take bar stays hidden while the cost is explained.
    auto step = Explain(Text::ExplainCost, MessageSlot::MiddleLow);
    auto watcher = std::make_shared<engine::RoutineHandle>();
    step->OnBegin = [watcher] {
        *watcher =
            CoroutineHandler::Instance().StartRoutine(Tutorials::AcquireTileBarWatcher(false));
    };
    step->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
    {
        if (!Is<SelectTileOnBoardTask>(task))
        {
            return;
        }
        DungeonState* dungeon = Dungeon();
        const Tile* selected = dungeon != nullptr && dungeon->Board != nullptr
                                   ? dungeon->Board->SelectedTile
                                   : nullptr;
        auto* view =
            selected != nullptr ? dynamic_cast<AcquirableTileView*>(selected->GetView()) : nullptr;
        PingAt(view != nullptr ? view->GetCostContainer() : nullptr, 0.8f);
    };
    step->OnTaskAdded = [watcher](const std::shared_ptr<Task>& task)
    {
        if (Is<ContinueTutorialTask>(task))
        {
            watcher->Stop();
        }
    };
    step->Next = Acquire2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Acquire2()
{
    auto step = Step(Text::Acquire2, MessageSlot::Top, false,
                     AllBut<DiscardItemFromBoardTask, ActionTask>());
    step->OnBegin = []
    {
        HideItemScreenCancelButton();
        if (AcquireTileBar* bar = AcquireTileBar::Current())
        {
            bar->Object().SetActive(true);
            bar->ShowTrashButton(false);
            if (engine::Button* take = bar->TakeButton())
            {
                PingAt(&take->Object(), BUTTON_PING);
            }
        }
    };
    // The first task let through ends it, normally the take; later reports find it handled.
    ContinueOnAdded(step);
    step->Next = Acquire3();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Acquire3()
{
    auto step = Explain(Text::Acquire3, MessageSlot::Middle);
    step->OnBegin = [] { DungeonHud::Get().ShowTopBar(); };
    step->Next = Acquire4();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Acquire4()
{
    auto step = Step({}, MessageSlot::Top, false, AllBut<DiscardItemFromBoardTask>());
    auto helper = std::make_shared<engine::RoutineHandle>();
    auto acquired = std::make_shared<int>(0);
    step->OnBegin = [helper]
    { *helper = CoroutineHandler::Instance().StartRoutine(Tutorials::Acquire4Helper()); };
    const std::weak_ptr<Tutorial> weakStep = step;
    step->OnTaskAdded = [weakStep, helper, acquired](const std::shared_ptr<Task>& task)
    {
        if (Is<AddTileToBeltFromBoardTask>(task))
        {
            engine::Log::Warning("incrementing items acquired count");
            ++*acquired;
        }
        engine::Log::Warning(std::to_string(*acquired) + " is # of acquired items");
        if (*acquired == TILES_TO_TAKE)
        {
            helper->Stop();
            if (const auto live = weakStep.lock())
            {
                live->Continue();
            }
        }
    };
    step->Next = PowerfulMonster();
    return step;
}

engine::Routine Tutorials::AcquireTileBarWatcher(bool visibility)
{
    while (true)
    {
        HideItemScreenCancelButton();
        if (AcquireTileBar* bar = AcquireTileBar::Current())
        {
            bar->Object().SetActive(visibility);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Tutorials::Acquire4Helper()
{
    while (true)
    {
        if (AcquireTileBar* bar = AcquireTileBar::Current())
        {
            bar->ShowTrashButton(false);
        }
        co_await engine::NextFrame();
    }
}

// Phase 4, the bear.

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster()
{
    auto step = Explain(Text::PowerfulMonster, MessageSlot::Middle);
    step->Next = PowerfulMonster2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster2()
{
    auto step =
        Step(Text::PowerfulMonster2, MessageSlot::Middle, false, Only<SelectTileOnBoardTask>());
    step->OnBegin = []
    {
        Spawn(BEAR, 0);
        DungeonState* dungeon = Dungeon();
        if (dungeon != nullptr && dungeon->Board != nullptr)
        {
            const auto monsters = dungeon->Board->AllMonsters();
            PingAt(monsters.empty() ? nullptr : ObjectOf(monsters.front().get()), 1.0f);
        }
    };
    ContinueOnAdded(step);
    step->Next = PowerfulMonster3();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster3()
{
    auto step = Step(Text::PowerfulMonster3, MessageSlot::MiddleLow, true,
                     AllBut<FleeBattleTask, SelectTileInBeltTask>());
    step->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
    {
        if (Is<BeginMonsterBattle>(task))
        {
            HideBattleCancelButton();
        }
    };
    step->Next = PowerfulMonster4();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster4()
{
    auto step = Step(Text::PowerfulMonster4, MessageSlot::Middle, false, OnlyBelt(SHORT_SWORD));
    step->OnBegin = [] { PingBeltTile(SHORT_SWORD); };
    ContinueOnAdded(step);
    step->Next = PowerfulMonster5();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster5()
{
    auto step = Explain(Text::PowerfulMonster5, MessageSlot::MiddleLow);
    step->OnBegin = []
    {
        if (UnitView* card = HeroCard())
        {
            PingAt(card->GetAttackIconView(), 1.0f);
        }
    };
    step->Next = PowerfulMonster6();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster6()
{
    auto step = Explain(Text::PowerfulMonster6, MessageSlot::MiddleLow);
    step->OnBegin = &PingBattleAttack;
    step->Next = AttackBearFirstTime();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::AttackBearFirstTime()
{
    auto step =
        Step(Text::PowerfulMonster7, MessageSlot::MiddleLow, false, Only<AttackEnemyTask>());
    step->OnBegin = &PingFightButton;
    ContinueOnAdded(step);
    step->Next = WaitForBearAttack();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::WaitForBearAttack()
{
    auto step = Step({}, MessageSlot::Top, false, nullptr);
    ContinueOnCompleted<AttackEnemyTask>(step);
    step->Next = PowerfulMonster9();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster9()
{
    auto step = Step(Text::PowerfulMonster9, MessageSlot::MiddleLow, true, nullptr);
    step->OnBegin = [] { PingAt(FirstDurabilityPip(SHORT_SWORD), 0.5f); };
    step->Next = PowerfulMonster10();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::PowerfulMonster10()
{
    auto step = Explain(Text::PowerfulMonster10, MessageSlot::MiddleLow);
    step->OnBegin = []
    {
        MonsterView* view = BattleMonsterView();
        PingAt(view != nullptr ? view->ShieldIcon.Get() : nullptr, 1.0f);
    };
    step->Next = UnequipSword();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::UnequipSword()
{
    auto step = Step(Text::UnequipSword, MessageSlot::Middle, false, OnlyBelt(SHORT_SWORD));
    step->OnBegin = []
    {
        PingBeltTile(SHORT_SWORD);
        PingAt(FirstDurabilityPip(SHORT_SWORD), 0.1f);
    };
    ContinueOnAdded(step);
    step->Next = EquipChainmail();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::EquipChainmail()
{
    // This one ends when the selection has finished, not when it is added.
    auto step = Step(Text::EquipChainmail, MessageSlot::Middle, false, OnlyBelt(CHAIN_MAIL));
    step->OnBegin = [] { PingBeltTile(CHAIN_MAIL); };
    // The sword's own deselection completes after this step has begun; only the chain mail's
    // selection ends it.
    ContinueOnCompleted(step, [](const Task& task) { return SelectsBeltTile(task, CHAIN_MAIL); });
    step->Next = BlockExplanation();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::BlockExplanation()
{
    auto step = Explain(Text::BlockExplanation, MessageSlot::Middle);
    step->Next = AttackBearSecondTime();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::AttackBearSecondTime()
{
    auto step =
        Step(Text::AttackBearSecondTime, MessageSlot::MiddleLow, false, Only<AttackEnemyTask>());
    step->OnBegin = &PingFightButton;
    ContinueOnAdded(step);
    step->Next = WaitForBearAttack2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::WaitForBearAttack2()
{
    auto step = Step({}, MessageSlot::Top, false, nullptr);
    ContinueOnCompleted<AttackEnemyTask>(step);
    step->Next = BeginFinishBearBattle();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::BeginFinishBearBattle()
{
    auto step = Step(Text::BeginFinishBearBattle, MessageSlot::Middle, true, nullptr);
    step->Next = EquipSword();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::EquipSword()
{
    auto step =
        Step(Text::EquipSword, MessageSlot::Middle, false,
             [](const Task& task) { return SelectsBeltTileOfKind<Item>(task, SHORT_SWORD); });
    step->OnBegin = [] { PingBeltTile(SHORT_SWORD); };
    ContinueOnAdded(step);
    step->Next = EquipSlash();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::EquipSlash()
{
    auto step = Step(Text::EquipSlash, MessageSlot::Middle, false,
                     [](const Task& task) { return SelectsBeltTileOfKind<Ability>(task, SLASH); });
    step->OnBegin = [] { PingBeltTile(SLASH); };
    ContinueOnAdded(step);
    step->Next = ExplainSlash();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::ExplainSlash()
{
    auto step = Step(Text::ExplainSlash, MessageSlot::Middle, true, nullptr);
    step->Next = ExplainSlash2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::ExplainSlash2()
{
    auto step = Explain(Text::ExplainSlash2, MessageSlot::Middle);
    step->Next = ExplainSlash3();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::ExplainSlash3()
{
    auto step = Explain(Text::ExplainSlash3, MessageSlot::MiddleLow);
    step->Next = FinishBear();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::FinishBear()
{
    auto step = Step(Text::FinishBear, MessageSlot::MiddleLow, false,
                     AllBut<FleeBattleTask, SelectTileInBeltTask>());
    step->OnBegin = &PingFightButton;
    ContinueOnCompleted<AttackEnemyTask>(step);
    step->Next = BearDefeated();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::BearDefeated()
{
    auto step = Step({}, MessageSlot::Top, false, nullptr);
    step->OnBegin = &PingFightButton;
    ContinueOnCompleted<FinishDeadMonsterTask>(step);
    step->Next = HomeStretch();
    return step;
}

// Phase 5, the home stretch.

std::shared_ptr<Tutorial> Tutorials::HomeStretch()
{
    auto step = Step(Text::HomeStretch, MessageSlot::Middle, true,
                     Only<EndMonsterBattleTask, ContinueTutorialTask>());
    step->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
    {
        if (!Is<EndMonsterBattleTask>(task))
        {
            return;
        }
        DungeonState* dungeon = Dungeon();
        if (dungeon == nullptr || dungeon->Hero == nullptr)
        {
            return;
        }
        // The bubble follows the hero again, so that the heal shows on it.
        TopBarView* topBar = TopBarView::Current();
        if (HeroBubbleView* bubble = topBar != nullptr ? topBar->Bubble.Get() : nullptr)
        {
            bubble->Attach(dungeon->Hero.get());
        }
        HealTask::Execute(dungeon->Hero.get(), HOME_STRETCH_HEAL, nullptr, {});
        dungeon->UpdateGold(-HOME_STRETCH_HEAL);
        if (TopBar* bar = TopBar::Instance())
        {
            bar->Sync();
        }
    };
    step->Next = HomeStretch2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::HomeStretch2()
{
    auto step = Explain(Text::HomeStretch2, MessageSlot::Middle);
    step->Next = SpawnFinalBoard();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::SpawnFinalBoard()
{
    auto step = Step({}, MessageSlot::Top, false, nullptr);
    step->OnBegin = []
    {
        DungeonHud::Get().ShowTopBar();
        const std::pair<const char*, int> tiles[] = {
            {SHORT_SWORD, 0}, {SKELETON, 0},   {CHAIN_MAIL, 0},  {SKELETON, 1}, {SKELETON, 1},
            {SLASH, 1},       {CHAIN_MAIL, 2}, {SHORT_SWORD, 2}, {SKELETON, 2},
        };
        for (const auto& [id, position] : tiles)
        {
            QueueSpawn(id, position);
        }
    };
    const std::weak_ptr<Tutorial> weakStep = step;
    step->OnTaskCompleted = [weakStep](const std::shared_ptr<Task>& task)
    {
        DungeonState* dungeon = Dungeon();
        if (dungeon == nullptr || dungeon->Board == nullptr)
        {
            return;
        }
        const std::size_t monsters = dungeon->Board->AllMonsters().size();
        engine::Log::Info(task->Name() + " and monsters: " + std::to_string(monsters));
        // Only the last monster leaving ends it; items may stay on the board.
        if (Is<RemoveTileFromBoardTask>(task) && monsters == 0)
        {
            engine::Log::Warning("tutorial complete!");
            if (const auto live = weakStep.lock())
            {
                live->Continue();
            }
        }
    };
    step->Next = Congrats();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Congrats()
{
    auto step = Step(Text::Congrats, MessageSlot::Middle, true, nullptr);
    step->Next = TutorialOver();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::TutorialOver()
{
    auto step = Step({}, MessageSlot::Top, false, nullptr);
    step->OnBegin = []
    {
        // The board is put away while the rest goes on.
        CoroutineHandler::Instance().StartRoutine(DungeonUtil::PutAwayBoard());
        CurrentPlatform::ReportAchievement(AchievementUtil::TUTORIAL_COMPLETE, false);
        if (Storage::HasInstance() && Storage::Instance().ActiveSave != nullptr)
        {
            SaveData& save = *Storage::Instance().ActiveSave;
            save.HasCompletedMainTutorial = true;
            save.Save(false);
        }
        // This step never continues: the cancel key its beginning turned off stays off at the
        // menu, until the hero selection or a resumed run turns it on.
        SceneNavigator::GoToMainMenu();
    };
    return step;
}

} // namespace game

#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/GlobalProvider.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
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
#include "tasks/AddCoinsTask.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/AttackEnemyTask.h"
#include "tasks/BeginMonsterBattle.h"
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
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeartView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"

#include <string>
#include <utility>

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

BattleScreen* Battle()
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

void PingFightButton()
{
    if (BattleScreen* screen = Battle())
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

// The step continues when a task its filter let through is added.
void ContinueOnAdded(const std::shared_ptr<Tutorial>& step)
{
    const std::weak_ptr<Tutorial> weakStep = step;
    step->OnTaskAdded = [weakStep](const std::shared_ptr<Task>&)
    {
        if (const auto live = weakStep.lock())
        {
            live->Continue();
        }
    };
}

// The step continues when a task of kind T completes.
template <class T> void ContinueOnCompleted(const std::shared_ptr<Tutorial>& step)
{
    const std::weak_ptr<Tutorial> weakStep = step;
    step->OnTaskCompleted = [weakStep](const std::shared_ptr<Task>& task)
    {
        if (Is<T>(task))
        {
            if (const auto live = weakStep.lock())
            {
                live->Continue();
            }
        }
    };
}

std::shared_ptr<Tutorial> Explain(std::string text, MessageSlot slot)
{
    return Step(std::move(text), slot, true, Only<ContinueTutorialTask>());
}

} // namespace

// Phase 1, the first battle.

std::shared_ptr<Tutorial> Tutorials::Intro()
{
    auto step = Explain(Text::Intro, MessageSlot::Middle);
    step->Next = [] { return Explain(Text::Intro2, MessageSlot::Middle); }();
    // Tap a monster: only a board selection of a monster gets through.
    auto tapMonster =
        Step(Text::Intro3, MessageSlot::Middle, false,
             [](const Task& task)
             {
                 const auto* select = dynamic_cast<const SelectTileOnBoardTask*>(&task);
                 return select != nullptr &&
                        dynamic_cast<const Monster*>(select->SelectedTile.get()) != nullptr;
             });
    tapMonster->OnBegin = []
    {
        DungeonState* dungeon = Dungeon();
        if (dungeon == nullptr || dungeon->Board == nullptr)
        {
            return;
        }
        const auto monsters = dungeon->Board->AllMonsters();
        PingAt(monsters.empty() ? nullptr : ObjectOf(monsters.front().get()), 1.0f);
    };
    ContinueOnAdded(tapMonster);
    step->Next->Next = tapMonster;

    auto health = Step(Text::Health, MessageSlot::MiddleLow, true, nullptr);
    health->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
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
    tapMonster->Next = health;

    auto attack = Explain(Text::Attack, MessageSlot::MiddleLow);
    attack->OnBegin = []
    {
        if (UnitView* card = HeroCard())
        {
            PingAt(card->GetAttackIconView(), 1.0f, true);
        }
    };
    health->Next = attack;

    auto monsterAttack = Explain(Text::MonsterAttack, MessageSlot::MiddleLow);
    monsterAttack->OnBegin = &PingBattleAttack;
    attack->Next = monsterAttack;
    auto monsterAttack2 = Explain(Text::MonsterAttack2, MessageSlot::MiddleLow);
    monsterAttack2->OnBegin = &PingBattleAttack;
    monsterAttack->Next = monsterAttack2;

    auto battle = Step(Text::Battle, MessageSlot::MiddleLow, false, AllBut<FleeBattleTask>());
    battle->OnBegin = []
    {
        HideBattleCancelButton();
        PingFightButton();
    };
    ContinueOnCompleted<AttackEnemyTask>(battle);
    monsterAttack2->Next = battle;

    auto battle1 = Step(Text::Battle1, MessageSlot::MiddleLow, true,
                        AllBut<AttackEnemyTask, FleeBattleTask>());
    battle->Next = battle1;

    // The board refills once the defeated monster has left it.
    auto battle2 = Step(Text::Battle2, MessageSlot::MiddleLow, false, AllBut<FleeBattleTask>());
    {
        const std::weak_ptr<Tutorial> weakStep = battle2;
        battle2->OnTaskAdded = [weakStep](const std::shared_ptr<Task>& task)
        {
            if (Is<SpawnNextTileTask>(task))
            {
                if (const auto live = weakStep.lock())
                {
                    live->Continue();
                }
            }
        };
    }
    battle1->Next = battle2;

    // Phase 2, discarding for gold.
    auto discard = Step(Text::Discard, MessageSlot::Middle, true, nullptr);
    discard->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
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
    battle2->Next = discard;

    auto tapSword =
        Step(Text::DiscardToEarnGold, MessageSlot::Middle, false,
             [](const Task& task)
             {
                 const auto* select = dynamic_cast<const SelectTileOnBoardTask*>(&task);
                 return select != nullptr &&
                        dynamic_cast<const Item*>(select->SelectedTile.get()) != nullptr &&
                        select->SelectedTile->Id == SHORT_SWORD;
             });
    tapSword->OnBegin = []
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
    ContinueOnAdded(tapSword);
    discard->Next = tapSword;

    auto discard2 = Step(Text::Discard2, MessageSlot::Top, false,
                         Only<DiscardItemFromBoardTask, SpiderPickUpTileTask>());
    {
        const std::weak_ptr<Tutorial> weakStep = discard2;
        discard2->OnTaskAdded = [weakStep](const std::shared_ptr<Task>& task)
        {
            if (Is<SpiderPickUpTileTask>(task))
            {
                if (const auto live = weakStep.lock())
                {
                    live->Continue();
                }
            }
        };
        discard2->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
        {
            if (!Is<SelectTileOnBoardTask>(task))
            {
                return;
            }
            if (AcquireTileBar* bar = AcquireTileBar::Current())
            {
                bar->ShowTakeButton(false);
                if (engine::Button* trash = bar->TrashButton())
                {
                    PingAt(&trash->Object(), BUTTON_PING);
                }
            }
        };
    }
    tapSword->Next = discard2;

    // Phase 3, acquiring tiles.
    auto items = Explain(Text::Items, MessageSlot::Middle);
    discard2->Next = items;
    auto items1 = Explain(Text::Items1, MessageSlot::Middle);
    items->Next = items1;
    auto items2 = Explain(Text::Items2, MessageSlot::Middle);
    items2->OnBegin = []
    {
        Spawn(SLASH, 0);
        Spawn(SHORT_SWORD, 1);
    };
    items1->Next = items2;
    auto acquire = Explain(Text::Acquire, MessageSlot::Middle);
    items2->Next = acquire;
    auto gainGold = Explain(Text::GainGold, MessageSlot::Middle);
    acquire->Next = gainGold;
    auto gainGold2 = Explain(Text::GainGold2, MessageSlot::Middle);
    gainGold2->OnBegin = [] { AddCoinsTask::Execute(GOLD_GIFT, Dungeon(), true); };
    gainGold->Next = gainGold2;

    auto acquire1 = Step(Text::Acquire1, MessageSlot::Top, false, Only<SelectTileOnBoardTask>());
    ContinueOnAdded(acquire1);
    gainGold2->Next = acquire1;

    // The take bar stays hidden while the cost is explained.
    auto explainCost = Explain(Text::ExplainCost, MessageSlot::MiddleLow);
    {
        auto watcher = std::make_shared<engine::RoutineHandle>();
        explainCost->OnBegin = [watcher] {
            *watcher =
                CoroutineHandler::Instance().StartRoutine(Tutorials::AcquireTileBarWatcher(false));
        };
        explainCost->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
        {
            if (!Is<SelectTileOnBoardTask>(task))
            {
                return;
            }
            DungeonState* dungeon = Dungeon();
            const Tile* selected = dungeon != nullptr && dungeon->Board != nullptr
                                       ? dungeon->Board->SelectedTile
                                       : nullptr;
            auto* view = selected != nullptr
                             ? dynamic_cast<AcquirableTileView*>(selected->GetView())
                             : nullptr;
            PingAt(view != nullptr ? view->GetCostContainer() : nullptr, 0.8f);
        };
        explainCost->OnTaskAdded = [watcher](const std::shared_ptr<Task>& task)
        {
            if (Is<ContinueTutorialTask>(task))
            {
                watcher->Stop();
            }
        };
    }
    acquire1->Next = explainCost;

    auto acquire2 = Step(Text::Acquire2, MessageSlot::Top, false,
                         AllBut<DiscardItemFromBoardTask, ActionTask>());
    acquire2->OnBegin = []
    {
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
    {
        const std::weak_ptr<Tutorial> weakStep = acquire2;
        acquire2->OnTaskAdded = [weakStep](const std::shared_ptr<Task>&)
        {
            if (const auto live = weakStep.lock())
            {
                live->Continue();
                live->OnTaskAdded = nullptr;
            }
        };
    }
    explainCost->Next = acquire2;

    auto acquire3 = Explain(Text::Acquire3, MessageSlot::Middle);
    acquire3->OnBegin = [] { DungeonHud::Get().ShowTopBar(); };
    acquire2->Next = acquire3;

    auto acquire4 = Step({}, MessageSlot::Top, false, AllBut<DiscardItemFromBoardTask>());
    {
        auto helper = std::make_shared<engine::RoutineHandle>();
        auto acquired = std::make_shared<int>(0);
        acquire4->OnBegin = [helper]
        { *helper = CoroutineHandler::Instance().StartRoutine(Tutorials::Acquire4Helper()); };
        const std::weak_ptr<Tutorial> weakStep = acquire4;
        acquire4->OnTaskAdded = [weakStep, helper, acquired](const std::shared_ptr<Task>& task)
        {
            if (Is<AddTileToBeltFromBoardTask>(task))
            {
                ++*acquired;
            }
            if (*acquired == TILES_TO_TAKE)
            {
                helper->Stop();
                if (const auto live = weakStep.lock())
                {
                    live->Continue();
                }
            }
        };
    }
    acquire3->Next = acquire4;

    acquire4->Next = PowerfulMonster();
    return step;
}

engine::Routine Tutorials::AcquireTileBarWatcher(bool visibility)
{
    while (true)
    {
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

    auto tapBear =
        Step(Text::PowerfulMonster2, MessageSlot::Middle, false, Only<SelectTileOnBoardTask>());
    tapBear->OnBegin = []
    {
        Spawn(BEAR, 0);
        DungeonState* dungeon = Dungeon();
        if (dungeon != nullptr && dungeon->Board != nullptr)
        {
            const auto monsters = dungeon->Board->AllMonsters();
            PingAt(monsters.empty() ? nullptr : ObjectOf(monsters.front().get()), 1.0f);
        }
    };
    ContinueOnAdded(tapBear);
    step->Next = tapBear;

    auto stronger = Step(Text::PowerfulMonster3, MessageSlot::MiddleLow, true,
                         AllBut<FleeBattleTask, SelectTileInBeltTask>());
    stronger->OnTaskCompleted = [](const std::shared_ptr<Task>& task)
    {
        if (Is<BeginMonsterBattle>(task))
        {
            HideBattleCancelButton();
        }
    };
    tapBear->Next = stronger;

    const auto onlyBelt = [](const char* id)
    { return [id](const Task& task) { return SelectsBeltTile(task, id); }; };

    auto equipSword =
        Step(Text::PowerfulMonster4, MessageSlot::Middle, false, onlyBelt(SHORT_SWORD));
    equipSword->OnBegin = [] { PingBeltTile(SHORT_SWORD); };
    ContinueOnAdded(equipSword);
    stronger->Next = equipSword;

    auto swordAttack = Explain(Text::PowerfulMonster5, MessageSlot::MiddleLow);
    swordAttack->OnBegin = []
    {
        if (UnitView* card = HeroCard())
        {
            PingAt(card->GetAttackIconView(), 1.0f);
        }
    };
    equipSword->Next = swordAttack;

    auto noBlock = Explain(Text::PowerfulMonster6, MessageSlot::MiddleLow);
    noBlock->OnBegin = &PingBattleAttack;
    swordAttack->Next = noBlock;

    auto attackBear =
        Step(Text::PowerfulMonster7, MessageSlot::MiddleLow, false, Only<AttackEnemyTask>());
    attackBear->OnBegin = &PingFightButton;
    ContinueOnAdded(attackBear);
    noBlock->Next = attackBear;

    auto waitForBear = Step({}, MessageSlot::Top, false, nullptr);
    ContinueOnCompleted<AttackEnemyTask>(waitForBear);
    attackBear->Next = waitForBear;

    auto durability = Step(Text::PowerfulMonster9, MessageSlot::MiddleLow, true, nullptr);
    durability->OnBegin = [] { PingAt(FirstDurabilityPip(SHORT_SWORD), 0.5f); };
    waitForBear->Next = durability;

    auto bearBlocks = Explain(Text::PowerfulMonster10, MessageSlot::MiddleLow);
    bearBlocks->OnBegin = []
    {
        MonsterView* view = BattleMonsterView();
        PingAt(view != nullptr ? view->ShieldIcon.Get() : nullptr, 1.0f);
    };
    durability->Next = bearBlocks;

    auto unequip = Step(Text::UnequipSword, MessageSlot::Middle, false, onlyBelt(SHORT_SWORD));
    unequip->OnBegin = []
    {
        PingBeltTile(SHORT_SWORD);
        PingAt(FirstDurabilityPip(SHORT_SWORD), 0.1f);
    };
    ContinueOnAdded(unequip);
    bearBlocks->Next = unequip;

    // This one ends when the selection has finished, not when it is added.
    auto chainmail = Step(Text::EquipChainmail, MessageSlot::Middle, false, onlyBelt(CHAIN_MAIL));
    chainmail->OnBegin = [] { PingBeltTile(CHAIN_MAIL); };
    {
        // The sword's own deselection completes after this step has begun; only the chain
        // mail's selection ends it.
        const std::weak_ptr<Tutorial> weakStep = chainmail;
        chainmail->OnTaskCompleted = [weakStep](const std::shared_ptr<Task>& task)
        {
            if (SelectsBeltTile(*task, CHAIN_MAIL))
            {
                if (const auto live = weakStep.lock())
                {
                    live->Continue();
                }
            }
        };
    }
    unequip->Next = chainmail;

    auto block = Explain(Text::BlockExplanation, MessageSlot::Middle);
    chainmail->Next = block;

    auto attackAgain =
        Step(Text::AttackBearSecondTime, MessageSlot::MiddleLow, false, Only<AttackEnemyTask>());
    attackAgain->OnBegin = &PingFightButton;
    ContinueOnAdded(attackAgain);
    block->Next = attackAgain;

    auto waitAgain = Step({}, MessageSlot::Top, false, nullptr);
    ContinueOnCompleted<AttackEnemyTask>(waitAgain);
    attackAgain->Next = waitAgain;

    auto ouch = Step(Text::BeginFinishBearBattle, MessageSlot::Middle, true, nullptr);
    waitAgain->Next = ouch;

    auto swordAgain =
        Step(Text::EquipSword, MessageSlot::Middle, false,
             [](const Task& task) { return SelectsBeltTileOfKind<Item>(task, SHORT_SWORD); });
    swordAgain->OnBegin = [] { PingBeltTile(SHORT_SWORD); };
    ContinueOnAdded(swordAgain);
    ouch->Next = swordAgain;

    auto slash = Step(Text::EquipSlash, MessageSlot::Middle, false,
                      [](const Task& task) { return SelectsBeltTileOfKind<Ability>(task, SLASH); });
    slash->OnBegin = [] { PingBeltTile(SLASH); };
    ContinueOnAdded(slash);
    swordAgain->Next = slash;

    auto explainSlash = Step(Text::ExplainSlash, MessageSlot::Middle, true, nullptr);
    slash->Next = explainSlash;
    auto explainSlash2 = Explain(Text::ExplainSlash2, MessageSlot::Middle);
    explainSlash->Next = explainSlash2;
    auto explainSlash3 = Explain(Text::ExplainSlash3, MessageSlot::MiddleLow);
    explainSlash2->Next = explainSlash3;

    auto finish = Step(Text::FinishBear, MessageSlot::MiddleLow, false,
                       AllBut<FleeBattleTask, SelectTileInBeltTask>());
    finish->OnBegin = &PingFightButton;
    ContinueOnCompleted<AttackEnemyTask>(finish);
    explainSlash3->Next = finish;

    auto defeated = Step({}, MessageSlot::Top, false, nullptr);
    defeated->OnBegin = &PingFightButton;
    ContinueOnCompleted<FinishDeadMonsterTask>(defeated);
    finish->Next = defeated;

    defeated->Next = HomeStretch();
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
        DungeonHud::Get().ShowTopBar();
        HealTask::Execute(dungeon->Hero.get(), HOME_STRETCH_HEAL, nullptr, {});
        dungeon->UpdateGold(-HOME_STRETCH_HEAL);
        if (TopBar* bar = TopBar::Instance())
        {
            bar->Sync();
        }
    };

    auto alone = Explain(Text::HomeStretch2, MessageSlot::Middle);
    step->Next = alone;

    auto finalBoard = Step({}, MessageSlot::Top, false, nullptr);
    finalBoard->OnBegin = []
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
    {
        const std::weak_ptr<Tutorial> weakStep = finalBoard;
        finalBoard->OnTaskCompleted = [weakStep](const std::shared_ptr<Task>& task)
        {
            DungeonState* dungeon = Dungeon();
            if (dungeon == nullptr || dungeon->Board == nullptr)
            {
                return;
            }
            // Only the last monster leaving ends it; items may stay on the board.
            if (Is<RemoveTileFromBoardTask>(task) && dungeon->Board->AllMonsters().empty())
            {
                engine::Log::Info("tutorial complete!");
                if (const auto live = weakStep.lock())
                {
                    live->Continue();
                }
            }
        };
    }
    alone->Next = finalBoard;

    auto congrats = Step(Text::Congrats, MessageSlot::Middle, true, nullptr);
    finalBoard->Next = congrats;

    auto over = Step({}, MessageSlot::Top, false, nullptr);
    over->OnBegin = []
    {
        NarratorStage::Get().HideBoardBox(true);
        CurrentPlatform::ReportAchievement(AchievementUtil::TUTORIAL_COMPLETE, false);
        if (Storage::HasInstance() && Storage::Instance().ActiveSave != nullptr)
        {
            SaveData& save = *Storage::Instance().ActiveSave;
            save.HasCompletedMainTutorial = true;
            save.Save(false);
        }
        // The menu takes Escape again: this step never continues, so nothing else would.
        KeyboardManager::Instance().IsCancelEnabled = true;
        SceneNavigator::GoToMainMenu();
    };
    congrats->Next = over;
    return step;
}

} // namespace game

#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Raycaster.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "profile/HeroClass.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DungeonUtil.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/support/WindowFixture.h"
#include "ui/between/RewardsOverviewView.h"
#include "ui/between/TreasureScene.h"
#include "ui/between/UpgradeBottomBarView.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/shop/DeckBox.h"
#include "ui/views/MonsterBehaviours.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

using Clock = std::chrono::steady_clock;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The seeds the CI run plays, each for 100 s on a game of its own (a ctest entry each). By hand,
// NINECELL_WINDOWPLAY_SEED and NINECELL_WINDOWPLAY_SECONDS play one seed as long as asked.
constexpr std::int32_t CI_SEEDS[] = {11, 12, 13};
constexpr int CI_SECONDS = 100;

// Faults known and not yet mended: the CI run reports them and goes on, the run by hand fails on
// them as on any other. Take a kind out once its fault is mended.
const std::set<std::string> KNOWN_FAULTS = {};

// The debouncers and the key stack drop a second press of one kind within a second; a player
// who looks before pressing again is never dropped.
constexpr auto PRESS_GAP = std::chrono::milliseconds(1050);
// How long the game may take to come back to the player after a step.
constexpr auto HANG_LIMIT = std::chrono::seconds(45);
// A card that has just landed rests this long before it answers a tap; a little more, for the
// frame in which the rest ends.
constexpr auto LANDING_REST = std::chrono::milliseconds(
    static_cast<int>(SpawnTileOnBoardTask::TAP_DELAY_SECONDS * 1000) + 100);
// How many steps in a row may pass between dungeons without a dungeon starting before the
// player counts the road as stuck.
constexpr int STUCK_STEPS = 60;
// After this many steps between dungeons the player stops looking around and heads on.
constexpr int HEAD_ON_STEPS = 25;
constexpr int HARDY_HP = 250;
constexpr int HARDY_ATTACK = 12;

int EnvInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

struct Figures
{
    int steps = 0;
    int runs = 0;
    int dungeons = 0;
    int battles = 0;
    int closeUps = 0;
    int cancels = 0;
    int flees = 0;
    int takes = 0;
    int trashes = 0;
    int menus = 0;
    int roadClicks = 0;
    int tileChecks = 0;
    int buttonChecks = 0;
    int faults = 0;
    int knownFaults = 0;
};

// The shipped game played at random in its real window: clicks on what the drawn views show
// and keys, never the tasks. After every step, once the game waits for the player again, every
// board tile and every shown button of the screen in front must answer a click, the game must
// not hang and nothing may be logged as an error.
class WindowPlayerScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        _logToken = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& message)
            {
                if (level == engine::LogLevel::Error)
                {
                    const std::lock_guard<std::mutex> lock(_logMutex);
                    _errors.push_back(message);
                }
            });
    }
    void TearDown() override
    {
        if (_logToken)
        {
            engine::Log::Received().Unsubscribe(*_logToken);
        }
        WindowFixture::TearDown();
    }

    // ---- what is on screen ----

    float WindowHeight() const { return ViewLocator::Instance()->MainCamera.Get()->PixelSize().y; }

    // The object a click at the point would reach: the first one up from the front-most hit
    // with an enabled click handler, as the event system looks for it.
    engine::SceneObject* ClickTargetAt(WindowPoint point)
    {
        const auto hit = TheEngine().GetEventSystem().GetRaycaster().Raycast(
            {static_cast<float>(point.x), WindowHeight() - static_cast<float>(point.y)});
        if (!hit)
        {
            return nullptr;
        }
        for (engine::SceneObject* object = hit->object; object != nullptr;
             object = object->Parent())
        {
            for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            {
                engine::Component& component = object->ComponentAt(i);
                if (dynamic_cast<engine::IPointerClickHandler*>(&component) != nullptr &&
                    component.IsActiveAndEnabled())
                {
                    return object;
                }
            }
        }
        return nullptr;
    }

    // What the raycast finds at a point, front-most first, for a fault's report.
    std::string HitsAt(WindowPoint point)
    {
        std::vector<engine::RaycastResult> hits;
        TheEngine().GetEventSystem().GetRaycaster().RaycastAll(
            {static_cast<float>(point.x), WindowHeight() - static_cast<float>(point.y)}, hits);
        std::string names;
        for (std::size_t i = 0; i < hits.size() && i < 4; ++i)
        {
            names += (i > 0 ? ", '" : "'") + hits[i].object->Name() + "'";
        }
        return names.empty() ? "nothing" : names;
    }

    bool InWindow(WindowPoint point) const
    {
        const engine::Vec2 size = ViewLocator::Instance()->MainCamera.Get()->PixelSize();
        return point.x > 2 && point.y > 2 && point.x < size.x - 2 && point.y < size.y - 2;
    }

    // Whether a click on the button's middle reaches the button.
    bool Answers(const engine::Button& button)
    {
        const WindowPoint at = Where(button.Object());
        return button.IsActiveAndEnabled() && button.IsInteractable() && InWindow(at) &&
               ClickTargetAt(at) == &button.Object();
    }

    // Every button a click would reach now, front-most where it lies.
    // With a list given, every other object a click would reach as well (cards, rows, cells).
    std::vector<engine::Button*>
    ReachableButtons(std::vector<engine::SceneObject*>* clickables = nullptr)
    {
        std::vector<engine::Button*> found;
        engine::SceneManager& scenes = EngineHost::Get().Scenes();
        std::vector<engine::SceneObject*> open;
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            for (engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
            {
                open.push_back(root);
            }
        }
        while (!open.empty())
        {
            engine::SceneObject* object = open.back();
            open.pop_back();
            if (!object->IsActiveInHierarchy())
            {
                continue;
            }
            if (auto* button = object->GetComponent<engine::Button>();
                button != nullptr && Answers(*button))
            {
                found.push_back(button);
            }
            else if (clickables != nullptr && IsClickable(*object))
            {
                clickables->push_back(object);
            }
            for (std::size_t i = 0; i < object->ChildCount(); ++i)
            {
                open.push_back(&object->Child(i));
            }
        }
        // The walk's order is the scene's; sorted by place, a seed picks the same button again.
        std::sort(found.begin(), found.end(),
                  [this](engine::Button* a, engine::Button* b)
                  {
                      const WindowPoint p = Where(a->Object());
                      const WindowPoint q = Where(b->Object());
                      return p.y != q.y ? p.y < q.y : p.x < q.x;
                  });
        return found;
    }

    bool IsClickable(engine::SceneObject& object)
    {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            engine::Component& component = object.ComponentAt(i);
            if (dynamic_cast<engine::IPointerClickHandler*>(&component) != nullptr &&
                component.IsActiveAndEnabled())
            {
                const WindowPoint at = Where(object);
                return InWindow(at) && ClickTargetAt(at) == &object;
            }
        }
        return false;
    }

    static bool ToastShown()
    {
        engine::SceneManager& scenes = EngineHost::Get().Scenes();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            for (const engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
            {
                if (const auto* toast = root->GetComponentInChildren<ErrorMessageView>();
                    toast != nullptr && toast->Object().IsActiveInHierarchy())
                {
                    return true;
                }
            }
        }
        return false;
    }

    enum class Place
    {
        Board,
        Targeting,
        CloseUp,
        Battle,
        Settings,
        Menu,
        Road,
    };

    static const char* NameOf(Place place)
    {
        switch (place)
        {
        case Place::Board:
            return "board";
        case Place::Targeting:
            return "targeting";
        case Place::CloseUp:
            return "close-up";
        case Place::Battle:
            return "battle";
        case Place::Settings:
            return "settings";
        case Place::Menu:
            return "menu";
        case Place::Road:
            return "road";
        }
        return "?";
    }

    static bool InDungeon()
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        return CurrentRun::Meta() != nullptr && dungeon != nullptr && dungeon->Board != nullptr &&
               dungeon->Hero != nullptr && dungeon->Hero->CurrentHp() > 0 &&
               dungeon->AreInitialTasksCompleted && !DungeonUtil::IsCurrentDungeonCompleted() &&
               DefeatScreen::Current() == nullptr;
    }

    static bool BeltSelected()
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon != nullptr && dungeon->Belt != nullptr &&
               !dungeon->Belt->SelectedTilesReadOnly().empty();
    }

    static Place PlaceNow()
    {
        if (SettingsDialog::Open() != nullptr)
        {
            return Place::Settings;
        }
        const MainMenuButtons* menu = MainMenuButtons::Instance();
        if (menu != nullptr && menu->Object().IsActiveInHierarchy() && !menu->IsLeaving())
        {
            return Place::Menu;
        }
        if (InDungeon() && UiStackManager::FocusedChannel() == MAIN &&
            CurrentRun::Dungeon()->CurrentTutorial == nullptr)
        {
            if (BattleScene::Current() != nullptr)
            {
                return Place::Battle;
            }
            const AcquireTileBar* bar = AcquireTileBar::Current();
            if (bar != nullptr && bar->Screen() != nullptr &&
                UiStackManager::Peek(MAIN) == bar->Screen())
            {
                return Place::CloseUp;
            }
            if (UiStackManager::GetDepth(MAIN) == 0)
            {
                return BeltSelected() ? Place::Targeting : Place::Board;
            }
        }
        return Place::Road;
    }

    // ---- faults ----

    void Fault(const std::string& kind, const std::string& what)
    {
        const bool known = KNOWN_FAULTS.contains(kind);
        ++(known ? _figures.knownFaults : _figures.faults);
        // Each kind is told in full once a seed, later ones on a line; the figures count all.
        if (!_toldKinds.insert(kind).second)
        {
            std::fprintf(stderr, "window player fault again [%s] seed %d, step %d: %s\n",
                         kind.c_str(), _seed, _figures.steps, what.c_str());
            return;
        }
        Shot("fault-" + std::to_string(_seed) + "-" + std::to_string(_figures.steps));
        std::string report = "[" + kind + "] seed " + std::to_string(_seed) + ", step " +
                             std::to_string(_figures.steps) + ": " + what + "\n  the steps before:";
        const std::size_t from = _log.size() > 12 ? _log.size() - 12 : 0;
        for (std::size_t i = from; i < _log.size(); ++i)
        {
            report += "\n    " + _log[i];
        }
        std::fprintf(stderr, "window player fault %s\n", report.c_str());
        _faultLines.push_back(report);
        if (!known || _byHand)
        {
            ADD_FAILURE() << report;
        }
    }

    void Note(const std::string& step)
    {
        const auto since =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - _start);
        _log.push_back(std::to_string(_figures.steps) + " [" + NameOf(PlaceNow()) + ", " +
                       std::to_string(since.count() / 1000.0).substr(0, 5) + " s] " + step);
        if (_verbose)
        {
            std::fprintf(stderr, "window player step %s\n", _log.back().c_str());
        }
        if (_log.size() > 200)
        {
            _log.erase(_log.begin(), _log.begin() + 100);
        }
    }

    // What last happened to a tile, to name the way a tile went deaf.
    void Remember(const Tile& tile, const std::string& event)
    {
        _history[&tile] = {std::weak_ptr<const Tile>(tile.shared_from_this()), event};
    }
    std::string HistoryOf(const Tile& tile) const
    {
        const auto found = _history.find(&tile);
        if (found == _history.end() || found->second.first.lock().get() != &tile)
        {
            return "";
        }
        return found->second.second;
    }

    // ---- waiting ----

    // Frames until a second has passed since the last press of the kind (a debouncer's key, a
    // key's name), so that nothing drops it; a player who looks before pressing the same thing
    // again is never dropped.
    void Press(const std::string& kind, const std::function<void()>& press)
    {
        const auto last = _lastPress.find(kind);
        while (last != _lastPress.end() && Clock::now() - last->second < PRESS_GAP)
        {
            Frame();
        }
        press();
        _lastPress[kind] = Clock::now();
    }

    // Frames until the game waits for the player: the timeline empty, or a screen waiting for
    // an answer while the timeline holds its task. False, with the fault told, after the limit.
    bool Settle()
    {
        const auto start = Clock::now();
        int lastCount = -1;
        int calm = 0;
        while (Clock::now() - start < HANG_LIMIT)
        {
            const int count = static_cast<int>(Timeline::Instance().QueuedEventCount());
            if (count == 0)
            {
                // The slides and fades that follow the last task, and the rest of a card that
                // landed with it.
                const auto emptied = Clock::now();
                Frames(15);
                if (Timeline::Instance().QueuedEventCount() == 0)
                {
                    Frames(15);
                    while (Clock::now() - emptied < LANDING_REST)
                    {
                        Frame();
                    }
                    // Work that no task holds (a spider carrying a card off) may have queued
                    // the next deal meanwhile: the game waits for the player only once it stays
                    // idle.
                    if (Timeline::Instance().QueuedEventCount() == 0)
                    {
                        return true;
                    }
                    continue;
                }
                continue;
            }
            // A task waiting for the player holds the queue still; in a battle the exchange
            // always ends by itself.
            calm = count == lastCount ? calm + 1 : 0;
            lastCount = count;
            if (calm >= 3 && BattleScene::Current() == nullptr &&
                (UiStackManager::GetDepth(MAIN) > 0 || !ReachableButtons().empty()))
            {
                return true;
            }
            Frames(30);
        }
        Fault("hang", "the game did not come back to the player within " +
                          std::to_string(HANG_LIMIT.count()) + " s (" +
                          std::to_string(Timeline::Instance().QueuedEventCount()) +
                          " tasks queued, " + NameOf(PlaceNow()) + ")");
        return false;
    }

    // ---- the checks after every step ----

    void CheckErrors()
    {
        std::vector<std::string> errors;
        {
            const std::lock_guard<std::mutex> lock(_logMutex);
            errors.swap(_errors);
        }
        for (const std::string& error : errors)
        {
            Fault("error-logged", "the game logged an error: " + error.substr(0, 300));
        }
    }

    // With no screen on "main", a click on each board tile reaches its tap, and the tap would
    // act: its clicks are on, or the tile is defended and explains why not.
    void CheckBoardAnswers()
    {
        // A card still on its way (falling into its cell, sliding down) is asked once it has
        // landed and rested: a card in the air is not deaf.
        const auto moving = []
        {
            const engine::Tweens& tweens = EngineHost::Get().GetTweens();
            for (const auto& tile : TheBoard().SafeNonNullTiles())
            {
                const engine::SceneObject* view = ViewOf(*tile);
                if (view != nullptr && tweens.IsTweening(*view))
                {
                    return true;
                }
            }
            return false;
        };
        const auto from = Clock::now();
        bool moved = false;
        while (moving() && Clock::now() - from < HANG_LIMIT)
        {
            moved = true;
            Frame();
        }
        if (moved)
        {
            const auto landed = Clock::now();
            while (Clock::now() - landed < LANDING_REST)
            {
                Frame();
            }
        }
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            engine::SceneObject* view = ViewOf(*tile);
            if (view == nullptr || tile->IsFinished() || _deaf.contains(tile.get()))
            {
                continue;
            }
            ++_figures.tileChecks;
            const int cell = TheBoard().IndexOfTile(tile.get());
            const std::string name = tile->Id + " in cell " + std::to_string(cell);
            const std::string history = HistoryOf(*tile);
            const std::string after = history.empty() ? "" : " after " + history;
            const std::string kind = history.empty() ? "tile-deaf" : "tile-deaf-after-" + history;
            if (!view->IsActiveInHierarchy())
            {
                Deafen(*tile, kind, name + ": its view is not shown" + after);
                continue;
            }
            const WindowPoint at = Where(*view);
            engine::SceneObject* target = ClickTargetAt(at);
            if (target != view)
            {
                Deafen(*tile, kind,
                       name + ": a click at its middle (" + std::to_string(at.x) + ", " +
                           std::to_string(at.y) + ") reaches " +
                           (target != nullptr ? "'" + target->Name() + "'" : "nothing") +
                           ", under it " + HitsAt(at) + "; the view under '" +
                           (view->Parent() != nullptr ? view->Parent()->Name() : "") + "'" + after);
                continue;
            }
            const auto* tap = view->GetComponent<SelectTileOnBoardBehavior>();
            const auto* defended = view->GetComponent<Defended>();
            const bool answers = (tap != nullptr && tap->WouldActOnClick()) ||
                                 (defended != nullptr && defended->IsActiveAndEnabled());
            if (!answers)
            {
                Deafen(*tile, kind,
                       name +
                           (tap == nullptr ? ": its view has no board tap"
                                           : ": its board tap has its clicks off") +
                           after);
            }
        }
    }
    void Deafen(const Tile& tile, const std::string& kind, const std::string& what)
    {
        _deaf.insert(&tile);
        Fault(kind, what);
    }

    void CheckButton(const engine::Button* button, const std::string& name)
    {
        if (button == nullptr || !button->Object().IsActiveInHierarchy())
        {
            return;
        }
        ++_figures.buttonChecks;
        if (!Answers(*button))
        {
            const WindowPoint at = Where(button->Object());
            engine::SceneObject* target = InWindow(at) ? ClickTargetAt(at) : nullptr;
            Fault("dead-" + name, "the " + name + " button is shown but a click at it reaches " +
                                      (target != nullptr ? "'" + target->Name() + "'" : "nothing") +
                                      (button->IsInteractable() ? "" : " (not interactable)"));
        }
    }
    static engine::Button* ButtonIn(engine::SceneObject* object)
    {
        return object != nullptr ? object->GetComponentInChildren<engine::Button>() : nullptr;
    }

    void CheckAfterStep()
    {
        CheckErrors();
        if (TheEngine().IsQuitRequested())
        {
            Fault("quit", "the game asked to quit");
            return;
        }
        switch (PlaceNow())
        {
        case Place::Board:
            CheckBoardAnswers();
            if (UpgradeBottomBarView* bar = UpgradeBottomBarView::Current())
            {
                CheckButton(bar->GoButton.Get(), "go");
            }
            break;
        case Place::CloseUp:
            if (AcquireTileBar* bar = AcquireTileBar::Current())
            {
                CheckButton(bar->TakeButton(), "take");
                CheckButton(bar->TrashButton(), "trash");
            }
            CheckButton(ButtonIn(ViewLocator::Instance()->CurrentItemScreenCancelButton.Get()),
                        "close-up-cancel");
            break;
        case Place::Battle:
            if (auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
                screen != nullptr && UiStackManager::Peek(MAIN) == screen &&
                Timeline::Instance().QueuedEventCount() == 0)
            {
                if (screen->IsFightButtonShown())
                {
                    CheckButton(ButtonIn(screen->FightButtonObject()), "fight");
                }
                if (screen->IsCancelButtonShown())
                {
                    CheckButton(ButtonIn(screen->CancelButtonObject()), "battle-cancel");
                }
                if (screen->IsFleeButtonShown())
                {
                    CheckButton(ButtonIn(screen->FleeButtonObject()), "flee");
                }
            }
            break;
        case Place::Road:
            if (UpgradeBottomBarView* bar = UpgradeBottomBarView::Current();
                bar != nullptr && UiStackManager::GetDepth(MAIN) == 0 && bar->IsListening())
            {
                CheckButton(bar->ShopButton.Get(), "shop");
                CheckButton(bar->DeckButton.Get(), "deck");
                CheckButton(bar->GoButton.Get(), "go");
            }
            if (DeckBox* box = DeckBox::Current();
                box != nullptr && UiStackManager::Peek(MAIN) == box && !box->IsRendering())
            {
                const auto [cards, shown] = DeckBoxCards(*box);
                ++_figures.buttonChecks;
                if (!shown.empty() && cards.empty())
                {
                    // The raycast says no card answers: a real click on one says whether the box
                    // is deaf.
                    engine::SceneObject* card = shown.front();
                    const WindowPoint at = Where(*card);
                    engine::SceneObject* target = ClickTargetAt(at);
                    const std::string reaches =
                        target != nullptr ? "'" + target->Name() + "'" : "nothing";
                    Note("click the deck box's first card (the raycast reaches " + reaches + ")");
                    Press("confirm", [&] { Click(at); });
                    Expect("deck-box-deaf",
                           "the deck box shows " + std::to_string(shown.size()) +
                               " cards and a real click on the first opened nothing (a click "
                               "there reaches " +
                               reaches + ", under it " + HitsAt(at) + ")",
                           [box] { return UiStackManager::Peek(MAIN) != box; });
                }
            }
            break;
        default:
            break;
        }
    }

    // ---- the steps ----

    int Pick(int count) { return _random.Next(count); }
    bool Chance(int percent) { return _random.Next(100) < percent; }

    template <class T> const T& OneOf(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }

    void PressKey(const std::string& key)
    {
        Note("key " + key);
        // The key stack drops a repeat of a key; the confirm keys also press the bars' buttons.
        const bool confirms = key == "Return" || key == "space";
        Press(confirms ? "confirm" : "key " + key, [&] { Key(key); });
    }
    void PressButton(const engine::Button& button, const std::string& name)
    {
        Note("click " + name + " '" + button.Object().Name() + "'");
        // The bars' buttons share a debouncer with the confirm keys.
        Press("confirm", [&] { Click(button.Object()); });
    }

    // What a press must bring about within the frames; a fault of the kind when it does not.
    void Expect(const std::string& kind, const std::string& what,
                const std::function<bool()>& answered, int frames = 180)
    {
        if (!PumpUntil(answered, frames))
        {
            Fault(kind, what);
        }
    }

    // A click on a board tile, which must answer: its close-up, its battle, a toast that says
    // why not, or the tile gone on.
    void ClickTile(const std::shared_ptr<Tile>& tile)
    {
        engine::SceneObject* view = ViewOf(*tile);
        const int cell = TheBoard().IndexOfTile(tile.get());
        Note("click tile " + tile->Id + " in cell " + std::to_string(cell));
        Press("select_tile", [&] { Click(*view); });
        const bool expect = !_deaf.contains(tile.get()) && !tile->IsFinished();
        const bool answered = PumpUntil(
            [&]
            {
                return BattleScene::Current() != nullptr || AcquireTileBar::Current() != nullptr ||
                       UiStackManager::GetDepth(MAIN) > 0 || ToastShown() ||
                       TheBoard().IndexOfTile(tile.get()) != cell || !InDungeon();
            },
            180);
        if (!answered && expect)
        {
            const std::string history = HistoryOf(*tile);
            Deafen(*tile,
                   history.empty() ? "click-unanswered" : "click-unanswered-after-" + history,
                   tile->Id + " in cell " + std::to_string(cell) +
                       " took a real click and nothing came" +
                       (history.empty() ? "" : " (" + history + ")"));
        }
        if (AcquireTileBar::Current() != nullptr)
        {
            ++_figures.closeUps;
        }
        if (BattleScene::Current() != nullptr)
        {
            ++_figures.battles;
            _battleTile = tile;
        }
    }

    void StepBoard()
    {
        std::vector<std::shared_ptr<Tile>> tiles;
        std::vector<std::shared_ptr<Tile>> live;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (ViewOf(*tile) != nullptr && ViewOf(*tile)->IsActiveInHierarchy())
            {
                tiles.push_back(tile);
                if (!_deaf.contains(tile.get()))
                {
                    live.push_back(tile);
                }
            }
        }
        std::vector<std::shared_ptr<Tile>> belt;
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            if (const auto tile = TheBelt().TileAt(slot))
            {
                belt.push_back(tile);
            }
        }
        // Only deaf tiles left: the way out a player has is the menu and continue.
        if (live.empty() && !tiles.empty())
        {
            Note("every tile left is deaf: to the menu and back");
            PressKey("Escape");
            _wantsContinue = true;
            return;
        }
        const int roll = Pick(100);
        if (roll < 62 && !live.empty())
        {
            ClickTile(OneOf(live));
        }
        else if (roll < 70 && !tiles.empty())
        {
            // Sometimes a deaf one too: a player tries again.
            ClickTile(OneOf(tiles));
        }
        else if (roll < 80 && !belt.empty())
        {
            const int slot = Pick(Belt::SLOT_COUNT);
            const auto tile = TheBelt().TileAt(slot);
            if (tile != nullptr && Chance(50) && ViewOf(*tile) != nullptr)
            {
                Note("click belt slot " + std::to_string(slot + 1) + " " + tile->Id);
                Press("select_tile", [&] { Click(*ViewOf(*tile)); });
            }
            else
            {
                PressKey(std::to_string(slot + 1));
            }
        }
        else if (roll < 84)
        {
            PressKey("d");
        }
        else if (roll < 90)
        {
            PressKey(Chance(50) ? "Return" : "space");
        }
        else if (roll < 94)
        {
            PressKey("Escape");
        }
        else
        {
            const auto buttons = ReachableButtons();
            if (!buttons.empty())
            {
                PressButton(*OneOf(buttons), "board button");
            }
        }
    }

    void StepTargeting()
    {
        const int roll = Pick(100);
        std::vector<std::shared_ptr<Tile>> tiles;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (ViewOf(*tile) != nullptr && ViewOf(*tile)->IsActiveInHierarchy())
            {
                tiles.push_back(tile);
            }
        }
        if (roll < 60 && !tiles.empty())
        {
            const auto& tile = OneOf(tiles);
            Note("aim at " + tile->Id);
            Press("select_tile", [&] { Click(*ViewOf(*tile)); });
        }
        else if (roll < 80)
        {
            PressKey(std::to_string(Pick(Belt::SLOT_COUNT) + 1));
        }
        else
        {
            PressKey("Escape");
        }
    }

    void StepCloseUp()
    {
        AcquireTileBar* bar = AcquireTileBar::Current();
        Tile* tile = bar->SelectedTile();
        const std::shared_ptr<Tile> held = tile != nullptr ? tile->shared_from_this() : nullptr;
        engine::Button* cancel =
            ButtonIn(ViewLocator::Instance()->CurrentItemScreenCancelButton.Get());
        const SelectItemScreen* screen = bar->Screen();
        const std::string name = held != nullptr ? held->Id : "?";
        // A take or a trash closes the close-up, or a toast says why not, or the replace screen
        // comes over it; a cancel closes it.
        const auto closed = [screen] { return UiStackManager::Peek(MAIN) != screen; };
        const auto answered = [closed] { return closed() || ToastShown(); };
        const int roll = Pick(100);
        if (roll < 30 && bar->TakeButton() != nullptr && Answers(*bar->TakeButton()))
        {
            ++_figures.takes;
            PressButton(*bar->TakeButton(), "take");
            Expect("take-unanswered", "the take button of " + name + "'s close-up did nothing",
                   answered);
        }
        else if (roll < 50 && bar->TrashButton() != nullptr && Answers(*bar->TrashButton()))
        {
            ++_figures.trashes;
            PressButton(*bar->TrashButton(), "trash");
            Expect("trash-unanswered", "the trash button of " + name + "'s close-up did nothing",
                   answered);
        }
        else if (roll < 72 && cancel != nullptr && Answers(*cancel))
        {
            ++_figures.cancels;
            if (held != nullptr)
            {
                Remember(*held, "closeup-cancel");
            }
            PressButton(*cancel, "close-up cancel");
            Expect("closeup-cancel-unanswered",
                   "the cancel button of " + name + "'s close-up did not close it", closed);
        }
        else if (roll < 92)
        {
            ++_figures.cancels;
            if (held != nullptr)
            {
                Remember(*held, "closeup-escape");
            }
            PressKey("Escape");
            Expect("closeup-escape-unanswered", "Escape did not close " + name + "'s close-up",
                   closed);
        }
        else
        {
            PressKey(Chance(50) ? "Return" : "space");
        }
    }

    void StepBattle()
    {
        auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
        if (screen == nullptr || UiStackManager::Peek(MAIN) != screen)
        {
            // Notes or a dialog over the battle.
            PressKey(Chance(70) ? "Escape" : "Return");
            return;
        }
        const std::shared_ptr<Tile> foe = _battleTile.lock();
        const BattleState* battle = CurrentRun::Dungeon()->Battle.get();
        const bool struck = battle != nullptr && battle->HasHeroAttackedAtLeastOnce;
        engine::Button* fight = ButtonIn(screen->FightButtonObject());
        const bool flees = screen->IsFleeButtonShown();
        engine::Button* back = flees ? ButtonIn(screen->FleeButtonObject())
                               : screen->IsCancelButtonShown()
                                   ? ButtonIn(screen->CancelButtonObject())
                                   : nullptr;
        const std::string name = foe != nullptr ? foe->Id : "?";
        const auto over = [screen] { return BattleScene::Current() != screen; };
        // A blow, a flight or the battle's end sets tasks going at once.
        const auto exchanged = [over]
        { return over() || Timeline::Instance().QueuedEventCount() > 0; };
        const int roll = Pick(100);
        if (roll < 45 && fight != nullptr && Answers(*fight))
        {
            PressButton(*fight, "fight");
            Expect("fight-unanswered", "the fight button against " + name + " did nothing",
                   exchanged);
        }
        else if (roll < 70)
        {
            PressKey(Chance(50) ? "space" : "Return");
        }
        else if (roll < 84 && back != nullptr && Answers(*back))
        {
            if (foe != nullptr)
            {
                Remember(*foe, flees ? "flee" : "battle-cancel");
            }
            ++(flees ? _figures.flees : _figures.cancels);
            PressButton(*back, flees ? "flee" : "battle cancel");
            if (flees)
            {
                Expect("flee-unanswered", "the flee button against " + name + " did nothing",
                       exchanged);
            }
            else
            {
                Expect("battle-cancel-unanswered",
                       "the battle's cancel button against " + name + " did not end the battle",
                       over);
            }
        }
        else if (roll < 94)
        {
            if (foe != nullptr && !struck)
            {
                Remember(*foe, "battle-escape");
                ++_figures.cancels;
            }
            PressKey("Escape");
            if (!struck)
            {
                Expect("battle-escape-unanswered",
                       "Escape before the first blow did not end the battle against " + name, over);
            }
        }
        else if (foe != nullptr && ViewOf(*foe) != nullptr)
        {
            Note("click the foe " + foe->Id + " for its notes");
            Press("select_tile", [&] { Click(*ViewOf(*foe)); });
        }
    }

    void StepSettings()
    {
        SettingsDialog* settings = SettingsDialog::Open();
        if (UiStackManager::Peek(MAIN) != settings)
        {
            // The question before the way to the menu: yes when the player wants the menu.
            if (_wantsContinue || Chance(60))
            {
                PressKey("Return");
            }
            else
            {
                _wantsContinue = false;
                PressKey("Escape");
            }
            return;
        }
        if ((_wantsContinue || Chance(12)) && settings->QuitButton() != nullptr &&
            Answers(*settings->QuitButton()))
        {
            PressButton(*settings->QuitButton(), "settings' main menu");
            _wantsContinue = true;
            return;
        }
        PressKey("Escape");
        Expect("settings-escape-unanswered", "Escape did not close the settings",
               [] { return SettingsDialog::Open() == nullptr; });
    }

    void StepMenu()
    {
        MainMenuButtons* menu = MainMenuButtons::Instance();
        if (!menu->IsSettled())
        {
            Frames(20);
            return;
        }
        ++_figures.menus;
        if (_wantsContinue && CurrentRun::Meta() != nullptr)
        {
            _wantsContinue = false;
            engine::Button* start = menu->ButtonOf(MainMenuButtons::Entry::Start);
            if (start != nullptr && Answers(*start))
            {
                PressButton(*start, "menu's continue");
                _deaf.clear();
                return;
            }
        }
        _wantsContinue = false;
        // A look at the hero selection and back, then a new run on the player's next seed.
        if (Chance(40))
        {
            PressKey("Return");
            if (PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }, 300))
            {
                Settle();
                Note("back out of the hero selection");
                PressKey("Escape");
                PumpUntil(
                    [] {
                        return MainMenuButtons::Instance() != nullptr &&
                               MainMenuButtons::Instance()->IsSettled();
                    },
                    300);
                Settle();
            }
        }
        if (PlaceNow() == Place::Menu)
        {
            NewRun();
        }
    }

    void NewRun()
    {
        static constexpr HeroClass HEROES[] = {HeroClass::warrior, HeroClass::rogue,
                                               HeroClass::priest,  HeroClass::mage,
                                               HeroClass::hunter,  HeroClass::necromancer};
        const HeroClass hero = HEROES[Pick(6)];
        const std::int32_t runSeed = _seed * 1000 + _figures.runs;
        Note("new run, hero " + std::to_string(static_cast<int>(hero)) + ", seed " +
             std::to_string(runSeed));
        ++_figures.runs;
        _deaf.clear();
        _history.clear();
        // A player who has finished the tutorial: its steps hold the taps they do not teach.
        Storage::Instance().ActiveSave->HasCompletedMainTutorial = true;
        StartSeededDungeon(hero, 20 + Pick(40), runSeed);
        if (HasFatalFailure())
        {
            return;
        }
        // Most runs with a hardy hero, who lives to see the road between dungeons; the others
        // as dealt, who mostly die in the first and see the run's end.
        if (Chance(70))
        {
            Hero& dealt = *CurrentRun::Dungeon()->Hero;
            dealt.Hp->SetMax(HARDY_HP);
            dealt.Hp->SetToMax();
            dealt.Attack->SetMax(HARDY_ATTACK);
            dealt.Attack->SetToMax();
            Note("a hardy hero");
        }
        _dungeonOf = CurrentRun::Meta();
        _lastDungeon = CurrentRun::Meta()->CurrentDungeonIndex;
        ++_figures.dungeons;
    }

    static std::size_t DeckSize()
    {
        return CurrentRun::Meta() != nullptr ? CurrentRun::Meta()->HeroDeck.CardsReadOnly().size()
                                             : 0;
    }

    // The cards of the open deck box a click would reach, and those it shows in the window.
    std::pair<std::vector<engine::SceneObject*>, std::vector<engine::SceneObject*>>
    DeckBoxCards(DeckBox& box)
    {
        std::vector<engine::SceneObject*> reached;
        std::vector<engine::SceneObject*> shown;
        for (const auto& card : box.Cards())
        {
            const TileView* view = DeckBox::OwnView(*card);
            if (view == nullptr || !view->Object().IsActiveInHierarchy())
            {
                continue;
            }
            const WindowPoint at = Where(view->Object());
            if (!InWindow(at))
            {
                continue;
            }
            shown.push_back(&view->Object());
            for (engine::SceneObject* target = ClickTargetAt(at); target != nullptr;
                 target = target->Parent())
            {
                if (target == &box.Object())
                {
                    reached.push_back(&view->Object());
                    break;
                }
            }
        }
        return {reached, shown};
    }

    // The treasure's OK takes the card it shows as chosen into the deck.
    void PressTreasureOk(TreasureScene& treasure, bool byKey)
    {
        const std::size_t before = DeckSize();
        const int shown = treasure.ShownSlot();
        const int chosen = treasure.SelectedSlot();
        const std::string name = treasure.SelectedTileName.Get() != nullptr
                                     ? std::string(treasure.SelectedTileName->Text())
                                     : "";
        ++_figures.roadClicks;
        if (byKey)
        {
            PressKey("Return");
        }
        else
        {
            PressButton(*treasure.Bar()->OkButton(), "treasure's OK");
        }
        if (!Settle() || TreasureScene::Current() != nullptr || shown < 0)
        {
            return;
        }
        if (DeckSize() <= before)
        {
            Fault("treasure-pick-lost",
                  "the treasure showed " + name + " (slot " + std::to_string(shown) +
                      ", chosen slot " + std::to_string(chosen) + ") and its OK (" +
                      (byKey ? "Return" : "the button") + ") added no card to the deck (" +
                      std::to_string(before) + " cards before and after)");
        }
    }

    void StepRoad()
    {
        const int roll = Pick(100);
        TreasureScene* treasure = TreasureScene::Current();
        if (treasure != nullptr && UiStackManager::Peek(MAIN) == treasure &&
            treasure->IsAnimationCompleted() && treasure->Bar() != nullptr &&
            treasure->Bar()->OkButton() != nullptr && Answers(*treasure->Bar()->OkButton()) &&
            roll < 40)
        {
            PressTreasureOk(*treasure, roll < 15);
            return;
        }
        DeckBox* box = DeckBox::Current();
        if (box != nullptr && UiStackManager::Peek(MAIN) == box && !box->IsRendering() && roll < 40)
        {
            const auto [cards, shown] = DeckBoxCards(*box);
            if (!cards.empty())
            {
                engine::SceneObject* card = OneOf(cards);
                Note("click a card of the deck box");
                Press("confirm", [&] { Click(*card); });
                Expect("deck-box-card-unanswered",
                       "a click on a card of the deck box opened no close-up",
                       [box] { return UiStackManager::Peek(MAIN) != box; });
                return;
            }
        }
        // A player who has looked around long enough heads on: out of what is open, then GO.
        const bool headsOn = _roadSteps > HEAD_ON_STEPS;
        // The rewards overview ignores keys: only a click on one of its widgets leads on.
        RewardsOverviewView* overview = RewardsOverviewView::Current();
        if (overview != nullptr && UiStackManager::Peek(MAIN) == overview && (roll < 30 || headsOn))
        {
            std::vector<engine::SceneObject*> widgets;
            for (engine::SceneObject* widget :
                 {overview->TreasureWidget.Get(), overview->PerkWidget.Get()})
            {
                if (widget != nullptr && widget->IsActiveInHierarchy())
                {
                    widgets.push_back(widget);
                }
            }
            if (!widgets.empty())
            {
                engine::SceneObject* widget = OneOf(widgets);
                ++_figures.roadClicks;
                Note("click the rewards overview's '" + widget->Name() + "'");
                Press("confirm", [&] { Click(*widget); });
                Expect("rewards-widget-unanswered",
                       "a click on a widget of the rewards overview opened nothing",
                       [overview] { return UiStackManager::Peek(MAIN) != overview; });
                return;
            }
        }
        UpgradeBottomBarView* upgrade = UpgradeBottomBarView::Current();
        if (upgrade != nullptr && upgrade->IsListening() && upgrade->GoButton.Get() != nullptr &&
            Answers(*upgrade->GoButton.Get()) && (roll < 25 || headsOn))
        {
            const std::size_t deck = DeckSize();
            const int depth = UiStackManager::GetDepth(MAIN);
            ++_figures.roadClicks;
            PressButton(*upgrade->GoButton.Get(), "GO");
            Expect("go-unanswered",
                   "GO did nothing and said nothing (the deck holds " + std::to_string(deck) +
                       " cards)",
                   [upgrade, depth]
                   {
                       return UpgradeBottomBarView::Current() != upgrade ||
                              !upgrade->IsListening() || UiStackManager::GetDepth(MAIN) != depth ||
                              ToastShown() || InDungeon();
                   });
            return;
        }
        if (headsOn && UiStackManager::GetDepth(MAIN) > 0 && roll < 60)
        {
            PressKey("Escape");
            return;
        }
        std::vector<engine::SceneObject*> others;
        auto buttons = ReachableButtons(&others);
        // The settings have steps of their own (Escape on an empty stack opens them); on the
        // road they would take most of the clicks from the screens that lead on.
        std::erase_if(buttons, [](const engine::Button* button)
                      { return button->Object().Name() == "SettingsButton"; });
        if (roll < 45 && !buttons.empty())
        {
            ++_figures.roadClicks;
            PressButton(*OneOf(buttons), "road button");
        }
        else if (roll < 60 && !others.empty())
        {
            ++_figures.roadClicks;
            engine::SceneObject* other = OneOf(others);
            Note("click '" + other->Name() + "'");
            Press("confirm", [&] { Click(*other); });
        }
        else if (roll < 85)
        {
            PressKey(Chance(70) ? "Return" : "space");
        }
        else
        {
            PressKey("Escape");
        }
    }

    void Step()
    {
        const Place place = PlaceNow();
        switch (place)
        {
        case Place::Board:
            StepBoard();
            break;
        case Place::Targeting:
            StepTargeting();
            break;
        case Place::CloseUp:
            StepCloseUp();
            break;
        case Place::Battle:
            StepBattle();
            break;
        case Place::Settings:
            StepSettings();
            break;
        case Place::Menu:
            StepMenu();
            break;
        case Place::Road:
            StepRoad();
            break;
        }
        ++_figures.steps;
    }

    // Counts a dungeon each time play reaches a new one's board.
    void CountDungeon()
    {
        if (!InDungeon())
        {
            return;
        }
        const GameState* meta = CurrentRun::Meta();
        if (meta != _dungeonOf || meta->CurrentDungeonIndex != _lastDungeon)
        {
            // A run the game began by itself (the run summary's retry) counts as one too.
            _figures.runs += meta != _dungeonOf ? 1 : 0;
            ++_figures.dungeons;
            _deaf.clear();
            _history.clear();
            _dungeonOf = meta;
            _lastDungeon = meta->CurrentDungeonIndex;
            _roadSteps = 0;
        }
    }

    void Play(std::int32_t seed, std::chrono::seconds length)
    {
        _seed = seed;
        _random = engine::Random(seed);
        _toldKinds.clear();
        _log.clear();
        _start = Clock::now();
        const auto end = _start + length;
        _lastPress.clear();
        _wantsContinue = false;
        _dungeonOf = nullptr;
        NewRun();
        while (Clock::now() < end && !HasFatalFailure())
        {
            Step();
            if (!Settle())
            {
                break;
            }
            CountDungeon();
            CheckAfterStep();
            _roadSteps = InDungeon() ? 0 : _roadSteps + 1;
            if (_roadSteps > STUCK_STEPS)
            {
                // A deaf deck box holds the road: it answers neither its cards nor Escape.
                const bool deafBox = _toldKinds.contains("deck-box-deaf");
                Fault(deafBox ? "stuck-after-deck-box-deaf" : "stuck",
                      std::to_string(STUCK_STEPS) + " steps between dungeons and no dungeon came");
                _roadSteps = 0;
                _wantsContinue = true;
                // The way out a player has: the settings' button, the main menu and continue.
                std::vector<engine::Button*> buttons = ReachableButtons();
                const auto settings =
                    std::find_if(buttons.begin(), buttons.end(),
                                 [](const engine::Button* button)
                                 { return button->Object().Name() == "SettingsButton"; });
                if (settings != buttons.end())
                {
                    PressButton(**settings, "the settings' button, to the menu");
                }
                else
                {
                    PressKey("Escape");
                }
            }
            if (TheEngine().IsQuitRequested())
            {
                break;
            }
        }
    }

    void PrintFigures(const std::string& title) const
    {
        std::printf("%s: %d steps, %d runs, %d dungeons, %d battles, %d close-ups (%d takes, %d "
                    "trashes), %d cancels, %d flees, %d menu visits, %d clicks between "
                    "dungeons; %d tile and %d button checks; %d faults, %d known faults\n",
                    title.c_str(), _figures.steps, _figures.runs, _figures.dungeons,
                    _figures.battles, _figures.closeUps, _figures.takes, _figures.trashes,
                    _figures.cancels, _figures.flees, _figures.menus, _figures.roadClicks,
                    _figures.tileChecks, _figures.buttonChecks, _figures.faults,
                    _figures.knownFaults);
        for (const std::string& line : _faultLines)
        {
            std::printf("  %s\n", line.c_str());
        }
        std::fflush(stdout);
    }

    bool _byHand = false;
    bool _verbose = EnvInt("NINECELL_WINDOWPLAY_VERBOSE", 0) != 0;
    std::int32_t _seed = 0;
    engine::Random _random{1};
    Figures _figures;
    std::map<std::string, Clock::time_point> _lastPress;
    Clock::time_point _start = Clock::now();
    std::vector<std::string> _log;
    std::vector<std::string> _faultLines;
    std::set<std::string> _toldKinds;
    std::map<const Tile*, std::pair<std::weak_ptr<const Tile>, std::string>> _history;
    std::set<const Tile*> _deaf;
    std::weak_ptr<Tile> _battleTile;
    bool _wantsContinue = false;
    const GameState* _dungeonOf = nullptr;
    int _lastDungeon = -1;
    int _roadSteps = 0;
    std::optional<engine::EventToken> _logToken;
    std::mutex _logMutex;
    std::vector<std::string> _errors;
};

// The CI's seeds, each a test of its own on a game of its own.
class WindowPlayerSeedTest : public WindowPlayerScreenTest,
                             public ::testing::WithParamInterface<std::int32_t>
{
};

TEST_P(WindowPlayerSeedTest, EveryTileAndShownButtonAnswersAfterEveryStepOfRandomPlay)
{
    Play(GetParam(), std::chrono::seconds(CI_SECONDS));
    PrintFigures("window player");
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowPlayerSeedTest, ::testing::ValuesIn(CI_SEEDS));

// By hand: NINECELL_WINDOWPLAY_SEED=S NINECELL_WINDOWPLAY_SECONDS=N plays seed S for N seconds
// (600 when not given) and fails on every fault, the known ones too.
TEST_F(WindowPlayerScreenTest, ByHand)
{
    const int seconds = EnvInt("NINECELL_WINDOWPLAY_SECONDS", 0);
    const int seed = EnvInt("NINECELL_WINDOWPLAY_SEED", 0);
    if (seconds <= 0 && seed == 0)
    {
        GTEST_SKIP()
            << "played by hand: set NINECELL_WINDOWPLAY_SEED and NINECELL_WINDOWPLAY_SECONDS";
    }
    _byHand = true;
    Play(seed != 0 ? seed : 1, std::chrono::seconds(seconds > 0 ? seconds : 600));
    PrintFigures("window player by hand");
}

} // namespace
} // namespace game::testing

/*
 * Builds the tutorial tips as linked steps and hands them to the game. A builder makes a whole
 * chain up front through Next, but views are looked up only in a step's OnBegin, when its
 * spotlight is made. When a ContinueTutorialTask arrives, the step's OnTaskAdded hook removes the
 * spotlight, marks the tip in the active save where that step is the one to do so, and calls
 * Continue(). The callbacks of one step share a TipRecord, since the spotlight made in one must be
 * dismissed in another. The starter class at the end queues chains on the Timeline, except the
 * shop tip, which it begins and shows directly.
 */
#include "audio/Sounds.h"
#include "core/DelayedAction.h"
#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "effects/tips/TipWatcher.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/Tutorials.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "presenters/BattleScene.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/strings/Tutorial.h"
#include "text/strings/Yorwen.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/TileView.h"

#include <optional>
#include <string>
#include <utility>

namespace game
{
namespace
{

using Text = StringResource::Tutorial;
using HunterText = StringResource::Yorwen;

// These scales go unchanged to UnmaskFocuser::ShowFocus. UNIT_SPOTLIGHT also serves the attack and
// companion ability tips, so changing it moves more than the tips about units.
constexpr float UNIT_SPOTLIGHT = 0.5f;
constexpr float HEART_SPOTLIGHT = 0.33f;
constexpr float FLEE_SPOTLIGHT = 0.5f;
constexpr float STUNNED_SPOTLIGHT = 1.0f;
constexpr float NEW_GAME_SPOTLIGHT = 1.0f;
constexpr float SHOP_SPOTLIGHT = 0.2f;
constexpr engine::Vec2 SHOP_SPOTLIGHT_OFFSET{-50.0f, 0.0f};

// What one tip step's callbacks share: its subject and its spotlight while shown.
struct TipRecord
{
    std::weak_ptr<Tile> subject;
    // Empty until OnBegin fills it, and still empty afterwards when there was no target to focus
    // on. HasSpotlight() therefore tells whether something was really shown, not whether the step
    // has begun.
    engine::Handle<UnmaskFocuser> spotlight;

    bool HasSpotlight() const { return spotlight.Get() != nullptr; }
    // Once only: a second dismissal would close a spotlight the pool has handed to someone else.
    void DismissSpotlight()
    {
        if (UnmaskFocuser* shown = spotlight.Get())
        {
            shown->Dismiss();
        }
        spotlight = nullptr;
    }
};

// Common ground for the tips. It installs no callbacks, so a builder that wants the step to react
// to tasks must add OnContinue or its own OnTaskAdded. Only Flee2 passes false for blocks.
std::shared_ptr<Tutorial> TipStep(std::string text, MessageSlot slot, bool blocks = true)
{
    auto step = std::make_shared<Tutorial>();
    step->Text = std::move(text);
    step->Slot = slot;
    step->ShowNextButton = true;
    step->BlockTaskCompletion = blocks;
    return step;
}

// Lets a callback remember a tile without keeping it alive. A null tile gives an empty weak
// pointer, whose lock() is null, so the tip later shows its text with no spotlight instead of
// failing.
std::weak_ptr<Tile> Hold(Tile* tile)
{
    if (tile == nullptr)
    {
        return {};
    }
    return tile->weak_from_this();
}

// The step's hook: the work runs when any ContinueTutorialTask is added (its own OK inserts
// one), then the step continues.
void OnContinue(const std::shared_ptr<Tutorial>& step, std::function<void()> work)
{
    // The lambda is stored inside the step itself. Capturing the shared pointer would make the
    // step own itself and never be freed, so the hook keeps a weak one and locks it when needed.
    const std::weak_ptr<Tutorial> weakStep = step;
    step->OnTaskAdded = [weakStep, work = std::move(work)](const std::shared_ptr<Task>& task)
    {
        // Other kinds of task pass through here without closing the step; only a
        // ContinueTutorialTask, or a type derived from it, gets past this test.
        if (dynamic_cast<ContinueTutorialTask*>(task.get()) == nullptr)
        {
            return;
        }
        if (work)
        {
            // The work comes before Continue(), so this step's spotlight is gone and its tip is
            // marked before the chain moves on.
            work();
        }
        if (const auto live = weakStep.lock())
        {
            live->Continue();
        }
    };
}

// Sets the tip's flag in the active save, the same save that InstallDungeonTutorials gives to
// TipWatcher::ForUnseenTips. With no storage or no active save it quietly does nothing, so a tip
// can still be shown and closed.
void MarkSeen(OneTimeTip tip, bool immediately = false)
{
    if (!Storage::HasInstance() || Storage::Instance().ActiveSave == nullptr)
    {
        return;
    }
    SaveData& save = *Storage::Instance().ActiveSave;
    // SeenFlag may return null for a tip. Nothing is set then, but the save call below still runs.
    if (bool* seen = TipWatcher::SeenFlag(save, tip))
    {
        *seen = true;
    }
    if (immediately)
    {
        save.SaveImmediately();
    }
    else
    {
        save.Save(false);
    }
}

// Returns a borrowed pointer, or null when the model or its view is missing. Callers pass the null
// on to Spotlight, which accepts it.
engine::SceneObject* ViewOf(const ViewModel* model)
{
    if (model == nullptr || model->GetView() == nullptr)
    {
        return nullptr;
    }
    return &model->GetView()->Object();
}

engine::SceneObject* MainUi()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->MainUi.Get() : nullptr;
}

// A spotlight on the target at the scale, under the main interface unless told to stay where
// the focus put it; none when there is no target or no spotlight can be made.
engine::Handle<UnmaskFocuser> Spotlight(engine::SceneObject* target, float scale,
                                        std::optional<engine::Vec2> offset = std::nullopt,
                                        bool underMainUi = true)
{
    if (target == nullptr)
    {
        return nullptr;
    }
    UnmaskFocuser* spotlight = UnmaskFocuser::Create();
    if (spotlight == nullptr)
    {
        return nullptr;
    }
    spotlight->ShowFocus(*target, scale, offset);
    if (underMainUi)
    {
        // With no main interface to hang under, the spotlight keeps the parent it already has and
        // is still returned, so the step can dismiss it as usual.
        if (engine::SceneObject* parent = MainUi())
        {
            spotlight->Object().SetParent(parent, true);
        }
    }
    return spotlight;
}

// Each link may be missing: no dungeon, no hero, no view, or a view that is not a UnitView. The
// cast gives null for the last two, and the tip then appears without a spotlight.
engine::SceneObject* HeroHeart()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return nullptr;
    }
    auto* card = dynamic_cast<UnitView*>(dungeon->Hero->GetView());
    return card != nullptr ? card->GetHeartView() : nullptr;
}

// Piercing and Quick pass this function itself as their target, so it runs when the step begins
// and picks the attack the monster has at that moment, not the one it had when the tip was built.
// Outside a battle it gives null.
engine::SceneObject* BattleAttackView()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr)
    {
        return nullptr;
    }
    const Monster* monster = dungeon->Battle->Monster.get();
    return monster != nullptr ? ViewOf(monster->CurrentAttack.get()) : nullptr;
}

engine::SceneObject* FleeButton()
{
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    return screen != nullptr ? screen->FleeButtonObject() : nullptr;
}

// Depth-first search that tests the root before its children and returns the first exact match. If
// the root's first child contains an object with the name and its second child bears the name
// itself, the deeper one under the first child wins. Null means no match.
engine::SceneObject* FindDescendant(engine::SceneObject& root, std::string_view name)
{
    if (root.Name() == name)
    {
        return &root;
    }
    for (engine::SceneObject* child : root.Children())
    {
        // The recursive call takes a reference, so an empty child slot must be skipped before it
        // is dereferenced.
        if (child == nullptr)
        {
            continue;
        }
        if (engine::SceneObject* found = FindDescendant(*child, name))
        {
            return found;
        }
    }
    return nullptr;
}

// The hero confirmation screen when it is the top screen of "main"; none otherwise (a reward
// note may sit on top of it).
engine::SceneObject* TopHeroConfirmation()
{
    StackableUi* top = UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL);
    engine::SceneObject* object = top != nullptr ? top->GetGameObject() : nullptr;
    if (object == nullptr || object->Name() != Tutorials::HERO_CONFIRMATION_OBJECT)
    {
        return nullptr;
    }
    return object;
}

// Prestige3 calls this when it closes instead of reusing a pointer found by Prestige. The screen
// could be destroyed between those steps, and a raw pointer kept across them would dangle.
engine::SceneObject* HeroConfirmationBottomBar()
{
    engine::SceneObject* screen = TopHeroConfirmation();
    return screen != nullptr ? FindDescendant(*screen, Tutorials::BOTTOM_BAR_OBJECT) : nullptr;
}

// A single-step tip with a spotlight on its subject's view, marked seen when closed.
std::shared_ptr<Tutorial> SpotlightTip(std::string text, MessageSlot slot, OneTimeTip tip,
                                       std::function<engine::SceneObject*()> target, float scale,
                                       std::shared_ptr<Tutorial> next = nullptr)
{
    auto step = TipStep(std::move(text), slot);
    // Shared by the two callbacks below: OnBegin stores the spotlight here and the closing work
    // takes it away. The record lives as long as the step's callbacks do.
    auto record = std::make_shared<TipRecord>();
    // The target function is called here, at begin time. The chain may wait on the Timeline after
    // it is built, and a view looked up earlier could be gone or not yet made.
    step->OnBegin = [record, target = std::move(target), scale]
    { record->spotlight = Spotlight(target(), scale); };
    OnContinue(step,
               [record, tip]
               {
                   MarkSeen(tip);
                   record->DismissSpotlight();
               });
    step->Next = std::move(next);
    return step;
}

// Holds the tile weakly and asks for its view only when called. If the tile has been destroyed
// meanwhile, lock() gives null and so does the result; otherwise the lock keeps the tile alive
// while ViewOf reads it.
std::function<engine::SceneObject*()> ViewOfSubject(Tile* subject)
{
    return [held = Hold(subject)]() -> engine::SceneObject*
    {
        const auto live = held.lock();
        return live != nullptr ? ViewOf(live.get()) : nullptr;
    };
}

// A step that says its text and goes on; with a tip, closing it marks the tip seen.
std::shared_ptr<Tutorial> PlainTip(std::string text, MessageSlot slot,
                                   std::optional<OneTimeTip> marks = std::nullopt,
                                   std::shared_ptr<Tutorial> next = nullptr)
{
    auto step = TipStep(std::move(text), slot);
    // The hook is installed even when there is nothing to mark, because it is also what calls
    // Continue(). In a chain, marks is left empty on the steps that should not set the flag.
    OnContinue(step,
               [marks]
               {
                   if (marks.has_value())
                   {
                       MarkSeen(*marks);
                   }
               });
    step->Next = std::move(next);
    return step;
}

// Fills in the first "{0}" only. "{0} more, {0} less" with 3 becomes "3 more, {0} less", and text
// without the placeholder comes back unchanged.
std::string WithNumber(std::string text, int number)
{
    const std::string placeholder = "{0}";
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
    {
        text.replace(at, placeholder.size(), std::to_string(number));
    }
    return text;
}

// Picks the first step of a tip's chain; the later steps are already attached through Next. The
// subject is ignored by tips that look up their own target or have none. A value with no case
// returns null, which BeginTip treats as nothing to show, so a new tip needs a case here.
std::shared_ptr<Tutorial> BuildTip(OneTimeTip tip, Tile* subject)
{
    switch (tip)
    {
    case OneTimeTip::ReplaceTile:
        return Tutorials::ReplaceTile();
    case OneTimeTip::VavivoviFlee:
        return Tutorials::VavivoviFlee();
    case OneTimeTip::Regeneration:
        return Tutorials::Regeneration();
    case OneTimeTip::Corrupted:
        return Tutorials::Corrupted(subject);
    case OneTimeTip::Poisoned:
        return Tutorials::Poisoned();
    case OneTimeTip::Piercing:
        return Tutorials::Piercing();
    case OneTimeTip::Quick:
        return Tutorials::Quick();
    case OneTimeTip::Burned:
        return Tutorials::Burned(subject);
    case OneTimeTip::Marked:
        return Tutorials::Marked(subject);
    case OneTimeTip::Bleed:
        return Tutorials::Bleed(subject);
    case OneTimeTip::TagTeam:
        return Tutorials::TagTeam(subject);
    case OneTimeTip::Push:
        return Tutorials::Push1(subject);
    case OneTimeTip::Traps:
        return Tutorials::Trap1(subject);
    case OneTimeTip::BasicCompanion:
        return Tutorials::BasicCompanion(subject);
    case OneTimeTip::Frozen:
        return Tutorials::Frozen(subject);
    case OneTimeTip::ArmoredUnit:
        return Tutorials::ArmoredUnit(subject);
    case OneTimeTip::FirstDeath:
        return Tutorials::FirstDeath();
    case OneTimeTip::Stunned:
        return Tutorials::Stunned(subject);
    case OneTimeTip::Parry:
        return Tutorials::Parry();
    case OneTimeTip::CompanionLeveling:
        return Tutorials::CompanionLeveling();
    case OneTimeTip::Shop:
        return Tutorials::Shop();
    case OneTimeTip::Prestige:
        return Tutorials::Prestige();
    case OneTimeTip::Reward:
        return Tutorials::Reward();
    }
    return nullptr;
}

// The implementation of TutorialStarter that TutorialInstaller puts in the slot. It keeps no state
// of its own: the steps live in the Timeline's tasks, the dungeon or the current run.
class NarrationTutorialStarter final : public TutorialStarter
{
public:
    void BeginTip(OneTimeTip tip, Tile* subject) override
    {
        if (std::shared_ptr<Tutorial> first = BuildTip(tip, subject))
        {
            // The step is not begun here. It goes into the Timeline as a task, so it takes its
            // turn among the other queued actions.
            Timeline::Instance().QueueAction(std::make_shared<ContinueTutorialTask>(first));
        }
    }

    void InstallDungeonTutorials() override
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        const GameState* meta = CurrentRun::Meta();
        if (dungeon == nullptr || !Storage::HasInstance() ||
            Storage::Instance().ActiveSave == nullptr)
        {
            return;
        }
        SaveData& save = *Storage::Instance().ActiveSave;
        // A missing GameState is allowed: current becomes null, the test for the first run fails,
        // and the dungeon gets the ordinary tip watchers.
        const SubDungeon* current = meta != nullptr ? meta->CurrentDungeon() : nullptr;
        // Both conditions must hold: the main tutorial is unfinished and the dungeon has tier -1.
        // This branch returns early, so a dungeon that gets the introduction gets no tip watchers
        // from here.
        if (!save.HasCompletedMainTutorial && current != nullptr && current->Tier == FIRST_RUN_TIER)
        {
            // The dungeon holds one chain until the task below begins a second, fresh one.
            dungeon->CurrentTutorial = Tutorials::Intro();
            Timeline::Instance().QueueAction(
                std::make_shared<ContinueTutorialTask>(Tutorials::Intro()));
            return;
        }
        for (auto& watcher : TipWatcher::ForUnseenTips(save))
        {
            // Each watcher is moved into the dungeon's GlobalEffects, which holds it from then on.
            // Calling this method twice for one dungeon would add a second set.
            dungeon->GlobalEffects.push_back(std::move(watcher));
        }
    }

    // Bypasses the Timeline: the step is begun by hand and its message box created here. Storing
    // the step in the run matters, because the closing work in Shop() compares against that
    // pointer and clears it.
    void ShowShopTip() override
    {
        std::shared_ptr<Tutorial> shop = Tutorials::Shop();
        shop->Begin(nullptr);
        CurrentRun::Instance().CurrentTutorial = shop;
        if (TutorialMessageView* box = TutorialMessageView::Create(shop))
        {
            box->Show();
        }
    }

private:
    static constexpr int FIRST_RUN_TIER = -1;
};

} // namespace

std::shared_ptr<Tutorial> Tutorials::Reward()
{
    return PlainTip(Text::Reward, MessageSlot::Top);
}

// Only the second step names the tip to mark. If the player leaves after the first, the flag stays
// unset, so the tip does not count as seen until the whole chain is closed.
std::shared_ptr<Tutorial> Tutorials::ReplaceTile()
{
    return PlainTip(Text::ReplaceTutorial, MessageSlot::Top, std::nullopt, ReplaceTile2());
}

std::shared_ptr<Tutorial> Tutorials::ReplaceTile2()
{
    return PlainTip(Text::ReplaceTutorial2, MessageSlot::Top, OneTimeTip::ReplaceTile);
}

std::shared_ptr<Tutorial> Tutorials::VavivoviFlee()
{
    return PlainTip(Text::VavivoviFlee, MessageSlot::Top, std::nullopt, Flee2());
}

std::shared_ptr<Tutorial> Tutorials::Flee2()
{
    // The battle goes on while this one is up.
    auto step = TipStep(Text::VavivoviFlee2, MessageSlot::Top, false);
    auto record = std::make_shared<TipRecord>();
    const std::weak_ptr<Tutorial> weakStep = step;
    step->OnBegin = [record, weakStep]
    {
        // The flee button is looked up when the delay ends, not when the step begins. The record
        // is captured by shared pointer so the delayed callback has somewhere valid to store the
        // spotlight, while the step is held weakly and may be gone by then.
        DelayedAction(
            [record, weakStep]
            {
                // A step closed within the delay shows no spotlight it could never dismiss.
                const auto live = weakStep.lock();
                if (live != nullptr && !live->IsHandled())
                {
                    record->spotlight = Spotlight(FleeButton(), FLEE_SPOTLIGHT);
                }
            },
            FLEE_SPOTLIGHT_DELAY)
            .Start(true);
    };
    OnContinue(step,
               [record]
               {
                   MarkSeen(OneTimeTip::VavivoviFlee);
                   record->DismissSpotlight();
               });
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Regeneration()
{
    return PlainTip(Text::Regeneration, MessageSlot::Top, std::nullopt, Regeneration2());
}

std::shared_ptr<Tutorial> Tutorials::Regeneration2()
{
    return PlainTip(Text::Regeneration2, MessageSlot::Top, OneTimeTip::Regeneration);
}

// Written out instead of using SpotlightTip, because that helper marks the tip when its step
// closes. Here closing the first step only removes the spotlight, and Corrupted2 sets the flag.
std::shared_ptr<Tutorial> Tutorials::Corrupted(Tile* monster)
{
    auto step = TipStep(Text::Corruption, MessageSlot::Top);
    auto record = std::make_shared<TipRecord>();
    step->OnBegin = [record, target = ViewOfSubject(monster)]
    { record->spotlight = Spotlight(target(), UNIT_SPOTLIGHT); };
    OnContinue(step, [record] { record->DismissSpotlight(); });
    step->Next = Corrupted2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Corrupted2()
{
    return PlainTip(Text::Corruption2, MessageSlot::Top, OneTimeTip::Corrupted);
}

std::shared_ptr<Tutorial> Tutorials::Poisoned()
{
    auto step = TipStep(Text::Poisoned, MessageSlot::Middle);
    auto record = std::make_shared<TipRecord>();
    step->OnBegin = [record] { record->spotlight = Spotlight(HeroHeart(), HEART_SPOTLIGHT); };
    const std::weak_ptr<Tutorial> weakStep = step;
    // Without a spotlight only the OK bar or the confirm key closes this step.
    step->OnTaskAdded = [record, weakStep](const std::shared_ptr<Task>& task)
    {
        if (dynamic_cast<ContinueTutorialTask*>(task.get()) == nullptr || !record->HasSpotlight())
        {
            return;
        }
        // Dismissing also empties the record, so a second ContinueTutorialTask fails the
        // HasSpotlight() test above and cannot continue the step twice.
        record->DismissSpotlight();
        if (const auto live = weakStep.lock())
        {
            live->Continue();
        }
    };
    step->Next = Poisoned2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Poisoned2()
{
    return PlainTip(Text::Poisoned2, MessageSlot::Middle, OneTimeTip::Poisoned);
}

std::shared_ptr<Tutorial> Tutorials::Marked(Tile* unit)
{
    return SpotlightTip(WithNumber(HunterText::TutorialMark, MARK_EXTRA_DAMAGE), MessageSlot::Top,
                        OneTimeTip::Marked, ViewOfSubject(unit), UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::Bleed(Tile* unit)
{
    return SpotlightTip(HunterText::TutorialBleed, MessageSlot::Top, OneTimeTip::Bleed,
                        ViewOfSubject(unit), UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::TagTeam(Tile* tile)
{
    return SpotlightTip(HunterText::TutorialTagTeam, MessageSlot::Top, OneTimeTip::TagTeam,
                        ViewOfSubject(tile), UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::CompanionLeveling()
{
    // The first tier of abilities on the companion's own belt, when a companion is carried.
    const auto firstTier = []() -> engine::SceneObject*
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon == nullptr || dungeon->Belt == nullptr)
        {
            return nullptr;
        }
        for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
        {
            // Only the first companion on the belt is considered. If it has no belt of its own,
            // the search ends with null and does not try a later companion.
            if (const auto* companion = dynamic_cast<const Companion*>(tile.get()))
            {
                if (companion->Belt == nullptr)
                {
                    return nullptr;
                }
                const auto ability = companion->Belt->TileAt(1);
                return ability != nullptr ? ViewOf(ability.get()) : nullptr;
            }
        }
        return nullptr;
    };
    return SpotlightTip(HunterText::TutorialCompanionLeveling, MessageSlot::Top,
                        OneTimeTip::CompanionLeveling, firstTier, UNIT_SPOTLIGHT);
}

// The tip is marked when this first step closes; Trap2 and Trap3 mark nothing. Leaving midway
// therefore still counts as seen, the reverse of ReplaceTile. Push1 and Push2 work the same way.
std::shared_ptr<Tutorial> Tutorials::Trap1(Tile* tile)
{
    return SpotlightTip(HunterText::TutorialTraps1, MessageSlot::Top, OneTimeTip::Traps,
                        ViewOfSubject(tile), UNIT_SPOTLIGHT, Trap2());
}

std::shared_ptr<Tutorial> Tutorials::Trap2()
{
    return PlainTip(HunterText::TutorialTraps2, MessageSlot::Top, std::nullopt, Trap3());
}

std::shared_ptr<Tutorial> Tutorials::Trap3()
{
    return PlainTip(HunterText::TutorialTraps3, MessageSlot::Top);
}

std::shared_ptr<Tutorial> Tutorials::Push1(Tile* tile)
{
    return SpotlightTip(HunterText::TutorialPush1, MessageSlot::Top, OneTimeTip::Push,
                        ViewOfSubject(tile), UNIT_SPOTLIGHT, Push2());
}

std::shared_ptr<Tutorial> Tutorials::Push2()
{
    return PlainTip(HunterText::TutorialPush2, MessageSlot::Top);
}

std::shared_ptr<Tutorial> Tutorials::BasicCompanion(Tile* unit)
{
    return SpotlightTip(HunterText::TutorialCompanion1, MessageSlot::Middle,
                        OneTimeTip::BasicCompanion, ViewOfSubject(unit), UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::Burned(Tile* unit)
{
    return SpotlightTip(Text::Burned, MessageSlot::Top, OneTimeTip::Burned, ViewOfSubject(unit),
                        UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::Frozen(Tile* unit)
{
    return SpotlightTip(Text::Frozen, MessageSlot::Top, OneTimeTip::Frozen, ViewOfSubject(unit),
                        UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::Piercing()
{
    return SpotlightTip(Text::Piercing, MessageSlot::Middle, OneTimeTip::Piercing,
                        &BattleAttackView, UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::Quick()
{
    return SpotlightTip(Text::Quick, MessageSlot::Middle, OneTimeTip::Quick, &BattleAttackView,
                        UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::Prestige()
{
    auto step = TipStep(Text::Prestige, MessageSlot::Top);
    auto record = std::make_shared<TipRecord>();
    step->OnBegin = [record]
    {
        engine::SceneObject* screen = TopHeroConfirmation();
        // Marked as the step opens, not as it closes, and written with SaveImmediately. The tip
        // counts as seen even if the player quits before reaching Prestige3.
        MarkSeen(OneTimeTip::Prestige, true);
        Sounds::PlaySound(Sounds::SHOW_TUTORIAL_ELEMENT);
        // Over anything but the hero confirmation the text shows alone and no bar is hidden.
        if (screen == nullptr)
        {
            return;
        }
        record->spotlight = Spotlight(
            FindDescendant(*screen, Tutorials::NEW_GAME_DESCRIPTION_OBJECT), NEW_GAME_SPOTLIGHT);
        if (engine::SceneObject* bar = FindDescendant(*screen, Tutorials::BOTTOM_BAR_OBJECT))
        {
            // Scaling to zero hides the bar but leaves it in the tree, so Prestige3 can find it
            // again by name and bring it back. Changing how the chain ends must keep that pairing.
            bar->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        }
    };
    OnContinue(step, [record] { record->DismissSpotlight(); });
    step->Next = Prestige2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Prestige2()
{
    return PlainTip(Text::Prestige2, MessageSlot::Middle, std::nullopt, Prestige3());
}

std::shared_ptr<Tutorial> Tutorials::Prestige3()
{
    auto step = TipStep(Text::Prestige3, MessageSlot::Middle);
    OnContinue(step,
               []
               {
                   if (engine::SceneObject* bar = HeroConfirmationBottomBar())
                   {
                       // Undoes the zero scale set by Prestige. The earlier scale is not
                       // remembered, so the bar's normal scale has to be 1 on each axis.
                       bar->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                   }
               });
    return step;
}

// Follows the pattern of Corrupted: this step owns the spotlight on the heart, and Parry2 marks
// the tip when it closes.
std::shared_ptr<Tutorial> Tutorials::Parry()
{
    auto step = TipStep(Text::Parry, MessageSlot::MiddleLow);
    auto record = std::make_shared<TipRecord>();
    step->OnBegin = [record] { record->spotlight = Spotlight(HeroHeart(), HEART_SPOTLIGHT); };
    OnContinue(step, [record] { record->DismissSpotlight(); });
    step->Next = Parry2();
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Parry2()
{
    return PlainTip(Text::Parry2, MessageSlot::MiddleLow, OneTimeTip::Parry);
}

std::shared_ptr<Tutorial> Tutorials::Stunned(Tile* unit)
{
    return SpotlightTip(Text::Stunned, MessageSlot::MiddleLow, OneTimeTip::Stunned,
                        ViewOfSubject(unit), STUNNED_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::ArmoredUnit(Tile* unit)
{
    return SpotlightTip(Text::ArmoredUnit, MessageSlot::Top, OneTimeTip::ArmoredUnit,
                        ViewOfSubject(unit), UNIT_SPOTLIGHT);
}

std::shared_ptr<Tutorial> Tutorials::FirstDeath()
{
    auto step = PlainTip(Text::FirstDeath, MessageSlot::Middle, std::nullopt, FirstDeath2());
    // PlainTip leaves OnBegin unset, so assigning it here replaces nothing; the closing hook it
    // installed sits in OnTaskAdded and stays in place.
    step->OnBegin = [] { Sounds::PlaySound(Sounds::SHOW_TUTORIAL_ELEMENT_MAIN); };
    return step;
}

std::shared_ptr<Tutorial> Tutorials::FirstDeath2()
{
    auto step = TipStep(Text::FirstDeath2, MessageSlot::Middle);
    // The flag is set as this last step opens, so the tip counts as seen as soon as its second
    // text comes up, without waiting for it to be closed.
    step->OnBegin = [] { MarkSeen(OneTimeTip::FirstDeath); };
    return step;
}

std::shared_ptr<Tutorial> Tutorials::Shop()
{
    auto step = TipStep(Text::Shop, MessageSlot::Middle);
    auto record = std::make_shared<TipRecord>();
    step->OnBegin = [record]
    {
        engine::SceneObject* button =
            EngineHost::Get().Scenes().Find(Tutorials::SHOP_BUTTON_OBJECT);
        // The false keeps this spotlight out of the main interface, and this is the only tip that
        // passes an offset. If no object has the button's name, Find's result goes to Spotlight,
        // which makes nothing for null.
        record->spotlight = Spotlight(button, SHOP_SPOTLIGHT, SHOP_SPOTLIGHT_OFFSET, false);
    };
    const std::weak_ptr<Tutorial> weakStep = step;
    OnContinue(step,
               [record, weakStep]
               {
                   record->DismissSpotlight();
                   // Between dungeons the run holds this step; once closed it hears nothing more.
                   CurrentRun& run = CurrentRun::Instance();
                   // Clears the run's pointer only if it still refers to this very step, so a
                   // tutorial that has since taken its place is left alone. Inside a dungeon,
                   // where the step came through BeginTip, the run may hold nothing and this does
                   // nothing.
                   if (run.CurrentTutorial != nullptr && run.CurrentTutorial == weakStep.lock())
                   {
                       run.CurrentTutorial = nullptr;
                   }
               });
    return step;
}

// Hands ownership of a new starter to the TutorialStarter slot. This has to run before callers
// that go through the slot can reach the tips built here.
void TutorialInstaller::Install()
{
    TutorialStarter::Slot::Install(std::make_unique<NarrationTutorialStarter>());
}

} // namespace game

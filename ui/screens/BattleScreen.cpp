/*
 * Draws a battle's controls, which are the fight button, the cancel or flee button and the hero
 * card, and passes a request to fight on to the monster's view. The screen borrows the fight
 * button from the monster view's action buttons on the first showing; later calls slide the same
 * object out and back. Those slides are relative, so running tweens are finished before a new one
 * starts. FightButton follows the hero's buffs by itself to keep its badge current. Whether the
 * hero has struck decides the opening sound, the threatening voice and whether Escape may leave.
 * DrawReset hides everything and lets go of the borrowed objects, so that the next battle starts
 * by picking up its own.
 */
#include "ui/screens/BattleScreen.h"

#include "audio/CombatSnapshot.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/TileToolTip.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/ActiveHeroManager.h"
#include "rules/HeroUtil.h"
#include "tasks/AttackEnemyTask.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/MonsterViewActions.h"
#include "text/strings/Battle.h"
#include "text/strings/Keywords.h"
#include "ui/battle/ShowActionButtonsBehavior.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"

#include <algorithm>
#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 FACE_SIZE{300.0f, 120.0f};
// How far and how fast the fight button slides out of sight between exchanges.
constexpr float BUTTON_SLIDE = 2000.0f;
// Also the time after which a leaving cancel or flee button is switched off.
constexpr double BUTTON_SLIDE_SECONDS = 0.2;
constexpr engine::Vec2 SWORD_SIZE{84.0f, 84.0f};
constexpr engine::Vec2 BADGE_SIZE{56.0f, 56.0f};
constexpr double BADGE_SECONDS = 0.2;
constexpr float BADGE_SCALE = 2.0f;
constexpr float BUTTON_SCALE = BattleScreen::FIGHT_BUTTON_SCALE;
constexpr double POP_SECONDS = 0.1;
constexpr float POP_SCALE = 1.3f;
constexpr double HERO_CARD_SECONDS = 0.3;
// The hero card comes in beside the board in this time.
constexpr double HERO_CARD_ENTRY_SECONDS = 0.2;
// How far left of its resting place the card starts: 900 units in 0.2 seconds.
constexpr float HERO_CARD_ENTRY = 900.0f;
// Where the hero card waits while a minion fights in its place.
constexpr float HERO_CARD_ASIDE_SCALE = 0.7f;
// Aside, the card stands 200 units further left at 0.7 of its usual scale.
constexpr float HERO_CARD_ASIDE_SHIFT = 200.0f;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The button most recently made by FightButton::Create, which is what Instance returns. Making
// another replaces it here.
engine::Handle<FightButton>& LastFightButton()
{
    static engine::Handle<FightButton> button;
    return button;
}

engine::Tweens& Tweens()
{
    return EngineHost::Get().GetTweens();
}

DungeonState* Dungeon()
{
    return CurrentRun::Dungeon();
}

// The dungeon owns the battle, so the pointer is fetched anew on each use and not kept. Null means
// no run or no battle, and callers must test for it.
BattleState* Battle()
{
    DungeonState* dungeon = Dungeon();
    return dungeon != nullptr ? dungeon->Battle.get() : nullptr;
}

// Tells the first exchange from the later ones. Without a battle it answers false.
bool HasHeroStruck()
{
    const BattleState* battle = Battle();
    return battle != nullptr && battle->HasHeroAttackedAtLeastOnce;
}

// The layer the buttons and the hero card are moved into. When it is null they stay under the
// parent they have.
engine::SceneObject* AboveDungeon()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->AboveDungeon.Get() : nullptr;
}

// Where the battle's monster stands (lifted above the board's centre).
engine::Vec3 MonsterPosition()
{
    // The monster's view is preferred; without one the board's centre cell stands in, and without
    // that the origin, so callers get a usable position in every case.
    const BattleState* battle = Battle();
    Monster* monster = battle != nullptr ? static_cast<Monster*>(battle->Monster) : nullptr;
    if (monster != nullptr && monster->GetView() != nullptr)
    {
        return monster->GetView()->Object().GetTransform().Position();
    }
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* centre = directory != nullptr ? directory->BoxCell(4) : nullptr;
    return centre != nullptr ? centre->GetTransform().Position() : engine::Vec3{};
}

void Place(engine::SceneObject& button, engine::Vec3 position)
{
    if (engine::SceneObject* above = AboveDungeon())
    {
        button.SetParent(above, false);
    }
    // Set after the move to the new parent, because changing the parent afterwards could shift the
    // place and size given here.
    button.GetTransform().SetPosition(position);
    button.GetTransform().SetLocalScale({BUTTON_SCALE, BUTTON_SCALE, 1.0f});
    // Last among its siblings, so it is drawn over them.
    button.SetAsLastSibling();
}

} // namespace

FightButton* FightButton::Instance()
{
    return LastFightButton().Get();
}

// Hands back a button with its click handlers cleared and its badge off, so the caller must
// subscribe the press itself. Null means the template gave none.
FightButton* FightButton::Create()
{
    auto* button = ChromeTemplates::Take<FightButton>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::FIGHT_BUTTON, "fight button");
    if (button == nullptr)
    {
        return nullptr;
    }
    button->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // A reused button may still hold tokens from its last use. They must be given back before the
    // new ones overwrite them, or the old listeners could no longer be removed.
    button->Unsubscribe();
    const DungeonState* dungeon = Dungeon();
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        const engine::Handle<FightButton> self(button);
        // One handler serves both events and ignores which buff it was: Sync reads the state
        // afresh, and Pop draws the eye to the button.
        const auto changed = [self](Buff*)
        {
            if (FightButton* live = self.Get())
            {
                live->Sync();
                live->Pop();
            }
        };
        button->_applied = dungeon->Hero->BuffApplied.Subscribe(changed);
        button->_removed = dungeon->Hero->BuffRemoved.Subscribe(changed);
    }
    if (engine::Image* badge = button->SpecialAttackIcon())
    {
        // Off until a Sync finds a reason to show it.
        badge->Object().SetActive(false);
    }
    if (auto* press = button->Object().GetComponentInChildren<engine::Button>())
    {
        press->OnClick().Clear();
    }
    LastFightButton() = button;
    return button;
}

engine::SceneObject& FightButton::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::FIGHT_BUTTON);
    // Drawn in the world above the board, beneath the monster.
    root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    // It fades as it slides out between exchanges.
    root.AddComponent<engine::CanvasGroup>();
    // Green, the button the tutorial tells the player to tap to attack.
    auto& face = root.AddComponent<engine::Image>();
    face.SetSprite(ChromeTemplates::CoreSprite("button_green"));
    face.GetRectTransform().SetSizeDelta(FACE_SIZE);
    root.AddComponent<engine::Button>();
    engine::SceneObject& sword = scenes.CreateObject("Sword", root);
    auto& swordImage = sword.AddComponent<engine::Image>();
    swordImage.SetSprite(ChromeTemplates::CoreSprite("sword"));
    swordImage.GetRectTransform().SetSizeDelta(SWORD_SIZE);
    // Neither the sword nor the badge may catch taps, which belong to the button beneath them.
    swordImage.SetRaycastTarget(false);
    engine::SceneObject& badge = scenes.CreateObject("SpecialAttackIcon", root);
    auto& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.SetSprite(ChromeTemplates::CoreSprite("bolt"));
    badgeImage.GetRectTransform().SetSizeDelta(BADGE_SIZE);
    // Half of 300 by 120 gives (150, 60), which puts the badge on the face's top right corner.
    badgeImage.GetRectTransform().SetAnchoredPosition({FACE_SIZE.x / 2.0f, FACE_SIZE.y / 2.0f});
    badgeImage.SetRaycastTarget(false);
    badge.SetActive(false);
    auto& button = root.AddComponent<FightButton>();
    button._specialAttackIcon = &badgeImage;
    return root;
}

// Shows the badge when the active unit has stealth or the quick rule holds. With no selected tile
// on the board it returns early and leaves the badge as it was.
void FightButton::Sync()
{
    engine::Image* badge = SpecialAttackIcon();
    const DungeonState* dungeon = Dungeon();
    if (badge == nullptr || dungeon == nullptr || dungeon->Board == nullptr ||
        dungeon->Board->SelectedTile == nullptr)
    {
        return;
    }
    const Unit* active = ActiveHeroManager::Instance().ActiveUnit.Chosen();
    if (HeroUtil::HasStealth(active) || HeroUtil::IsQuick(&GlobalProvider::Provider()))
    {
        engine::SceneObject& object = badge->Object();
        // Shrunk to nothing before it is switched on, so it grows to twice its size instead of
        // flashing at its old one. A further Sync while the reason holds plays the growth again.
        object.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        object.SetActive(true);
        engine::ScaleTo(Tweens(), object, BADGE_SCALE, BADGE_SECONDS).SetEase(engine::Ease::InCirc);
    }
    else
    {
        badge->Object().SetActive(false);
    }
}

// Subscribes to nothing: the monster is kept for PlaySounds, and the badge is brought up to date
// for the new fight.
void FightButton::ListenToMonster(Monster* monster)
{
    _monster = monster;
    Sync();
}

// Must run before the blow is asked for, because it takes the battle's state as it stands: once
// the hero has struck, the later-round sound plays whatever the monster is.
void FightButton::PlaySounds() const
{
    if (HasHeroStruck())
    {
        Sounds::PlaySound(Sounds::COMBAT_INITIATE_NEXT_ROUND);
        return;
    }
    if (_monster != nullptr && _monster->IsBoss)
    {
        Sounds::PlaySound(Sounds::BOSS_BATTLE_BEGIN);
        if (_monster->Id == "Voduvavo")
        {
            // Played on top of the boss sound, not in its place.
            Sounds::PlaySound(Sounds::VODUVAVO_VO_FIGHTSTART);
        }
        return;
    }
    Sounds::PlaySound(Sounds::COMBAT_INITIATE_FIRST_ROUND);
}

// Grows to 1.3 times the scale the button has at the call and returns to that scale, 0.1 seconds
// each way. From a scale of 1 that is 1.3 and then 1 again.
void FightButton::Pop()
{
    engine::SceneObject& object = Object();
    const engine::Vec3 rest = object.GetTransform().LocalScale();
    const engine::Handle<FightButton> self(this);
    engine::ScaleTo(Tweens(), object, rest * POP_SCALE, POP_SECONDS)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete(
            [self, rest]
            {
                // The button may be gone by the time the first half ends, so it is looked up again
                // before the second.
                if (FightButton* live = self.Get())
                {
                    engine::ScaleTo(Tweens(), live->Object(), rest, POP_SECONDS)
                        .SetEase(engine::Ease::OutBounce);
                }
            });
}

engine::Image* FightButton::SpecialAttackIcon() const
{
    return _specialAttackIcon.Get();
}

// The tokens are dropped even when the hero is already gone, so a second call finds nothing to
// give back.
void FightButton::Unsubscribe()
{
    DungeonState* dungeon = Dungeon();
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        if (_applied.has_value())
        {
            dungeon->Hero->BuffApplied.Unsubscribe(*_applied);
        }
        if (_removed.has_value())
        {
            dungeon->Hero->BuffRemoved.Unsubscribe(*_removed);
        }
    }
    _applied.reset();
    _removed.reset();
}

void FightButton::OnDestroy()
{
    Unsubscribe();
}

// Makes the card on the first call and uses it again afterwards. If it cannot be made, the error
// is logged and the battle goes on without one, which is why the other card methods test for null.
void BattleScreen::DrawHeroCard(Hero& hero)
{
    if (HeroCard() == nullptr)
    {
        try
        {
            _heroCard = &HeroCardView::Create();
        }
        catch (const std::exception& error)
        {
            engine::Log::Error(std::string("hero card: ") + error.what());
            return;
        }
    }
    HeroCardView* card = HeroCard();
    engine::SceneObject& object = card->Object();
    if (engine::SceneObject* above = AboveDungeon())
    {
        object.SetParent(above, false);
    }
    card->Attach(&hero);
    // After Attach, so that the card shows this hero and not the one it held before.
    card->Sync();
    object.SetActive(true);
    object.GetTransform().SetLocalScale({HERO_CARD_SCALE, HERO_CARD_SCALE, 1.0f});
    // Starts 900 units left of its resting place and slides in from there. The position is set
    // outright, so it does not matter where the card was when it was last hidden.
    object.GetTransform().SetPosition(HERO_CARD_POSITION -
                                      engine::Vec3{HERO_CARD_ENTRY, 0.0f, 0.0f});
    engine::MoveTo(Tweens(), object, HERO_CARD_POSITION, HERO_CARD_ENTRY_SECONDS)
        .SetEase(engine::Ease::OutQuad);
}

// Hides the card at once and ends without waiting for any animation.
engine::Routine BattleScreen::DrawHeroCardLeaving()
{
    DrawHeroCardHidden();
    co_return;
}

void BattleScreen::DrawHeroCardHidden()
{
    if (HeroCardView* card = HeroCard())
    {
        // An entry slide may still be running, and it must not go on moving a hidden card.
        Tweens().Kill(card->Object());
        card->Object().SetActive(false);
        // The hidden card lets go of the hero, which goes with its dungeon.
        card->Detach();
    }
}

void BattleScreen::DrawHeroCardAside(bool isAside)
{
    HeroCardView* card = HeroCard();
    if (card == nullptr || !card->Object().IsActiveSelf())
    {
        return;
    }
    engine::SceneObject& object = card->Object();
    // Finishes a running entry or step aside first, so that two moves do not pull the card in
    // different directions.
    Tweens().Complete(object);
    // Both targets are worked out from the constants and not from where the card is, so repeating
    // a call does not shrink or shift it further. Calling with false brings back the full scale
    // and the resting place.
    const float scale = isAside ? HERO_CARD_SCALE * HERO_CARD_ASIDE_SCALE : HERO_CARD_SCALE;
    const engine::Vec3 position =
        isAside ? HERO_CARD_POSITION - engine::Vec3{HERO_CARD_ASIDE_SHIFT, 0.0f, 0.0f}
                : HERO_CARD_POSITION;
    engine::MoveTo(Tweens(), object, position, HERO_CARD_SECONDS).SetEase(engine::Ease::OutQuad);
    engine::ScaleTo(Tweens(), object, engine::Vec3{scale, scale, 1.0f}, HERO_CARD_SECONDS)
        .SetEase(engine::Ease::OutQuad);
}

void BattleScreen::DrawParry()
{
    if (HeroCardView* card = HeroCard())
    {
        card->HighlightParry();
    }
}

// Explains the quick keyword while the hero has stealth. Without a tooltip or a dungeon nothing is
// shown.
void FightButton::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    const DungeonState* dungeon = Dungeon();
    TileToolTip* tooltip = TileToolTip::Instance();
    if (tooltip != nullptr && dungeon != nullptr && HeroUtil::HasStealth(dungeon->Hero.get()))
    {
        tooltip->Show(StringResource::Keywords::QUICK, StringResource::Keywords::QUICK_DESCRIPTION,
                      QUICK_TIP_SECONDS, nullptr, false);
    }
}

void FightButton::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    if (TileToolTip* tooltip = TileToolTip::Instance())
    {
        tooltip->Dismiss(false);
    }
}

void BattleScreen::DrawFightButtonHidden()
{
    engine::SceneObject* button = FightButtonObject();
    // The away flag guards the relative slide. From x 100 the button goes to -1900; a second slide
    // would take it to -3900, and the way back of 2000 would leave it out of sight at -1900.
    if (button == nullptr || !button->IsActiveSelf() || _isFightButtonAway)
    {
        return;
    }
    // Out to the left while the blows fall, fading as it goes.
    Tweens().Complete(*button);
    _isFightButtonAway = true;
    // The object stays active while it is away, so DrawFightButton finds it and slides it back
    // instead of looking for a new one.
    engine::MoveXTo(Tweens(), *button, button->GetTransform().Position().x - BUTTON_SLIDE,
                    BUTTON_SLIDE_SECONDS);
    if (auto* group = button->GetComponent<engine::CanvasGroup>())
    {
        engine::FadeTo(Tweens(), *group, 0.0f, BUTTON_SLIDE_SECONDS);
    }
}

// Handles three cases: no button yet, so the monster's is picked up; a button that slid away,
// which returns; and one already in place, which is just made opaque.
void BattleScreen::DrawFightButton()
{
    if (Current() != this)
    {
        return;
    }
    engine::SceneObject* object = FightButtonObject();
    if (object == nullptr || !object->IsActiveSelf())
    {
        // The battle's first showing takes up the fight button that the monster's card dropped
        // in beneath it when it rose.
        const BattleState* battle = Battle();
        auto* monster = battle != nullptr ? static_cast<Monster*>(battle->Monster) : nullptr;
        auto* view = monster != nullptr ? dynamic_cast<MonsterView*>(monster->GetView()) : nullptr;
        auto* buttons =
            view != nullptr ? view->Object().GetComponent<ShowActionButtonsBehavior>() : nullptr;
        object = buttons != nullptr ? buttons->FightButtonObject() : nullptr;
        if (object == nullptr)
        {
            return;
        }
        // Kept so that DrawReset can ask the same behavior to take the buttons away.
        _actionButtons = buttons;
        _fightButton = object;
        _isFightButtonAway = false;
        if (FightButton* button = FightButton::Instance())
        {
            // Tells the button its monster, which sets the badge for this fight.
            button->ListenToMonster(monster);
        }
        UiStackManager::ClaimTaps(*object, this);
        return;
    }
    UiStackManager::ClaimTaps(*object, this);
    // An outward slide may still be running. Finishing it puts the button the full 2000 to the
    // left, so the way back ends where it began: 100, then -1900, then 100.
    Tweens().Complete(*object);
    auto* group = object->GetComponent<engine::CanvasGroup>();
    if (_isFightButtonAway)
    {
        // Back the way it left.
        _isFightButtonAway = false;
        engine::MoveXTo(Tweens(), *object, object->GetTransform().Position().x + BUTTON_SLIDE,
                        BUTTON_SLIDE_SECONDS);
        if (group != nullptr)
        {
            engine::FadeTo(Tweens(), *group, 1.0f, BUTTON_SLIDE_SECONDS);
        }
        return;
    }
    if (group != nullptr)
    {
        // Already in place, so only the fade is undone.
        group->SetAlpha(1.0f);
    }
}

void BattleScreen::DrawCancelButtonHidden()
{
    // The button that showed slides out to the left, still opaque, and goes when it is out.
    engine::SceneObject* button = _shownBackButton.Get();
    // Forgotten before the slide starts, so that the check at its end can tell whether the button
    // has been shown again since.
    _shownBackButton = nullptr;
    if (button == nullptr || !button->IsActiveSelf())
    {
        return;
    }
    Tweens().Complete(*button);
    engine::MoveXTo(Tweens(), *button, button->GetTransform().Position().x - BUTTON_SLIDE,
                    BUTTON_SLIDE_SECONDS);
    auto* group = button->GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
    {
        // The fade below needs a group, and a button without one gets it here.
        group = &button->AddComponent<engine::CanvasGroup>();
    }
    const engine::Handle<engine::SceneObject> leaving(button);
    // The target is full opacity, so this tween acts as a timer: it ends with the slide, after 0.2
    // seconds, and then the button is switched off.
    engine::FadeTo(Tweens(), *group, 1.0f, BUTTON_SLIDE_SECONDS)
        .OnComplete(
            [this, leaving]
            {
                // Unless it was shown again meanwhile.
                engine::SceneObject* live = leaving.Get();
                if (live != nullptr && _shownBackButton.Get() != live)
                {
                    live->SetActive(false);
                }
            });
}

void BattleScreen::DrawCancelButton()
{
    if (Current() != this)
    {
        return;
    }
    // Both buttons are put away first, since either may be left from an earlier showing and only
    // one of the two may be seen.
    for (engine::SceneObject* button : {CancelButtonObject(), FleeButtonObject()})
    {
        if (button != nullptr)
        {
            Tweens().Complete(*button);
            button->SetActive(false);
        }
    }
    const bool isFlee = IsFleeButtonShown();
    engine::SceneObject* button =
        isFlee ? MakeButton(_fleeButton, true) : MakeButton(_cancelButton, false);
    if (button == nullptr)
    {
        return;
    }
    // In from the left, where it waits or went, beside the monster's fight button.
    const engine::Vec3 monster = MonsterPosition();
    // The smaller x wins, so the button comes in from the left in any case. If BUTTON_START_X were
    // -1000, a button resting at 300 would start at -1000, and one that had slid out to -1900
    // would start from there.
    const float from = std::min(button->GetTransform().Position().x, BUTTON_START_X);
    Place(*button, {from, monster.y + BUTTON_DROP, monster.z});
    auto* group = button->GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
    {
        group = &button->AddComponent<engine::CanvasGroup>();
    }
    // The target is a fixed x, unlike the fight button's relative slide, so the button ends in the
    // same place wherever it started.
    engine::MoveXTo(Tweens(), *button, CANCEL_X, BUTTON_SLIDE_SECONDS);
    engine::FadeTo(Tweens(), *group, 1.0f, BUTTON_SLIDE_SECONDS);
    button->SetActive(true);
    // Marks the button as shown, which DrawCancelButtonHidden reads both to find it and to leave
    // it on if it came back meanwhile.
    _shownBackButton = button;
}

// Takes the button from its template the first time and keeps it in the handle passed in. Null
// means the template gave none; the handle then stays empty, so the next showing tries again.
engine::SceneObject* BattleScreen::MakeButton(engine::Handle<engine::SceneObject>& kept,
                                              bool isFlee)
{
    engine::SceneObject* button = kept.Get();
    if (button == nullptr)
    {
        button =
            isFlee ? ChromeTemplates::TakeObject(Assets::DungeonTemplatesLoader,
                                                 DungeonPrefabAssets::FLEE_BUTTON, "flee button")
                   : ChromeTemplates::TakeObject(
                         Assets::CoreUiAssets, CoreUiAssetsLoader::CANCEL_BUTTON, "cancel button");
        if (button == nullptr)
        {
            return nullptr;
        }
        auto* caption = button->GetComponentInChildren<engine::TextGraphic>(true);
        if (isFlee && caption != nullptr)
        {
            // Only the flee button gets its caption here; the cancel button keeps its own.
            caption->SetText(StringResource::Battle::Run);
        }
        kept = button;
    }
    // The cancel button's template is pooled with the close-up's, which takes the resting
    // button and makes the click its own: the battle takes it back every time it shows it.
    UiStackManager::ClaimTaps(*button, this);
    if (auto* press = button->GetComponentInChildren<engine::Button>(true))
    {
        const engine::Handle<engine::SceneObject> clicked(button);
        // The handlers are replaced on every showing, so a button shown five times still answers a
        // click once.
        press->OnClick().Clear();
        press->OnClick().Subscribe(
            [this, isFlee, clicked]
            {
                const engine::SceneObject* live = clicked.Get();
                // Checked at the click: the battle may be over, the button gone, or another screen
                // in front by then.
                if (Current() != this || live == nullptr || !UiStackManager::MayTap(*live))
                {
                    return;
                }
                isFlee ? ClickFlee() : ClickCancel();
            });
    }
    return button;
}

void BattleScreen::OnGainFocus()
{
    if (Dungeon() == nullptr || Battle() == nullptr)
    {
        if (UiStackManager::Peek(MAIN) == this)
        {
            // Gaining focus with no battle left means the screen has nothing to show, so it closes
            // itself, but only if it is on top, or the pop would take another screen.
            UiStackManager::Pop(MAIN);
        }
        return;
    }
    // The threatening voice waits for the hero's first blow.
    if (HeroCardView* card = HeroCard(); card != nullptr && HasHeroStruck())
    {
        card->PlayThreatenVo();
    }
    CombatSnapshot::Start();
    // The monster's whole cycle beside the fight; on a portrait phone only when asked for.
    const SaveData* profile = Storage::Instance().ActiveSave.get();
    MonsterAttackPatternView::Show(static_cast<Monster*>(Battle()->Monster),
                                   profile != nullptr && profile->alwaysShowMobileAttackPattern);
}

void BattleScreen::OnLoseFocus()
{
    if (HeroCardView* card = HeroCard())
    {
        // Undoes what OnGainFocus started, the voice and the combat sound, so neither goes on
        // while another screen is in front.
        card->StopThreatenVo();
    }
    CombatSnapshot::Stop();
}

void BattleScreen::OnKeyPress(engine::KeyCode keyCode)
{
    if (keyCode == engine::KeyCode::Space || keyCode == engine::KeyCode::Return)
    {
        Fight();
        return;
    }
    // Escape backs out of a battle the hero has not struck in yet; after the first blow the
    // screen stays and the flee button is the way out.
    if (KeyboardManager::IsCancelButton(keyCode) && KeyboardManager::Instance().IsCancelEnabled &&
        !HasHeroStruck() && IsCancelButtonShown())
    {
        BattleScene* screen = this;
        // The closing waits its turn in the timeline, so the conditions are tested again when it
        // runs: by then the hero may have struck or another screen may have opened above this one.
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [screen]
            {
                if (Current() == screen && !HasHeroStruck() && UiStackManager::Peek(MAIN) == screen)
                {
                    UiStackManager::Pop(MAIN);
                }
            }));
    }
}

// Asks for one exchange. It does nothing without a battle or a monster, or while the hero is
// fleeing.
void BattleScreen::Fight()
{
    const BattleState* battle = Battle();
    if (battle == nullptr || battle->IsFleeing)
    {
        return;
    }
    const Timeline& timeline = Timeline::Instance();
    // An attack or a flight already waiting in the main channel blocks another, so pressing the
    // key several times does not pile up blows.
    if (timeline.QueuedEventCount<AttackEnemyTask>(Timeline::MAIN_CHANNEL) > 0 ||
        timeline.QueuedEventCount<FleeBattleTask>(Timeline::MAIN_CHANNEL) > 0)
    {
        return;
    }
    auto* monster = static_cast<Monster*>(battle->Monster);
    if (monster == nullptr)
    {
        return;
    }
    if (FightButton* button = FightButton::Instance())
    {
        // The monster must be set before PlaySounds, which asks it whether this is a boss fight.
        button->ListenToMonster(monster);
        button->PlaySounds();
    }
    if (auto* view = dynamic_cast<TileView*>(monster->GetView()))
    {
        view->RightActionSelected();
    }
    else
    {
        // A monster without a tile view still gets the same action, carried out directly on the
        // model's side.
        MonsterViewActions::RightActionSelected(*monster);
    }
}

void BattleScreen::DrawReset()
{
    // Putting the monster down takes its action buttons away; a battle that ends without that
    // (the hero's death) fades them out here.
    if (ShowActionButtonsBehavior* buttons = _actionButtons.Get())
    {
        buttons->ShowButtons(false);
    }
    else if (engine::SceneObject* fight = FightButtonObject())
    {
        fight->SetActive(false);
    }
    // Both belong to the monster just fought. Letting go of them makes the next DrawFightButton
    // pick up the new monster's button.
    _actionButtons = nullptr;
    _fightButton = nullptr;
    for (engine::SceneObject* button : {CancelButtonObject(), FleeButtonObject()})
    {
        if (button != nullptr)
        {
            button->SetActive(false);
        }
    }
    if (HeroCardView* card = HeroCard())
    {
        card->Object().SetActive(false);
        // Releases the hero, as DrawHeroCardHidden does, so the kept card does not hold on to one
        // from a finished battle.
        card->Detach();
    }
    // A flag left set would make the next DrawFightButtonHidden return without doing anything.
    _isFightButtonAway = false;
    _shownBackButton = nullptr;
}

// Null before the first showing and after DrawReset.
engine::SceneObject* BattleScreen::FightButtonObject() const
{
    return _fightButton.Get();
}

engine::SceneObject* BattleScreen::CancelButtonObject() const
{
    return _cancelButton.Get();
}

engine::SceneObject* BattleScreen::FleeButtonObject() const
{
    return _fleeButton.Get();
}

// Null until DrawHeroCard has made the card; DrawReset hides the card but keeps it for the next
// battle.
HeroCardView* BattleScreen::HeroCard() const
{
    return _heroCard.Get();
}

} // namespace game

#include "ui/between/DungeonCompleteView.h"

#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "rules/HeroUtil.h"
#include "rules/Numbers.h"
#include "text/StaticTextBinder.h"
#include "text/TextCase.h"
#include "text/strings/VictoryScreen.h"
#include "ui/art/ArtPalette.h"
#include "ui/between/BetweenLayout.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/rigs/FigureRigs.h"

#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

constexpr const char* EAGLE_RIG = "win-eagle";
constexpr const char* EAGLE_ANIMATION = "animation";
constexpr float EAGLE_SCALE = 0.8f;
constexpr float NOTES_Y = DungeonCompleteView::NOTES_FINAL_Y;
// The panel's root sits this high, so that its body settles where the screen's centre is free.
constexpr float ROOT_Y = 60.0f - DungeonCompleteView::NOTES_FINAL_Y;

using between::Part;

engine::TextLabel& Label(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                         Vec2 position, float fontSize, engine::HorizontalAlignment alignment)
{
    auto& label =
        Part(scenes, parent, std::move(name), size, position).AddComponent<engine::TextLabel>();
    label.SetFontSize(fontSize);
    label.SetColor(ArtPalette::INK);
    label.SetAlignment(alignment, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& Paint(SceneObject& object, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// How much the deck's maximum grew with the dungeon just cleared.
int DeckSizeIncrease()
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->DungeonsCompleted <= 0)
    {
        return 0;
    }
    const int now = HeroUtil::MaxDeckSize(meta->Hero.get());
    --meta->DungeonsCompleted;
    const int before = HeroUtil::MaxDeckSize(meta->Hero.get());
    ++meta->DungeonsCompleted;
    return now - before;
}

} // namespace

SceneObject& DungeonCompleteView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::DUNGEON_COMPLETE);
    root.AddComponent<engine::RectTransform>().SetSize({900.0f, 700.0f});
    auto& view = root.AddComponent<DungeonCompleteView>();
    // The body that drops in: the parchment with the eagle over the title and the rows.
    SceneObject& notes = Part(scenes, root, "Notes", {900.0f, 700.0f}, {0.0f, NOTES_Y});
    view.Notes = notes;
    Paint(notes, ArtPalette::PARCHMENT).SetSprite(ChromeTemplates::CoreSprite("parchment"));
    SceneObject& eagle = Part(scenes, notes, "Eagle", {320.0f, 200.0f}, {0.0f, 255.0f});
    eagle.GetTransform().SetLocalScale({EAGLE_SCALE, EAGLE_SCALE, 1.0f});
    FigureRigs::AttachFigure(eagle, EAGLE_RIG).SetRaycastTarget(false);
    view.Eagle = eagle.GetComponent<engine::SkeletonGraphic>();
    const auto left = engine::HorizontalAlignment::Left;
    const auto right = engine::HorizontalAlignment::Right;
    view.VictoryTitle = Label(scenes, notes, "title", {860.0f, 120.0f}, {0.0f, 130.0f}, 84.0f,
                              engine::HorizontalAlignment::Center);
    // Each row's words may take two lines (the unused-tile bonus does in several languages).
    const float rows[] = {10.0f, -100.0f, -210.0f};
    constexpr Vec2 WORDS{600.0f, 104.0f};
    constexpr Vec2 AMOUNT{180.0f, 104.0f};
    constexpr float WORDS_X = -100.0f;
    constexpr float AMOUNT_X = 310.0f;
    constexpr float WORDS_FONT = 38.0f;
    constexpr float AMOUNT_FONT = 48.0f;
    view.RewardLabel = Label(scenes, notes, "reward", WORDS, {WORDS_X, rows[0]}, WORDS_FONT, left);
    view.RewardAmount =
        Label(scenes, notes, "reward-amount", AMOUNT, {AMOUNT_X, rows[0]}, AMOUNT_FONT, right);
    view.UnusedItemBonusLabel =
        Label(scenes, notes, "bonus", WORDS, {WORDS_X, rows[1]}, WORDS_FONT, left);
    view.UnusedItemBonusAmount =
        Label(scenes, notes, "bonus-amount", AMOUNT, {AMOUNT_X, rows[1]}, AMOUNT_FONT, right);
    view.MaxDeckSizeLabel =
        Label(scenes, notes, "deck", WORDS, {WORDS_X, rows[2]}, WORDS_FONT, left);
    view.PlusDeckSizeAmount =
        Label(scenes, notes, "deck-amount", AMOUNT, {AMOUNT_X, rows[2]}, AMOUNT_FONT, right);
    return root;
}

DungeonCompleteView* DungeonCompleteView::Current()
{
    DungeonCompleteView* view = _current.Get();
    return view != nullptr && view->_isOpen ? view : nullptr;
}

OkCancelBottomBar* DungeonCompleteView::Bar() const
{
    return _bar.Get();
}

DungeonCompleteView* DungeonCompleteView::Create()
{
    auto* view = ChromeTemplates::Take<DungeonCompleteView>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::DUNGEON_COMPLETE, "victory panel");
    if (view != nullptr)
    {
        view->Object().SetActive(true);
        view->Sync();
        StaticTextBinder::Bind(*view);
    }
    return view;
}

std::vector<StaticTextField> DungeonCompleteView::StaticTextFields()
{
    return {{StaticText("VictoryScreen", "VICTORY_TITLE"), VictoryTitle.Get()}};
}

void DungeonCompleteView::Sync()
{
    const GameState* meta = CurrentRun::Meta();
    const int unused = meta != nullptr ? meta->DungeonCompleteUnusedItemCount : 0;
    const auto write = [](engine::Handle<engine::TextLabel>& label, const std::string& text)
    {
        if (auto* shown = label.Get())
        {
            shown->SetText(text);
        }
    };
    write(VictoryTitle, TextCase::ToUpper(StringResource::VictoryScreen::VICTORY_TITLE));
    write(RewardLabel, TextCase::ToUpper(StringResource::VictoryScreen::REWARD_LABEL));
    write(UnusedItemBonusLabel,
          TextCase::ToUpper(StringResource::VictoryScreen::UNUSED_ITEM_BONUS_LABEL));
    write(MaxDeckSizeLabel, TextCase::ToUpper(StringResource::VictoryScreen::MAX_DECK_SIZE_LABEL));
    write(RewardAmount, "+" + std::to_string(Numbers::Gems::GemsForDungeonCompletion()));
    write(UnusedItemBonusAmount, "+" + std::to_string(unused * Numbers::Gems::GEM_PER_UNUSED_ITEM));
    write(PlusDeckSizeAmount, "+" + std::to_string(DeckSizeIncrease()));
}

DungeonCompleteView& DungeonCompleteView::Show(std::function<void()> confirmed)
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    _isEntranceDone = false;
    _current = this;
    _confirmed = std::move(confirmed);
    SceneObject& object = Object();
    between::PlaceOnCanvas(object, ROOT_Y);
    _shade = ShadeView::ShowBehind(object, [this] { Confirm(); });
    OkCancelBottomBar* bar = OkCancelBottomBar::Create({}, nullptr, [this] { Confirm(); });
    if (bar != nullptr)
    {
        bar->Object().SetName("DungeonCompletionView-bar");
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    _bar = bar;
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    StartRoutine(StartShow(engine::Handle<DungeonCompleteView>(this)));
    return *this;
}

engine::Routine DungeonCompleteView::StartShow(engine::Handle<DungeonCompleteView> panel)
{
    DungeonCompleteView* live = panel.Get();
    if (live == nullptr)
    {
        co_return;
    }
    // The eagle holds its first frame while the body drops.
    if (engine::SkeletonGraphic* eagle = live->Eagle.Get())
    {
        if (engine::AnimationState* state = eagle->GetAnimationState())
        {
            state->ClearTrack(0);
            state->SetAnimation(0, EAGLE_ANIMATION, false);
            state->SetTimeScale(0.0f);
        }
    }
    live->ShowBarNow(false);
    SceneObject* notes = live->Notes.Get();
    if (notes != nullptr)
    {
        notes->GetTransform().SetLocalPosition({0.0f, DROP_HEIGHT, 0.0f});
        const engine::TweenHandle drop =
            engine::LocalMoveYTo(notes->Manager().GetEngine().GetTweens(), *notes, NOTES_FINAL_Y,
                                 DROP_SECONDS)
                .SetEase(engine::Ease::OutQuart);
        co_await drop;
    }
    if ((live = panel.Get()) == nullptr || !live->_isOpen)
    {
        co_return;
    }
    if (engine::SkeletonGraphic* eagle = live->Eagle.Get())
    {
        if (engine::AnimationState* state = eagle->GetAnimationState())
        {
            state->SetTimeScale(1.0f);
        }
    }
    if (OkCancelBottomBar* bar = live->Bar())
    {
        bar->Show();
        if (engine::Button* cancel = bar->CancelButton())
        {
            cancel->Object().SetActive(false);
        }
    }
    live->ShowBarNow(true);
    live->_isEntranceDone = true;
}

void DungeonCompleteView::ShowBarNow(bool isShown)
{
    between::ShowBar(_bar.Get(), isShown);
}

void DungeonCompleteView::Confirm()
{
    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                           [this]
                           {
                               // Until the body has landed OK does nothing: closing is what
                               // leads on to the rewards.
                               if (!_isOpen || !_isEntranceDone)
                               {
                                   return;
                               }
                               auto confirmed = std::move(_confirmed);
                               _confirmed = nullptr;
                               if (UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == this)
                               {
                                   UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
                               }
                               else
                               {
                                   Dismiss();
                               }
                               if (confirmed)
                               {
                                   confirmed();
                               }
                           });
}

void DungeonCompleteView::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _bar);
}

void DungeonCompleteView::OnGainFocus()
{
    between::ShowBar(_bar.Get(), _isEntranceDone);
}

void DungeonCompleteView::OnLoseFocus()
{
    between::ShowBar(_bar.Get(), false);
}

void DungeonCompleteView::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsConfirmButton(keyCode))
    {
        Confirm();
    }
}

} // namespace game

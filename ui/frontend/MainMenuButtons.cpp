#include "ui/frontend/MainMenuButtons.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DungeonUtil.h"
#include "rules/ResumeGame.h"
#include "text/Languages.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Challenge.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/FrontendArt.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/meta/PortraitStreamers.h"
#include "ui/online/BuildInfoView.h"
#include "ui/online/SocialOverlay.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 BUTTON_SIZE{520.0f, 120.0f};
constexpr float COLUMN_TOP = 130.0f;
constexpr float BUTTON_STEP = 132.0f;
constexpr float BUTTON_FONT_SIZE = 46.0f;
constexpr engine::Vec2 LOGO_SIZE{1200.0f, 200.0f};
constexpr engine::Vec2 LOGO_POSITION{0.0f, 360.0f};
constexpr float LOGO_FONT_SIZE = 150.0f;
constexpr engine::Color SELECTED_FACE = ArtPalette::BRASS_DARK;
constexpr engine::Color FACE = ArtPalette::SLATE_LIGHT;

const char* const BUTTON_NAMES[MainMenuButtons::ENTRY_COUNT] = {
    "StartButton",        "GameModeButton", "RunHistoryButton", "DailyChallengeButton",
    "EncyclopediaButton", "CreditsButton",  "QuitButton"};
// The lowest a button's middle may sit, clear of the canvas's bottom edge; a longer column
// closes its buttons up to stay above it.
constexpr float COLUMN_BOTTOM = -470.0f;
constexpr float BUTTON_GAP = 12.0f;
constexpr engine::Vec2 LABEL_MARGIN{24.0f, 12.0f};
constexpr engine::Vec2 PHOTO_SIZE{210.0f, 210.0f};
constexpr engine::Vec2 PHOTO_POSITION{660.0f, 120.0f};
constexpr float PHOTO_FRAME = 24.0f;

// How each button comes in: from a side (or from below) with its own ease. The credits grow
// out of the whole screen instead, once the others are nearly in.
struct Entrance
{
    engine::Vec2 offset;
    engine::Ease ease;
};
constexpr Entrance SLIDES_IN[MainMenuButtons::ENTRY_COUNT] = {
    {{1000.0f, 0.0f}, engine::Ease::InCirc},   {{-1000.0f, 0.0f}, engine::Ease::InCirc},
    {{-1000.0f, 0.0f}, engine::Ease::OutBack}, {{1000.0f, 0.0f}, engine::Ease::InCirc},
    {{-1000.0f, 0.0f}, engine::Ease::InCirc},  {{0.0f, 0.0f}, engine::Ease::OutQuint},
    {{0.0f, -600.0f}, engine::DEFAULT_EASE}};
constexpr double CREDITS_DELAY_SECONDS = 0.4;
constexpr float CREDITS_START_SCALE = 6.0f;
// The buttons fall from the bottom up, the start button last; the column turns off when it
// is gone.
constexpr double FALL_DELAYS[MainMenuButtons::ENTRY_COUNT] = {0.5, 0.45, 0.4, 0.3, 0.2, 0.1, 0.0};
constexpr float FALL_DISTANCE = -2000.0f;
constexpr float LOGO_DROP = 2000.0f;
constexpr double LOGO_IN_SECONDS = 0.5;
constexpr float LOGO_RISE = 1000.0f;
constexpr double LOGO_OUT_SECONDS = 0.3;

// The catalogue's texts of the buttons after the start button, in entry order; the start
// button's words follow the run save.
constexpr StaticText FIXED_LABELS[MainMenuButtons::ENTRY_COUNT - 1] = {
    {"Challenge", "GameMode"},        {"Misc", "HistoryButton"},
    {"Misc", "DailyChallengeButton"}, {"Misc", "IntroEncyclopediaButton"},
    {"Misc", "IntroCreditsButton"},   {"Misc", "IntroQuitButton"}};

SaveData* Profile()
{
    return Storage::Instance().ActiveSave.get();
}

// The question's cancel button takes the question down and goes on with `then`; the dialog's
// own cancel action (which keeps the menu) is dropped first so that it does not run as well.
void OnCancelButton(AreYouSureDialog& dialog, std::function<void()> then)
{
    OkCancelBottomBar* bar = dialog.BottomBar();
    if (bar == nullptr)
    {
        return;
    }
    const engine::Handle<AreYouSureDialog> handle(&dialog);
    bar->LeftAction = [handle, then = std::move(then)]
    {
        if (AreYouSureDialog* live = handle.Get())
        {
            live->LeftAction = nullptr;
        }
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        then();
    };
}

} // namespace

std::string MainMenuButtons::StartLabel(bool runExists, bool isRussian)
{
    const std::string& text =
        runExists ? StringResource::Misc::ResumeQuest : StringResource::Misc::StartQuest;
    // The catalogue's text is set over two lines; the menu's button is wide enough for one.
    return FrontendLook::OneLine(isRussian ? TextCase::ToUpper(text) : TextCase::ToLower(text));
}

namespace
{

// The window and the candle in their painted pictures, once the pack that holds them is loaded;
// the flat shapes stay where a picture is missing.
void PaintBackdrop(engine::SceneObject& root)
{
    const auto paint = [&root](const char* name, const char* art, engine::Vec2 size)
    {
        engine::SceneObject* object = root.FindChild(name);
        engine::Image* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
        const engine::Sprite* sprite = FrontendArt::Sprite(art);
        if (image == nullptr || sprite == nullptr)
        {
            return false;
        }
        image->SetSprite(sprite);
        image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        image->GetRectTransform().SetSizeDelta(size);
        for (engine::SceneObject* child : object->Children())
        {
            child->SetActive(false);
        }
        return true;
    };
    paint("Window", FrontendArt::MENU_WINDOW, {300.0f, 360.0f});
    if (paint("Candle", FrontendArt::MENU_CANDLE, {240.0f, 312.0f}))
    {
        if (engine::SceneObject* candle = root.FindChild("Candle"))
        {
            FrontendLook::RectOf(*candle).SetAnchoredPosition({640.0f, -280.0f});
        }
        for (engine::SceneObject* child : root.Children())
        {
            if (child->Name() == "CandleGlow" || child->Name() == "Flame")
            {
                child->SetActive(false);
            }
        }
    }
}

} // namespace

MainMenuButtons* MainMenuButtons::Create()
{
    MainMenuButtons* column = Instance();
    if (column == nullptr)
    {
        column = ChromeTemplates::Take<MainMenuButtons>(
            Assets::PreDungeonAssetsLoader, PreDungeonAssets::MainMenuButtons, "main menu", false);
        if (column == nullptr)
        {
            return nullptr;
        }
        column->Wire();
        if (engine::CanvasGroup* backdrop = column->_backdrop.Get())
        {
            PaintBackdrop(backdrop->Object());
        }
    }
    column->StopSlides();
    column->_isLeaving = false;
    column->Object().SetActive(true);
    column->SyncResumeButton();
    return column;
}

engine::SceneObject& MainMenuButtons::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::MainMenuButtons);
    root.AddComponent<engine::Canvas>();
    FrontendLook::RectOf(root).SetSizeDelta({MiscUtil::UI_REFERENCE_WIDTH, 1080.0f});
    // The cabin at night behind the column: a dark wall, a window with the moon, a warm
    // candle glow, all flat shapes of our palette.
    engine::Color wall = ArtPalette::INK;
    engine::Image& shade = FrontendLook::AddPanel(scenes, root, "Shade", {5000.0f, 3500.0f}, {},
                                                  {wall.r, wall.g, wall.b, 1.0f});
    shade.SetRaycastTarget(false);
    // The cabin's furniture is painted on the menu's own backdrop and comes and goes with
    // the shade: never drawn over a scene the shade does not cover yet, or no longer covers.
    engine::SceneObject& backdrop = scenes.CreateObject("Backdrop", root);
    FrontendLook::RectOf(backdrop).SetSizeDelta({MiscUtil::UI_REFERENCE_WIDTH, 1080.0f});
    auto& backdropGroup = backdrop.AddComponent<engine::CanvasGroup>();
    backdropGroup.SetBlocksRaycasts(false);
    engine::Image& window = FrontendLook::AddPanel(scenes, backdrop, "Window", {300.0f, 360.0f},
                                                   {-640.0f, 60.0f}, ArtPalette::SLATE);
    window.SetRaycastTarget(false);
    engine::Image& moon = FrontendLook::AddPanel(scenes, window.Object(), "Moon", {90.0f, 90.0f},
                                                 {50.0f, 90.0f}, ArtPalette::BONE);
    moon.SetRaycastTarget(false);
    for (float x : {-75.0f, 75.0f})
    {
        FrontendLook::AddPanel(scenes, window.Object(), "Bar", {12.0f, 360.0f}, {x * 0.0f, 0.0f},
                               ArtPalette::WOOD)
            .SetRaycastTarget(false);
        FrontendLook::AddPanel(scenes, window.Object(), "Bar", {300.0f, 12.0f}, {0.0f, x * 0.4f},
                               ArtPalette::WOOD)
            .SetRaycastTarget(false);
    }
    // The glow falls off in rings, brightest at the flame.
    for (const float size : {300.0f, 210.0f, 130.0f})
    {
        FrontendLook::AddPanel(scenes, backdrop, "CandleGlow", {size, size}, {640.0f, -236.0f},
                               {ArtPalette::BURN.r, ArtPalette::BURN.g, ArtPalette::BURN.b, 0.07f})
            .SetRaycastTarget(false);
    }
    FrontendLook::AddPanel(scenes, backdrop, "Candle", {44.0f, 140.0f}, {640.0f, -330.0f},
                           ArtPalette::PARCHMENT)
        .SetRaycastTarget(false);
    FrontendLook::AddPanel(scenes, backdrop, "Flame", {26.0f, 44.0f}, {640.0f, -236.0f},
                           ArtPalette::GOLD)
        .SetRaycastTarget(false);
    // The chosen portrait hangs in a wooden frame above the candle.
    engine::Image& frame = FrontendLook::AddPanel(
        scenes, backdrop, "PhotoFrame", PHOTO_SIZE + engine::Vec2{PHOTO_FRAME, PHOTO_FRAME},
        PHOTO_POSITION, ArtPalette::WOOD);
    frame.SetRaycastTarget(false);
    engine::Image& photo = FrontendLook::AddPanel(scenes, frame.Object(), "Photo", PHOTO_SIZE, {},
                                                  {1.0f, 1.0f, 1.0f, 1.0f});
    photo.SetRaycastTarget(false);

    engine::TextLabel& logo = FrontendLook::AddLabel(scenes, root, "Logo", LOGO_SIZE, LOGO_POSITION,
                                                     LOGO_FONT_SIZE, ArtPalette::GOLD);
    FrontendLook::FitText(logo, "NINECELL", LOGO_FONT_SIZE);

    auto& column = root.AddComponent<MainMenuButtons>();
    column._shade = &shade;
    column._backdrop = &backdropGroup;
    column._logo = &logo.Object();
    column._photo = &photo;
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i)
    {
        engine::Button& button = FrontendLook::AddTextButton(
            scenes, root, BUTTON_NAMES[i], BUTTON_SIZE,
            {0.0f, COLUMN_TOP - BUTTON_STEP * static_cast<float>(i)}, BUTTON_FONT_SIZE);
        column._buttons[i] = &button;
        // The credits swell under the pointer and click as they are let go.
        if (static_cast<Entry>(i) == Entry::Credits)
        {
            button.Object().AddComponent<ScaleButtonBehavior>();
        }
    }
    return root;
}

void MainMenuButtons::OnCreate()
{
    _instance = this;
}

void MainMenuButtons::OnDestroy()
{
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
}

void MainMenuButtons::Wire()
{
    const auto on = [this](Entry entry, auto action)
    {
        if (engine::Button* button = ButtonOf(entry))
        {
            button->OnClick().Clear();
            // A column on its way out has been answered already.
            button->OnClick().Subscribe(
                [action]
                {
                    if (const MainMenuButtons* column = Instance();
                        column == nullptr || !column->IsLeaving())
                    {
                        action();
                    }
                });
        }
    };
    if (const engine::Image* shade = _shade.Get())
    {
        _baseShadeAlpha = shade->GetColor().a;
    }
    on(Entry::Start,
       []
       {
           Sounds::PlaySound(Sounds::BUTTON_CLICK);
           const SaveData* profile = Profile();
           if (profile != nullptr && !profile->HasCompletedMainTutorial)
           {
               DebounceHelper::Dedupe("BeginMainTutorial",
                                      []
                                      {
                                          if (MainMenuButtons* column = Instance())
                                          {
                                              column->Dismiss();
                                          }
                                          DungeonUtil::BeginMainTutorial();
                                      });
           }
           else if (CurrentRun::Exists())
           {
               DebounceHelper::Dedupe("StartButton", &MainMenuButtons::GoContinue);
           }
           else
           {
               DebounceHelper::Dedupe("StartButton", &MainMenuButtons::GoStart);
           }
       });
    on(Entry::GameMode,
       []
       {
           DebounceHelper::Dedupe("GameModeButton",
                                  []
                                  {
                                      Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                      if (CurrentRun::Exists())
                                      {
                                          AskBeforeGameModes();
                                      }
                                      else
                                      {
                                          FrontendRoutes::Get().ShowGameModes(&ReturnToMenu);
                                      }
                                  });
       });
    on(Entry::RunHistory,
       []
       {
           DebounceHelper::Dedupe("EncyclopediaButton",
                                  []
                                  {
                                      if (MainMenuButtons* column = Instance())
                                      {
                                          column->Dismiss();
                                      }
                                      Sounds::PlaySound(Sounds::MAIN_MENU_ICONS_SLIDE_AWAY);
                                      FrontendRoutes::Get().ShowRunHistory(&ReturnToMenu);
                                  });
       });
    on(Entry::DailyChallenge,
       []
       {
           DebounceHelper::Dedupe("DailyChallengeButton",
                                  [] { FrontendRoutes::Get().ShowDailyChallenge(); });
       });
    on(Entry::Encyclopedia,
       []
       {
           DebounceHelper::Dedupe("EncyclopediaButton",
                                  []
                                  {
                                      Sounds::PlaySound(Sounds::Velkin::VO_ENCYCLOPEDIA_OPEN);
                                      if (MainMenuButtons* column = Instance())
                                      {
                                          column->Dismiss();
                                      }
                                      Sounds::PlaySound(Sounds::MAIN_MENU_ICONS_SLIDE_AWAY);
                                      FrontendRoutes::Get().ShowEncyclopedia(&ReturnToMenu);
                                  });
       });
    on(Entry::Credits,
       []
       {
           DebounceHelper::Dedupe("CreditsButton",
                                  []
                                  {
                                      Sounds::PlaySound(Sounds::Velkin::VO_CREDITS);
                                      FrontendRoutes::Get().ShowCredits();
                                  });
       });
    on(Entry::Quit,
       []
       {
           Sounds::PlaySound(Sounds::BUTTON_CLICK);
           DebounceHelper::Dedupe("QuitButton", &MainMenuButtons::GoQuit);
       });
}

MainMenuButtons& MainMenuButtons::Show()
{
    Sounds::PlaySound(Sounds::MAIN_MENU_ENTER);
    engine::SceneObject& object = Object();
    ChromeTemplates::CentreOnCanvas(object);
    ViewLocator::HideMainScreenFlashFix();
    object.SetAsLastSibling();
    object.SetActive(true);
    // The menu carries the web links and the build label in its corners.
    SocialOverlay::Show();
    BuildInfoView::Show();
    const FrontendRoutes& routes = FrontendRoutes::Get();
    const bool shown[ENTRY_COUNT] = {true,
                                     routes.HasGameModes(),
                                     routes.HasRunHistory(),
                                     routes.HasDailyChallenge(),
                                     routes.HasEncyclopedia(),
                                     routes.HasCredits(),
                                     !MiscUtil::IsMobile()};
    // The shown buttons close up into one column from the top, as tightly as they must to
    // end above the bottom edge.
    const auto rows = static_cast<float>(std::count(std::begin(shown), std::end(shown), true));
    const float step = rows > 1.0f
                           ? std::min(BUTTON_STEP, (COLUMN_TOP - COLUMN_BOTTOM) / (rows - 1.0f))
                           : BUTTON_STEP;
    const engine::Vec2 size{BUTTON_SIZE.x, std::min(BUTTON_SIZE.y, step - BUTTON_GAP)};
    int row = 0;
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i)
    {
        engine::Button* button = _buttons[i].Get();
        if (button == nullptr)
        {
            continue;
        }
        button->Object().SetActive(shown[i]);
        if (shown[i])
        {
            engine::RectTransform& rect = FrontendLook::RectOf(button->Object());
            rect.SetSizeDelta(size);
            rect.SetAnchoredPosition({0.0f, COLUMN_TOP - step * static_cast<float>(row++)});
            if (engine::TextLabel* label = FrontendLook::LabelOf(*button))
            {
                label->GetRectTransform().SetSizeDelta(size - LABEL_MARGIN);
            }
        }
    }
    // The labels fit the buttons as now sized.
    SyncResumeButton();
    Select(Entry::Start);
    SlideIn();
    Streamers::SyncBackgroundPortrait();
    return *this;
}

void MainMenuButtons::SlideIn()
{
    StopSlides();
    _isLeaving = false;
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    if (engine::Image* shade = _shade.Get())
    {
        shade->Object().SetActive(true);
        shade->SetColor(shade->GetColor().WithAlpha(0.0f));
        engine::FadeTo(tweens, *shade, _baseShadeAlpha, SHADE_SECONDS).SetIgnoreTimeScale();
    }
    if (engine::CanvasGroup* backdrop = _backdrop.Get())
    {
        backdrop->SetAlpha(0.0f);
        engine::FadeTo(tweens, *backdrop, 1.0f, SHADE_SECONDS).SetIgnoreTimeScale();
    }
    if (engine::SceneObject* logo = _logo.Get())
    {
        // The name hangs above the column only where there is room for it.
        logo->SetActive(MiscUtil::IsLandscape());
        StartCandle();
        engine::RectTransform& rect = FrontendLook::RectOf(*logo);
        rect.SetAnchoredPosition({LOGO_POSITION.x, LOGO_POSITION.y + LOGO_DROP});
        engine::AnchorMoveYTo(tweens, rect, LOGO_POSITION.y, LOGO_IN_SECONDS)
            .SetEase(engine::Ease::InCirc)
            .SetIgnoreTimeScale();
    }
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i)
    {
        engine::Button* button = _buttons[i].Get();
        if (button == nullptr || !button->Object().IsActiveSelf())
        {
            continue;
        }
        engine::SceneObject& object = button->Object();
        object.GetTransform().SetLocalScale(engine::Vec3::One());
        if (static_cast<Entry>(i) == Entry::Credits)
        {
            // It swells from the size it grows into, not from the size it has on the way.
            if (auto* swell = object.GetComponent<ScaleButtonBehavior>())
            {
                swell->SetTargetScale(1.0f);
            }
            // Out of sight until it grows in.
            object.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
            const engine::Handle<engine::SceneObject> credits(&object);
            tweens
                .DelayedCall(
                    CREDITS_DELAY_SECONDS,
                    [credits, &tweens]
                    {
                        engine::SceneObject* live = credits.Get();
                        if (live == nullptr)
                        {
                            return;
                        }
                        live->GetTransform().SetLocalScale(
                            {CREDITS_START_SCALE, CREDITS_START_SCALE, 1.0f});
                        engine::ScaleTo(tweens, *live, engine::Vec3::One(), SLIDE_IN_SECONDS)
                            .SetEase(SLIDES_IN[static_cast<std::size_t>(Entry::Credits)].ease)
                            .SetIgnoreTimeScale();
                    })
                .SetTarget(object)
                .SetIgnoreTimeScale();
            continue;
        }
        engine::RectTransform& rect = FrontendLook::RectOf(object);
        const engine::Vec2 rest = rect.AnchoredPosition();
        rect.SetAnchoredPosition(rest + SLIDES_IN[i].offset);
        engine::AnchorMoveTo(tweens, rect, rest, SLIDE_IN_SECONDS)
            .SetEase(SLIDES_IN[i].ease)
            .SetIgnoreTimeScale();
    }
}

void MainMenuButtons::StopSlides()
{
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(Object());
    for (const auto& button : _buttons)
    {
        if (engine::Button* live = button.Get())
        {
            tweens.Kill(live->Object());
        }
    }
    if (engine::Image* shade = _shade.Get())
    {
        tweens.Kill(shade->Object());
    }
    if (engine::CanvasGroup* backdrop = _backdrop.Get())
    {
        tweens.Kill(backdrop->Object());
    }
    if (engine::SceneObject* logo = _logo.Get())
    {
        tweens.Kill(*logo);
    }
}

bool MainMenuButtons::IsSettled() const
{
    if (!Object().IsActiveInHierarchy() || _isLeaving)
    {
        return false;
    }
    const engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    for (const auto& button : _buttons)
    {
        if (const engine::Button* live = button.Get();
            live != nullptr && live->Object().IsActiveSelf() && tweens.IsTweening(live->Object()))
        {
            return false;
        }
    }
    return true;
}

void MainMenuButtons::Dismiss()
{
    SocialOverlay::Hide();
    BuildInfoView::Hide();
    if (_isLeaving || !Object().IsActiveSelf())
    {
        return;
    }
    StopSlides();
    _isLeaving = true;
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    StopCandle();
    if (engine::SceneObject* logo = _logo.Get(); logo != nullptr && logo->IsActiveSelf())
    {
        const engine::Handle<engine::SceneObject> handle(logo);
        engine::AnchorMoveYTo(tweens, FrontendLook::RectOf(*logo), LOGO_POSITION.y + LOGO_RISE,
                              LOGO_OUT_SECONDS)
            .SetIgnoreTimeScale()
            .OnComplete(
                [handle]
                {
                    if (engine::SceneObject* live = handle.Get())
                    {
                        live->SetActive(false);
                    }
                });
    }
    const engine::Handle<MainMenuButtons> self(this);
    const auto turnOff = [self]
    {
        if (MainMenuButtons* live = self.Get(); live != nullptr && live->_isLeaving)
        {
            live->_isLeaving = false;
            live->Object().SetActive(false);
        }
    };
    bool isStartFalling = false;
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i)
    {
        engine::Button* button = _buttons[i].Get();
        if (button == nullptr || !button->Object().IsActiveSelf())
        {
            continue;
        }
        engine::Tween& fall = engine::AnchorMoveYTo(tweens, FrontendLook::RectOf(button->Object()),
                                                    FALL_DISTANCE, SLIDE_OUT_SECONDS)
                                  .SetRelative()
                                  .SetEase(engine::Ease::InBack)
                                  .SetDelay(FALL_DELAYS[i])
                                  .SetIgnoreTimeScale();
        if (static_cast<Entry>(i) == Entry::Start)
        {
            fall.OnComplete(turnOff);
            isStartFalling = true;
        }
    }
    if (engine::Image* shade = _shade.Get())
    {
        engine::FadeTo(tweens, *shade, 0.0f, SHADE_SECONDS).SetIgnoreTimeScale();
    }
    if (engine::CanvasGroup* backdrop = _backdrop.Get())
    {
        engine::FadeTo(tweens, *backdrop, 0.0f, SHADE_SECONDS).SetIgnoreTimeScale();
    }
    if (!isStartFalling)
    {
        turnOff();
    }
}

void MainMenuButtons::StartCandle()
{
    // The candle burns audibly beside the animated name only: not in portrait, where the name
    // is not shown, nor in Simplified Chinese, whose name stands still.
    const SaveData* profile = Profile();
    const bool isStill =
        profile != nullptr && profile->Language == Languages::SimplifiedChinese().Id;
    engine::AudioSystem& audio = AudioHost::Get();
    const bool isBurning = audio.IsValid(_candleSound) &&
                           audio.GetPlaybackState(_candleSound) != engine::PlaybackState::Stopped;
    if (!MiscUtil::IsLandscape() || isStill || isBurning)
    {
        return;
    }
    _candleSound = Sounds::LoopSound(Sounds::AMB_MAINMENU_CANDLE);
    audio.Start(_candleSound);
}

void MainMenuButtons::StopCandle()
{
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(_candleSound, engine::StopMode::AllowFadeOut);
    audio.Release(_candleSound);
    _candleSound = {};
}

void MainMenuButtons::SyncResumeButton()
{
    const SaveData* profile = Profile();
    const bool isRussian = profile != nullptr && MiscUtil::IsRussian(*profile);
    StaticTextBinder::Bind(*this);
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i)
    {
        const Entry entry = static_cast<Entry>(i);
        engine::Button* button = ButtonOf(entry);
        engine::TextLabel* label = button != nullptr ? FrontendLook::LabelOf(*button) : nullptr;
        if (label == nullptr)
        {
            continue;
        }
        // The bound words are shown in capitals in Russian and in small letters elsewhere.
        const std::string text =
            entry == Entry::Start
                ? StartLabel(CurrentRun::Exists(), isRussian)
                : (isRussian ? TextCase::ToUpper(label->Text()) : TextCase::ToLower(label->Text()));
        FrontendLook::FitText(*label, text, BUTTON_FONT_SIZE);
    }
}

std::vector<StaticTextField> MainMenuButtons::StaticTextFields()
{
    std::vector<StaticTextField> fields;
    for (std::size_t i = 1; i < ENTRY_COUNT; ++i)
    {
        const engine::Button* button = _buttons[i].Get();
        fields.push_back(
            {FIXED_LABELS[i - 1], button != nullptr ? FrontendLook::LabelOf(*button) : nullptr});
    }
    return fields;
}

engine::Button* MainMenuButtons::ButtonOf(Entry entry) const
{
    const auto index = static_cast<std::size_t>(entry);
    return index < ENTRY_COUNT ? _buttons[index].Get() : nullptr;
}

engine::Image* MainMenuButtons::Photo() const
{
    return _photo.Get();
}

void MainMenuButtons::Press(Entry entry)
{
    if (engine::Button* button = ButtonOf(entry); button != nullptr && IsShown(entry))
    {
        button->Invoke();
    }
}

bool MainMenuButtons::IsShown(Entry entry) const
{
    const engine::Button* button = ButtonOf(entry);
    return button != nullptr && button->Object().IsActiveSelf();
}

void MainMenuButtons::Select(Entry entry)
{
    _selected = entry;
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i)
    {
        if (engine::Button* button = _buttons[i].Get())
        {
            if (auto* face = button->Object().GetComponent<engine::Image>())
            {
                face->SetColor(static_cast<Entry>(i) == entry ? SELECTED_FACE : FACE);
            }
        }
    }
}

void MainMenuButtons::MoveSelection(int step)
{
    int index = static_cast<int>(_selected);
    for (int next = index + step; next >= 0 && next < static_cast<int>(ENTRY_COUNT); next += step)
    {
        if (IsShown(static_cast<Entry>(next)))
        {
            Select(static_cast<Entry>(next));
            return;
        }
    }
}

void MainMenuButtons::OnUpdate()
{
    // A run under way (however it was started) has the screen: the menu steps aside.
    if (const GameState* meta = CurrentRun::Meta();
        meta != nullptr && meta->IsRunActive() && CurrentRun::Dungeon() != nullptr)
    {
        Dismiss();
        return;
    }
    // Keys belong to whatever is open above the menu; a column on its way out takes none.
    if (_isLeaving || UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL) > 0 ||
        UiStackManager::GetDepth(UiStackManager::TUTORIAL_CHANNEL) > 0)
    {
        return;
    }
    const KeyboardManager& keys = KeyboardManager::Instance();
    if (keys.IsReleased(KeyboardManager::GetUpButton()))
    {
        MoveSelection(-1);
    }
    else if (keys.IsReleased(KeyboardManager::GetDownButton()))
    {
        MoveSelection(1);
    }
    else if (keys.IsReleased(engine::KeyCode::Return) || keys.IsReleased(engine::KeyCode::Space) ||
             keys.IsReleased(engine::KeyCode::KeypadEnter))
    {
        Press(_selected);
    }
}

void MainMenuButtons::GoStart()
{
    if (MainMenuButtons* column = Instance())
    {
        column->Dismiss();
    }
    FrontendRoutes::Get().BeginStandardRun();
}

void MainMenuButtons::GoContinue()
{
    if (MainMenuButtons* column = Instance())
    {
        column->Dismiss();
    }
    Sounds::PlaySound(Sounds::MAIN_MENU_ICONS_SLIDE_AWAY);
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_RESUME_GAME);
    // Every way out of the question but its cancel button keeps the saved run and the menu;
    // the cancel button alone starts a new run, whose saves replace the old one.
    AreYouSureDialog* dialog = AreYouSureDialog::Create(
        StringResource::Misc::HoldOn, StringResource::Misc::ResumeDungeon,
        [] { ResumeGame::Resume(); }, &MainMenuButtons::ReturnToMenu);
    if (dialog == nullptr)
    {
        ReturnToMenu();
        return;
    }
    dialog->Show();
    OnCancelButton(*dialog, [] { GoStart(); });
}

void MainMenuButtons::AskBeforeGameModes()
{
    // Every mode starts a new run, whose saves replace the one in progress: the player is asked
    // first, as by the start button. OK resumes the saved run, the cancel button goes on to the
    // modes, and every other way out keeps the run and the menu.
    AreYouSureDialog* dialog = AreYouSureDialog::Create(
        StringResource::Misc::HoldOn, StringResource::Misc::ResumeDungeon,
        []
        {
            if (MainMenuButtons* column = Instance())
            {
                column->Dismiss();
            }
            ResumeGame::Resume();
        },
        nullptr);
    if (dialog == nullptr)
    {
        return;
    }
    dialog->Show();
    OnCancelButton(*dialog, [] { FrontendRoutes::Get().ShowGameModes(&ReturnToMenu); });
}

void MainMenuButtons::GoQuit()
{
    AutosaveManager::Stop();
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().RequestQuit();
    }
}

void MainMenuButtons::ReturnToMenu()
{
    if (MainMenuButtons* column = Create())
    {
        column->Show();
    }
    // The column's backdrop comes back over what was shown before it; the settings button goes
    // over it again, as when the menu first opened.
    SettingsBar::Show();
}

} // namespace game

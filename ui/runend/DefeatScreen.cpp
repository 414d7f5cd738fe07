#include "ui/runend/DefeatScreen.h"

#include "audio/AudioHost.h"
#include "audio/GameOverWind.h"
#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/WaitForCoroutineTask.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "narration/tutorial/Tutorials.h"
#include "presenters/TopBar.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/HeroUtil.h"
#include "rules/Prestige.h"
#include "rules/ScoreUtil.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "text/strings/Prestige.h"
#include "text/strings/Rewards.h"
#include "text/strings/Scoring.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/SceneNavigator.h"
#include "ui/heroes/HeroWidgets.h"
#include "ui/heroes/PrestigeMedal.h"
#include "ui/heroes/RewardWidget.h"
#include "ui/heroes/XpBar.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/runend/RunRecord.h"
#include "ui/runend/RunSummaryScreens.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;
constexpr engine::Vec2 PANEL_SIZE{1300.0f, 760.0f};
// The meter sound's parameter, 0 to 1 over a fill.
constexpr const char* EXP_METER_PARAMETER = "expMeterFilling";
constexpr double FIRST_PAUSE_SECONDS = 0.3;
constexpr double EMBLEM_SECONDS = 0.6;
constexpr double BANNER_PAUSE_SECONDS = 1.0;
constexpr double BANNER_DROP_SECONDS = 0.2;
constexpr double POP_SECONDS = 0.3;
constexpr engine::Vec2 EMBLEM_AT{0.0f, 220.0f};
constexpr engine::Vec2 REWARD_AT{0.0f, -268.0f};
constexpr engine::Vec2 HEADER_AT{0.0f, 28.0f};
constexpr float HEADER_SCALE = 0.68f;

HeroClass ClassOf(const GameState* meta)
{
    return meta != nullptr && meta->Hero != nullptr ? meta->Hero->HeroClass : HeroClass::unknown;
}

void PlaceOnMainUi(engine::SceneObject& object)
{
    if (const ViewLocator* directory = ViewLocator::Instance();
        directory != nullptr && directory->MainUi.Get())
    {
        object.SetParent(directory->MainUi.Get(), false);
    }
    ChromeTemplates::CentreOnCanvas(object);
    object.SetActive(true);
    object.SetAsLastSibling();
}

// One of the drawn emblems over the header, in its own colours.
engine::SceneObject& EmblemImage(engine::SceneManager& scenes, engine::SceneObject& root,
                                 const char* name, const char* sprite, engine::Vec2 size)
{
    engine::SceneObject& object = scenes.CreateObject(name, root);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.SetRaycastTarget(false);
    image.GetRectTransform().SetSizeDelta(size);
    image.GetRectTransform().SetAnchoredPosition(EMBLEM_AT);
    return object;
}

// A task that shows the notes of an unlocked tile, with the screen set aside meanwhile, and ends
// when they are closed.
std::shared_ptr<Task> ShowUnlockedTile(std::shared_ptr<Tile> tile,
                                       engine::Handle<DefeatScreen> screen)
{
    auto task = std::make_shared<Task>();
    task->SetAction(
        [tile, screen](Task& self)
        {
            VelkinsNotes* notes =
                VelkinsNotes::Create(tile, StringResource::Rewards::UNLOCKED_NOTES_TITLE);
            if (notes == nullptr)
            {
                self.NotifyCompletion();
                return;
            }
            if (DefeatScreen* live = screen.Get())
            {
                live->SetAside(true);
            }
            notes->Dismissed.Subscribe(
                [&self, screen]
                {
                    if (DefeatScreen* live = screen.Get())
                    {
                        live->SetAside(false);
                    }
                    self.NotifyCompletion();
                });
            notes->Show();
        });
    return task;
}

engine::Handle<DefeatScreen>& Shown()
{
    static engine::Handle<DefeatScreen> shown;
    return shown;
}

} // namespace

DefeatScreen* DefeatScreen::Current()
{
    DefeatScreen* screen = Shown().Get();
    return screen != nullptr && screen->Object().IsActiveInHierarchy() ? screen : nullptr;
}

DefeatScreen* DefeatScreen::Create()
{
    auto* screen = ChromeTemplates::Take<DefeatScreen>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::DEFEAT_SCREEN, "end-of-run screen");
    if (screen != nullptr)
    {
        screen->_showPrestigeUnlocked = false;
        screen->_isDismissed = false;
    }
    return screen;
}

engine::SceneObject& DefeatScreen::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    engine::SceneObject& root =
        ScreenRoot(scenes, DungeonPrefabAssets::DEFEAT_SCREEN, PANEL_SIZE, ArtPalette::SLATE);
    root.AddComponent<engine::CanvasGroup>();
    auto& screen = root.AddComponent<DefeatScreen>();
    // The emblems: a gold medal in laurels for a victory, a cracked shield with a skull for a
    // defeat.
    screen._winEagle = &EmblemImage(scenes, root, "WinEagle", "emblem_victory", {220.0f, 220.0f});
    screen._defeatShield =
        &EmblemImage(scenes, root, "DefeatShield", "emblem_defeat", {200.0f, 240.0f});
    {
        // The banner, a word a line, between the emblem and the experience bar.
        engine::SceneObject& header = ThreeLineText::BuildTemplate(scenes);
        header.SetName("Header");
        header.SetParent(&root, false);
        header.GetTransform().SetLocalPosition({HEADER_AT.x, HEADER_AT.y, 0.0f});
        header.GetTransform().SetLocalScale({HEADER_SCALE, HEADER_SCALE, 1.0f});
        screen._header = header.GetComponent<ThreeLineText>();
    }
    engine::SceneObject& slot = scenes.CreateObject("XpBarSlot", root);
    slot.GetTransform().SetLocalPosition({0.0f, -115.0f, 0.0f});
    screen._xpBar = &XpBar::Build(scenes, slot);
    RewardWidget& reward = RewardWidget::Build(scenes, root, REWARD_AT);
    screen._reward = &reward;
    ChromeTemplates::RecycleOnReuse(root, screen);
    return root;
}

DefeatScreen& DefeatScreen::ShowPrestigeUnlocked(bool show)
{
    _showPrestigeUnlocked = show;
    return *this;
}

DefeatScreen& DefeatScreen::Show(GameState& metaState)
{
    _metaState = &metaState;
    Shown() = this;
    _heroClass = ClassOf(&metaState);
    _numXpBarCompletions = 0;
    _isDismissed = false;
    _showUnlockedRewardTasks.clear();
    // A screen taken from the pool shows again, whatever the last run left it as.
    _shade = nullptr;
    SetAside(false);
    // The run is over: its top bar leaves rather than stay bright above the shade.
    if (TopBar* top = TopBar::Instance())
    {
        top->Dismiss();
    }
    PlaceOnMainUi(Object());
    const engine::Handle<DefeatScreen> self(this);
    _shade = ShadeView::ShowBehind(Object(),
                                   [self]
                                   {
                                       DefeatScreen* live = self.Get();
                                       if (live != nullptr && live->OkBar() != nullptr &&
                                           live->OkBar()->Object().IsActiveInHierarchy())
                                       {
                                           live->Dismiss();
                                       }
                                   });
    if (XpBar* bar = ExperienceBar())
    {
        bar->Object().SetActive(!HeroUtil::IsMaxLevel(_heroClass));
    }
    CoroutineHandler::Instance().StartRoutine(ShowRoutine());
    return *this;
}

engine::Routine DefeatScreen::ShowRoutine()
{
    const engine::Handle<DefeatScreen> self(this);
    _heroStartingLevel = HeroUtil::GetLevelForHero(_heroClass);
    if (RewardWidget* reward = _reward.Get())
    {
        reward->SetHero(_heroClass, 0, false);
        // A tap on the reward opens its notes once the OK bar is up.
        auto& monitor = reward->Object().AddComponent<ClickMonitorBehavior>();
        monitor.Clicked.Subscribe(
            [self](const std::string& tag)
            {
                if (DefeatScreen* live = self.Get())
                {
                    live->OnRewardTapped(tag);
                }
            });
    }
    XpBar* bar = ExperienceBar();
    Unsubscribe();
    if (bar != nullptr)
    {
        _filledToken = (bar->XpBarFilled.Subscribe(
            [self]
            {
                if (DefeatScreen* live = self.Get())
                {
                    live->OnXpBarFilled();
                }
            }));
        // The label counts the levels as the bar fills: the hero's level before the award, one
        // more for each full bar.
        _levelToken = (bar->LevelTextSyncRequested.Subscribe(
            [self](engine::TextGraphic* label, int bars)
            {
                if (DefeatScreen* live = self.Get(); live != nullptr && label != nullptr)
                {
                    label->SetText(StringResource::Format(StringResource::Misc::LEVEL_X,
                                                          live->_heroStartingLevel + bars + 1));
                }
            }));
        bar->SetImmediate(HeroUtil::GetCompletionPercentageAfterAddingXp(_heroClass, 0), false);
    }
    const bool isVictory = _metaState != nullptr && _metaState->IsVictory;
    for (engine::SceneObject* hidden : {_winEagle.Get(), _defeatShield.Get()})
    {
        if (hidden != nullptr)
        {
            hidden->SetActive(false);
        }
    }
    if (ThreeLineText* header = Header())
    {
        header->Object().SetActive(false);
    }
    if (!isVictory)
    {
        GameOverWind::Start();
    }
    co_await engine::WaitRealSeconds(FIRST_PAUSE_SECONDS);
    if (self.Get() == nullptr)
    {
        co_return;
    }
    engine::SceneObject* emblem = isVictory ? _winEagle.Get() : _defeatShield.Get();
    if (isVictory)
    {
        Sounds::PlaySound(Sounds::GAME_VICTORY);
    }
    if (emblem != nullptr)
    {
        emblem->SetActive(true);
        emblem->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::ScaleTo(Scenes().GetEngine().GetTweens(), *emblem, 1.0f, EMBLEM_SECONDS)
            .SetEase(engine::Ease::OutBack)
            .SetIgnoreTimeScale();
    }
    co_await engine::WaitRealSeconds(EMBLEM_SECONDS);
    if (self.Get() == nullptr)
    {
        co_return;
    }
    if (ThreeLineText* header = Header())
    {
        header->Text =
            isVictory ? StringResource::Scoring::QuestComplete : StringResource::Scoring::GameOver;
        header->Sync();
    }
    const int score = _metaState != nullptr ? ScoreUtil::GetTotalScore(*_metaState) : 0;
    if (bar != nullptr)
    {
        _startedToken = (bar->XpBarAnimatedStarted.Subscribe(
            [self](float seconds)
            {
                if (DefeatScreen* live = self.Get())
                {
                    live->OnXpBarAnimatedStarted(seconds);
                }
            }));
        _completedToken = (bar->XpBarAnimationCompleted.Subscribe(
            [self]
            {
                if (DefeatScreen* live = self.Get())
                {
                    live->OnXpBarAnimationCompleted();
                }
            }));
        bar->SetAnimated(HeroUtil::GetCompletionPercentageAfterAddingXp(_heroClass, score), true);
    }
    co_await engine::WaitRealSeconds(BANNER_PAUSE_SECONDS);
    if (self.Get() == nullptr)
    {
        co_return;
    }
    if (!isVictory)
    {
        MusicManager::Instance().StartLossMusic();
    }
    if (ThreeLineText* header = Header())
    {
        engine::SceneObject& banner = header->Object();
        const engine::Vec3 home = banner.GetTransform().LocalPosition();
        banner.GetTransform().SetLocalPosition({home.x, 0.0f, 0.0f});
        banner.SetActive(true);
        engine::LocalMoveTo(Scenes().GetEngine().GetTweens(), banner, home, BANNER_DROP_SECONDS)
            .SetEase(engine::Ease::OutBounce)
            .SetIgnoreTimeScale();
    }
    // The experience is stored before the bar starts to move.
    if (const auto save = Storage::Instance().ActiveSave)
    {
        save->AddXpForHero(_heroClass, score);
        save->SaveImmediately();
    }
    if (bar == nullptr)
    {
        OnXpBarAnimationCompleted();
    }
}

void DefeatScreen::OnXpBarFilled()
{
    Sounds::PlaySound(Sounds::LEVEL_UP);
    ++_numXpBarCompletions;
    const std::shared_ptr<Tile> reward =
        HeroUtil::GetRewardForLevel(_heroClass, _heroStartingLevel + _numXpBarCompletions);
    if (reward == nullptr)
    {
        return;
    }
    if (_showUnlockedRewardTasks.empty())
    {
        Sounds::PlayVelkinVo(Sounds::Velkin::VO_LEVEL_UP);
        // The first unlocked tile of the award is explained before it is shown.
        _showUnlockedRewardTasks.push_back(
            std::make_shared<ContinueTutorialTask>(Tutorials::Reward()));
    }
    _showUnlockedRewardTasks.push_back(
        ShowUnlockedTile(reward, engine::Handle<DefeatScreen>(this)));
    if (RewardWidget* widget = _reward.Get())
    {
        widget->Resync(_numXpBarCompletions);
    }
}

void DefeatScreen::OnXpBarAnimatedStarted(float seconds)
{
    if (HeroUtil::IsMaxLevel(_heroClass))
    {
        return;
    }
    StopFillSound();
    // The meter's sound rises with the fill, over the fill's own time.
    _fillSound = Sounds::LoopSound(Sounds::EXP_METER_FILLS);
    engine::AudioSystem& audio = AudioHost::Get();
    audio.SetParameter(_fillSound, EXP_METER_PARAMETER, 0.0f);
    audio.Start(_fillSound);
    _fillRoutine = CoroutineHandler::Instance().StartRoutine(
        [](engine::EventInstance sound, float length) -> engine::Routine
        {
            for (double elapsed = 0.0; elapsed < length;)
            {
                AudioHost::Get().SetParameter(sound, EXP_METER_PARAMETER,
                                              static_cast<float>(elapsed / length));
                co_await engine::NextFrame{};
                elapsed += EngineHost::IsInstalled()
                               ? EngineHost::Get().GetTime().UnscaledDeltaTime()
                               : static_cast<double>(length);
            }
        }(_fillSound, seconds));
}

void DefeatScreen::StopFillSound()
{
    _fillRoutine.Stop();
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(_fillSound, engine::StopMode::Immediate);
    audio.Release(_fillSound);
    _fillSound = {};
}

void DefeatScreen::OnXpBarAnimationCompleted()
{
    StopFillSound();
    std::vector<std::shared_ptr<Task>> tasks = std::move(_showUnlockedRewardTasks);
    _showUnlockedRewardTasks.clear();
    for (const std::shared_ptr<Task>& task : tasks)
    {
        Timeline::Instance().QueueAction(task);
    }
    const engine::Handle<DefeatScreen> self(this);
    if (tasks.empty())
    {
        SetupAndShowBottomBar();
        return;
    }
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self]
        {
            if (DefeatScreen* live = self.Get())
            {
                live->SetupAndShowBottomBar();
            }
        }));
}

void DefeatScreen::SetupAndShowBottomBar()
{
    const engine::Handle<DefeatScreen> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create({}, nullptr,
                                                       [self]
                                                       {
                                                           if (DefeatScreen* live = self.Get())
                                                           {
                                                               live->Dismiss();
                                                           }
                                                       });
    _okBar = bar;
    if (bar != nullptr)
    {
        bar->Show();
        if (engine::Button* cancel = bar->CancelButton())
        {
            cancel->Object().SetActive(false);
        }
    }
}

void DefeatScreen::Unsubscribe()
{
    if (XpBar* bar = ExperienceBar())
    {
        // Each event numbers its own subscriptions, so each token goes back to its own event.
        bar->XpBarFilled.Unsubscribe(_filledToken);
        bar->XpBarAnimationCompleted.Unsubscribe(_completedToken);
        bar->LevelTextSyncRequested.Unsubscribe(_levelToken);
        bar->XpBarAnimatedStarted.Unsubscribe(_startedToken);
    }
    _startedToken = {};
    _filledToken = {};
    _completedToken = {};
    _levelToken = {};
}

void DefeatScreen::Dismiss()
{
    // However often OK is pressed (the bar, the shade, a key), the run is recorded once.
    if (_isDismissed)
    {
        return;
    }
    _isDismissed = true;
    Unsubscribe();
    StopFillSound();
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _okBar);
    GameOverWind::Stop();

    if (_showPrestigeUnlocked)
    {
        const auto save = Storage::Instance().ActiveSave;
        int level = 0;
        if (save != nullptr)
        {
            const auto found = save->HeroToCurrentPrestigeMap.find(_heroClass);
            level = found != save->HeroToCurrentPrestigeMap.end() ? found->second : 0;
        }
        if (NewPrestigeLevelDialog* dialog = NewPrestigeLevelDialog::Create(_heroClass, level))
        {
            dialog->Show();
            Timeline::Instance().QueueAction(std::make_shared<WaitForCoroutineTask>(
                CoroutineHandler::Instance(), dialog->BlockUntilComplete()));
        }
    }
    GameState* meta = _metaState;
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [meta]
        {
            try
            {
                if (meta == nullptr)
                {
                    throw std::runtime_error("the finished run is gone");
                }
                const RunDetail record = RunRecord::FromMetaState(*meta);
                RunManager::RecordRun(record);
                const bool useNewSeed =
                    meta->CustomModifiers == nullptr || !meta->CustomModifiers->IsExplicitSeed;
                if (SummaryScreen* summary = SummaryScreen::Create(record, true, nullptr))
                {
                    summary->Show(useNewSeed);
                }
                else
                {
                    throw std::runtime_error("no run summary");
                }
            }
            catch (const std::exception& error)
            {
                engine::Log::Error(
                    std::string("The end of the run could not go on to the summary: ") +
                    error.what());
                SceneNavigator::GoToMainMenu();
            }
        }));
}

void DefeatScreen::SetAside(bool isAside)
{
    _isAside = isAside;
    if (auto* group = Object().GetComponent<engine::CanvasGroup>())
    {
        group->SetAlpha(isAside ? 0.0f : 1.0f);
        group->SetBlocksRaycasts(!isAside);
    }
    // The shade stays (a shade turned off would go back to the pool, for the notes to take),
    // clear and letting taps through to the notes while they bring their own.
    if (ShadeView* shade = _shade.Get())
    {
        shade->SetOpacity(isAside ? 0.0f : ShadeView::BASE_OPACITY);
        if (engine::Image* sheet = shade->Sheet())
        {
            sheet->SetRaycastTarget(!isAside);
        }
    }
}

OkCancelBottomBar* DefeatScreen::OkBar() const
{
    return _okBar.Get();
}

XpBar* DefeatScreen::ExperienceBar() const
{
    return _xpBar.Get();
}

ThreeLineText* DefeatScreen::Header() const
{
    return _header.Get();
}

RewardWidget* DefeatScreen::Reward() const
{
    return _reward.Get();
}

void DefeatScreen::Recycle()
{
    if (RewardWidget* reward = _reward.Get())
    {
        reward->Recycle();
    }
}

void DefeatScreen::OnRewardTapped(const std::string& /*tag*/)
{
    const std::shared_ptr<Tile> tile =
        HeroUtil::GetRewardForLevel(_heroClass, HeroUtil::GetLevelForHero(_heroClass) + 1);
    if (tile == nullptr)
    {
        engine::Log::Error("Can't display tile - aborting before crash");
        return;
    }
    OkCancelBottomBar* bar = OkBar();
    if (bar == nullptr || !bar->Object().IsActiveInHierarchy() || _isDismissed)
    {
        return;
    }
    VelkinsNotes* notes = VelkinsNotes::Create(tile);
    if (notes == nullptr)
    {
        return;
    }
    bar->Dismiss();
    _okBar = nullptr;
    SetAside(true);
    const engine::Handle<DefeatScreen> self(this);
    notes->Dismissed.Subscribe(
        [self]
        {
            if (DefeatScreen* live = self.Get())
            {
                live->SetAside(false);
                live->SetupAndShowBottomBar();
            }
        });
    notes->Show();
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
}

// ---------------------------------------------------------------------------------------------

NewPrestigeLevelDialog* NewPrestigeLevelDialog::Create(HeroClass heroClass, int level)
{
    auto* dialog = ChromeTemplates::Take<NewPrestigeLevelDialog>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::NewPrestigeLevelDialog,
        "new prestige level dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    const PrestigeLevel record = Prestige::GetLevel(heroClass, level);
    StaticTextBinder::Bind(*dialog);
    if (engine::TextGraphic* name = dialog->UnlockLevel())
    {
        name->SetText(record.Name());
    }
    if (engine::TextGraphic* description = dialog->Description())
    {
        description->SetText(record.Description);
    }
    if (PrestigeMedal* medal = dialog->_medal.Get())
    {
        medal->WithLevel(heroClass, level);
    }
    dialog->_isFinished = false;
    return dialog;
}

engine::SceneObject& NewPrestigeLevelDialog::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    constexpr engine::Vec2 size{1000.0f, 640.0f};
    engine::SceneObject& root = ScreenRoot(scenes, DungeonPrefabAssets::NewPrestigeLevelDialog,
                                           size, ArtPalette::PARCHMENT);
    auto& dialog = root.AddComponent<NewPrestigeLevelDialog>();
    dialog._group = &root.AddComponent<engine::CanvasGroup>();
    dialog._title = &Label(scenes, root, "NewUnlockTitle", {940.0f, 110.0f}, {0.0f, 235.0f}, 48.0f,
                           ArtPalette::INK, true);
    // The glow behind the badge, lit once the card has popped in.
    engine::SceneObject& glow = scenes.CreateObject("Glow", root);
    auto& glowImage = glow.AddComponent<engine::Image>();
    glowImage.SetSprite(ChromeTemplates::CoreSprite("glow"));
    glowImage.SetColor(ArtPalette::GOLD.WithAlpha(0.8f));
    glowImage.GetRectTransform().SetSizeDelta({300.0f, 300.0f});
    glowImage.GetRectTransform().SetAnchoredPosition({0.0f, 90.0f});
    glowImage.SetRaycastTarget(false);
    glow.SetActive(false);
    dialog._glow = &glow;
    dialog._medal = &PrestigeMedal::Build(scenes, root, "Medal", 170.0f, {0.0f, 90.0f});
    dialog._unlockLevel = &Label(scenes, root, "UnlockLevel", {900.0f, 80.0f}, {0.0f, -50.0f},
                                 52.0f, ArtPalette::BRASS_DARK);
    dialog._description = &Label(scenes, root, "Description", {900.0f, 160.0f}, {0.0f, -190.0f},
                                 40.0f, ArtPalette::INK, true);
    return root;
}

NewPrestigeLevelDialog& NewPrestigeLevelDialog::Show()
{
    engine::SceneObject& object = Object();
    PlaceOnMainUi(object);
    Sounds::PlaySound(Sounds::SHOW_TUTORIAL_ELEMENT);
    _shade = ShadeView::ShowBehind(object, MiscUtil::DismissUi(this));
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    if (engine::SceneObject* glow = _glow.Get())
    {
        glow->SetActive(false);
    }
    if (engine::CanvasGroup* group = _group.Get())
    {
        group->SetAlpha(0.0f);
        engine::FadeTo(tweens, *group, 1.0f, POP_SECONDS).SetIgnoreTimeScale();
    }
    const engine::Handle<NewPrestigeLevelDialog> self(this);
    engine::ScaleTo(tweens, object, 1.0f, POP_SECONDS)
        .SetIgnoreTimeScale()
        .OnComplete(
            [self]
            {
                NewPrestigeLevelDialog* live = self.Get();
                if (live == nullptr || live->_isFinished)
                {
                    return;
                }
                if (engine::SceneObject* glow = live->_glow.Get())
                {
                    glow->SetActive(true);
                }
                OkCancelBottomBar* bar = OkCancelBottomBar::Create(
                    {}, [] { UiStackManager::Pop(MAIN); }, nullptr);
                live->_bottomBar = bar;
                if (bar != nullptr)
                {
                    bar->Show();
                    if (engine::Button* ok = bar->OkButton())
                    {
                        ok->Object().SetActive(false);
                    }
                }
            });
    UiStackManager::Push(MAIN, this);
    return *this;
}

engine::Routine NewPrestigeLevelDialog::BlockUntilComplete()
{
    const engine::Handle<NewPrestigeLevelDialog> self(this);
    while (self.Get() != nullptr && !self->_isFinished)
    {
        co_await engine::WaitRealSeconds(0.0);
    }
}

void NewPrestigeLevelDialog::Dismiss()
{
    ScreenChrome::Dismiss(_shade, _bottomBar);
    Sounds::PlaySound(Sounds::DISMISS_TUTORIAL_ELEMENT);
    const engine::Handle<NewPrestigeLevelDialog> self(this);
    if (engine::CanvasGroup* group = _group.Get())
    {
        engine::FadeTo(Scenes().GetEngine().GetTweens(), *group, 0.0f, POP_SECONDS)
            .SetIgnoreTimeScale();
    }
    engine::ScaleTo(Scenes().GetEngine().GetTweens(), Object(), 0.0f, POP_SECONDS)
        .SetIgnoreTimeScale()
        .OnComplete(
            [self]
            {
                if (NewPrestigeLevelDialog* live = self.Get())
                {
                    live->Object().SetActive(false);
                    live->_isFinished = true;
                }
            });
}

engine::TextGraphic* NewPrestigeLevelDialog::UnlockLevel() const
{
    return _unlockLevel.Get();
}

engine::TextGraphic* NewPrestigeLevelDialog::Description() const
{
    return _description.Get();
}

std::vector<StaticTextField> NewPrestigeLevelDialog::StaticTextFields()
{
    return {{StaticText("Prestige", "NEW_UNLOCK"), _title.Get()}};
}

} // namespace game

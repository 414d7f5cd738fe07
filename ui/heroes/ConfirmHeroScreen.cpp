#include "ui/heroes/ConfirmHeroScreen.h"

#include "audio/Sounds.h"
#include "content/Campaigns.h"
#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "core/ActionTask.h"
#include "core/CameraUtil.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/json/ObjectMapping.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/Campaign.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "narration/narrator/Velkin.h"
#include "presenters/CampaignMapScreen.h"
#include "presenters/TileToolTip.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TutorialStarter.h"
#include "profile/Analytics.h"
#include "profile/HeroClassNames.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/AscensionStatusViewModel.h"
#include "rules/DungeonUtil.h"
#include "rules/HeroUtil.h"
#include "rules/LocationUtil.h"
#include "rules/Prestige.h"
#include "rules/StartCustomRun.h"
#include "rules/Zozedirudu.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/VelkinOpenCoatTask.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Challenge.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "text/strings/Prestige.h"
#include "text/strings/Rewards.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/heroes/HeroWidgets.h"
#include "ui/heroes/PrestigeMedal.h"
#include "ui/heroes/RewardWidget.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/heroes/XpBar.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/map/CampaignJourneys.h"
#include "ui/views/HeroCardView.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

constexpr engine::Vec2 PANEL_SIZE{1640.0f, 860.0f};
constexpr engine::Vec2 CARD_ANCHOR{-520.0f, 40.0f};
constexpr engine::Vec2 NAME_SIZE{620.0f, 90.0f};
constexpr engine::Vec2 NAME_POSITION{-520.0f, 370.0f};
constexpr engine::Vec2 MODE_SIZE{520.0f, 100.0f};
constexpr float MODE_X = 470.0f;
constexpr float MODE_TOP = 320.0f;
constexpr float MODE_STEP = 130.0f;
constexpr float MODE_CAPTION_FLOOR = 26.0f;
// The starting perk takes the bottom left, wide enough for its description to be read on a
// small window; the experience bar the bottom right, the prestige picker above it.
constexpr engine::Vec2 PERK_SLOT{-410.0f, -320.0f};
constexpr engine::Vec2 REWARD_POSITION{-72.0f, 70.0f};
constexpr engine::Vec2 PICKER_POSITION{460.0f, -140.0f};
constexpr engine::Vec2 BADGE_POSITION{-180.0f, 330.0f};
constexpr engine::Vec2 XP_POSITION{430.0f, -360.0f};
// The chosen mode's button breathes this much larger.
constexpr float SELECTED_PULSE = 1.1f;
constexpr double REFUSAL_SECONDS = 2.0;

ConfirmHeroScreen::PerkRowBuilder& PerkRow()
{
    static ConfirmHeroScreen::PerkRowBuilder builder;
    return builder;
}

engine::Handle<ConfirmHeroScreen>& OpenScreen()
{
    static engine::Handle<ConfirmHeroScreen> screen;
    return screen;
}

std::shared_ptr<SaveData> ActiveSave()
{
    return Storage::Instance().ActiveSave;
}

int CurrentPrestige(HeroClass heroClass)
{
    return AscensionStatusViewModel::FromActiveSave().CurrentPrestigeLevelForHero(heroClass);
}

int LastChosenPrestige(HeroClass heroClass)
{
    return AscensionStatusViewModel::FromActiveSave().LastSelectedPrestigeLevel(heroClass);
}

bool HasCompletedMainTutorial()
{
    const auto save = ActiveSave();
    return save != nullptr && save->HasCompletedMainTutorial;
}

// The run works on a copy of its own (its set-up changes the modifier), read back from the
// modifier's saved form; the one that came with the selection stays as it was.
std::unique_ptr<DailyChallenge> CopyOf(const DailyChallenge& customMods)
{
    // A pointer that owns nothing, so the saved form names the modifier's own class; writing
    // only reads the object.
    std::shared_ptr<DailyChallenge> view(std::shared_ptr<DailyChallenge>(),
                                         const_cast<DailyChallenge*>(&customMods));
    std::unique_ptr<DailyChallenge> copy;
    try
    {
        engine::FromJsonValue(engine::ParseJson(engine::DumpJson(engine::ToJsonTree(view),
                                                                 engine::JsonLayout::Compact)),
                              copy);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The run modifier cannot be copied for the run: ") +
                           error.what());
    }
    return copy;
}

void SetScale(engine::SceneObject* object, float scale)
{
    if (object != nullptr)
    {
        object->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

} // namespace

void ConfirmHeroScreen::SetStartingPerkRow(PerkRowBuilder builder)
{
    PerkRow() = std::move(builder);
}

ConfirmHeroScreen* ConfirmHeroScreen::Current()
{
    ConfirmHeroScreen* screen = OpenScreen().Get();
    return screen != nullptr && screen->Object().IsActiveInHierarchy() ? screen : nullptr;
}

ConfirmHeroScreen* ConfirmHeroScreen::Show(const DailyChallenge* customMods)
{
    auto* screen = ChromeTemplates::Take<ConfirmHeroScreen>(
        Assets::ChooseHeroScreenLoader, ChooseHeroScreen::CONFIRM_HERO_SCREEN, "hero confirmation");
    if (screen == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = screen->Object();
    if (const ViewLocator* directory = ViewLocator::Instance();
        directory != nullptr && directory->MainUi.Get())
    {
        object.SetParent(directory->MainUi.Get(), false);
    }
    ChromeTemplates::CentreOnCanvas(object);
    object.SetActive(true);
    object.SetAsLastSibling();
    screen->_shade = ShadeView::ShowBehind(object, MiscUtil::DismissUi(screen));
    screen->CustomMods = customMods;
    screen->_isStarting = false;
    OpenScreen() = screen;
    return screen;
}

engine::SceneObject& ConfirmHeroScreen::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    engine::SceneObject& root =
        ScreenRoot(scenes, ChooseHeroScreen::CONFIRM_HERO_SCREEN, PANEL_SIZE, ArtPalette::SLATE);

    auto& screen = root.AddComponent<ConfirmHeroScreen>();
    screen._heroName =
        &Label(scenes, root, "HeroName", NAME_SIZE, NAME_POSITION, 64.0f, ArtPalette::GOLD);
    engine::SceneObject& anchor = scenes.CreateObject("HeroCardCardAnchor", root);
    anchor.GetTransform().SetLocalPosition({CARD_ANCHOR.x, CARD_ANCHOR.y, 0.0f});
    screen._cardAnchor = &anchor;

    const std::array<const std::string*, MODE_COUNT> captions = {
        &StringResource::Misc::ZOZEDIRUDU_RUN, &StringResource::Misc::CAMPAIGN,
        &StringResource::Misc::DailyChallengeButton};
    const std::array<const char*, MODE_COUNT> names = {"ZozediruduButton", "CampaignButton",
                                                       "DailyChallengeButton"};
    for (int i = 0; i < MODE_COUNT; ++i)
    {
        engine::Button& button =
            TextButton(scenes, root, names[static_cast<std::size_t>(i)], MODE_SIZE,
                       {MODE_X, MODE_TOP - MODE_STEP * static_cast<float>(i)}, 44.0f);
        if (engine::TextGraphic* caption = CaptionOf(button))
        {
            // A long language's caption is set smaller rather than run out of its button.
            caption->SetShrinkFloor(MODE_CAPTION_FLOOR);
            caption->SetText(TextCase::ToUpper(*captions[static_cast<std::size_t>(i)]));
        }
        screen._modeButtons[static_cast<std::size_t>(i)] = &button;
    }

    engine::SceneObject& perkSlot = scenes.CreateObject("StartingPerk", root);
    perkSlot.GetTransform().SetLocalPosition({PERK_SLOT.x, PERK_SLOT.y, 0.0f});
    screen._perkSlot = &perkSlot;

    screen._reward = &game::RewardWidget::Build(scenes, root, REWARD_POSITION).Object();

    screen._badge =
        &PrestigeMedal::Build(scenes, root, "NewGamePlusMedal", 120.0f, BADGE_POSITION).Object();

    engine::Image& picker = Panel(scenes, root, "AscensionWidget", {700.0f, 230.0f},
                                  PICKER_POSITION, ArtPalette::SLATE_LIGHT);
    screen._pickerTitle = &Label(scenes, picker.Object(), "NewGameTitle", {460.0f, 70.0f},
                                 {0.0f, 70.0f}, 46.0f, ArtPalette::GOLD);
    screen._pickerDescription =
        &Label(scenes, picker.Object(), "NewGameDescription", {560.0f, 110.0f}, {0.0f, -40.0f},
               32.0f, ArtPalette::BONE, true);
    engine::Button& left =
        TextButton(scenes, picker.Object(), "LeftButton", {80.0f, 80.0f}, {-300.0f, 70.0f}, 48.0f);
    engine::Button& right =
        TextButton(scenes, picker.Object(), "RightButton", {80.0f, 80.0f}, {300.0f, 70.0f}, 48.0f);
    CaptionOf(left)->SetText("<");
    CaptionOf(right)->SetText(">");
    screen._pickerLeft = &left;
    screen._pickerRight = &right;
    screen._picker = &picker.Object();

    engine::SceneObject& xpParent = scenes.CreateObject("XpBarSlot", root);
    xpParent.GetTransform().SetLocalPosition({XP_POSITION.x, XP_POSITION.y, 0.0f});
    screen._xpBar = &XpBar::Build(scenes, xpParent);
    // The component was added before its buttons were made, so they are wired now.
    screen.Wire();
    return root;
}

void ConfirmHeroScreen::Wire()
{
    const engine::Handle<ConfirmHeroScreen> self(this);
    const std::array<std::function<void()>, MODE_COUNT> selectors = {
        [self]
        {
            if (ConfirmHeroScreen* live = self.Get())
            {
                SettingsBar::Hide();
                live->SelectMode(0);
            }
        },
        [self]
        {
            if (ConfirmHeroScreen* live = self.Get())
            {
                live->SelectMode(1);
            }
        },
        [self]
        {
            if (ConfirmHeroScreen* live = self.Get())
            {
                live->SelectMode(2);
            }
        }};
    for (int i = 0; i < MODE_COUNT; ++i)
    {
        if (engine::Button* button = _modeButtons[static_cast<std::size_t>(i)].Get())
        {
            button->OnClick().Clear();
            button->OnClick().Subscribe(selectors[static_cast<std::size_t>(i)]);
        }
    }
    for (auto [button, direction] :
         {std::pair{_pickerLeft.Get(), -1}, std::pair{_pickerRight.Get(), 1}})
    {
        if (button != nullptr)
        {
            button->OnClick().Clear();
            button->OnClick().Subscribe(
                [self, direction = direction]
                {
                    if (ConfirmHeroScreen* live = self.Get())
                    {
                        live->StepPrestigeLevel(direction);
                    }
                });
        }
    }
}

void ConfirmHeroScreen::SetupAndShowBottomBar()
{
    const engine::Handle<ConfirmHeroScreen> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        {}, [] { UiStackManager::Pop(MAIN); },
        [self]
        {
            if (ConfirmHeroScreen* live = self.Get())
            {
                live->FinishModeSelection();
            }
        });
    _bottomBar = bar;
    if (bar != nullptr)
    {
        bar->Show();
    }
}

void ConfirmHeroScreen::WithCard(engine::SceneObject& cardView, HeroClass heroClass)
{
    if (auto* tap = cardView.GetComponent<SelectHeroBehavior>())
    {
        tap->SetEnabled(false);
    }
    SetupAndShowBottomBar();
    _selectedHeroClass = heroClass;
    _isStarting = false;
    _cardViewOriginalScale = cardView.GetTransform().LocalScale();
    _cardViewOriginalPosition = cardView.GetTransform().LocalPosition();
    _cardViewOriginalParent = cardView.Parent();
    _heroCardView = &cardView;
    auto* view = cardView.GetComponent<HeroCardView>();
    _currentHero = view != nullptr ? view->GetHero() : nullptr;
    if (engine::SceneObject* anchor = _cardAnchor.Get())
    {
        FlyCardTo(cardView, *anchor);
    }
    if (view != nullptr)
    {
        view->ShowActiveAnimation();
    }

    if (engine::TextGraphic* name = HeroName())
    {
        const std::string heroName =
            _currentHero != nullptr ? _currentHero->Name : HeroClassName(heroClass);
        // The heading is set in small letters; Russian sets it in capitals.
        const auto save = ActiveSave();
        name->SetText(save != nullptr && MiscUtil::IsRussian(*save) ? TextCase::ToUpper(heroName)
                                                                    : TextCase::ToLower(heroName));
    }

    const engine::Handle<ConfirmHeroScreen> self(this);
    if (engine::SceneObject* widget = RewardWidget())
    {
        if (auto* reward = widget->GetComponent<game::RewardWidget>())
        {
            reward->SetHero(heroClass, 0);
        }
        // A tap on the reward opens the narrator's notes on it.
        auto* monitor = widget->GetComponent<ClickMonitorBehavior>();
        if (monitor == nullptr)
        {
            monitor = &widget->AddComponent<ClickMonitorBehavior>();
        }
        monitor->Clicked.Clear();
        monitor->Clicked.Subscribe(
            [self](const std::string& text)
            {
                if (ConfirmHeroScreen* live = self.Get())
                {
                    live->OnRewardTapped(text);
                }
            });
    }

    const int prestige = CurrentPrestige(heroClass);
    if (engine::SceneObject* badge = Badge())
    {
        badge->SetActive(prestige > 0);
        if (PrestigeMedal* medal = badge->GetComponent<PrestigeMedal>())
        {
            medal->WithHero(heroClass);
            // Replaced, never added twice however often the screen is filled.
            medal->Clicked.Clear();
            medal->Clicked.Subscribe(
                [self]
                {
                    if (ConfirmHeroScreen* live = self.Get())
                    {
                        live->NewGamePlusMedal_Clicked();
                    }
                });
        }
    }
    _selectedPrestigeLevel = std::clamp(LastChosenPrestige(heroClass), 0, prestige);
    if (engine::SceneObject* picker = PrestigePicker())
    {
        picker->SetActive(prestige > 0 && CustomMods == nullptr);
    }
    SyncPrestigePicker();

    if (engine::SceneObject* slot = _perkSlot.Get())
    {
        while (slot->ChildCount() > 0)
        {
            engine::SceneObject& row = slot->Child(0);
            row.SetParent(nullptr, false);
            slot->Manager().Destroy(row);
        }
        std::shared_ptr<Trait> perk = _currentHero != nullptr && !_currentHero->Perks.empty()
                                          ? _currentHero->Perks.front()
                                          : nullptr;
        if (perk != nullptr)
        {
            if (PerkRow())
            {
                PerkRow()(*slot, perk);
            }
            else
            {
                HeroWidgets::Label(slot->Manager(), *slot, "PerkName", {620.0f, 80.0f}, {}, 40.0f,
                                   ArtPalette::BONE)
                    .SetText(perk->Name);
            }
        }
    }
    Effect::NotifyHeroChosen(_currentHero);
    SelectMode(0);

    if (XpBar* bar = ExperienceBar())
    {
        bar->SetImmediate(HeroUtil::GetCompletionPercentageAfterAddingXp(heroClass, 0), true);
        bar->Object().SetActive(!HeroUtil::IsMaxLevel(heroClass));
        if (engine::TextGraphic* level = bar->LevelText())
        {
            level->SetText(StringResource::Format(StringResource::Misc::LEVEL_X,
                                                  HeroUtil::GetLevelForHero(heroClass) + 1));
        }
    }
    UiStackManager::Push(MAIN, this);
    if (const SaveData* save = Storage::Instance().ActiveSave.get();
        save != nullptr && !save->HasSeenPrestigeTutorial && CurrentPrestige(heroClass) > 0)
    {
        TutorialStarter::Get().BeginTip(OneTimeTip::Prestige, nullptr);
    }
}

void ConfirmHeroScreen::OnRewardTapped(const std::string& /*text*/)
{
    const int nextLevel = HeroUtil::GetLevelForHero(_selectedHeroClass) + 1;
    std::shared_ptr<Tile> reward = HeroUtil::GetRewardForLevel(_selectedHeroClass, nextLevel);
    engine::Log::Info("reward tapped: " + HeroClassName(_selectedHeroClass) + " level " +
                      std::to_string(nextLevel) + " reward " +
                      (reward != nullptr ? reward->Id : std::string("none")));
    // A hero with nothing at its next level has no notes to open.
    if (reward == nullptr)
    {
        return;
    }
    if (OkCancelBottomBar* bar = BottomBar())
    {
        bar->Dismiss();
    }
    _bottomBar = nullptr;
    VelkinsNotes* notes = VelkinsNotes::Create(std::move(reward));
    if (notes == nullptr)
    {
        SetupAndShowBottomBar();
        return;
    }
    notes->Show();
    if (VelkinsNotes* earlier = _velkinsNotes.Get())
    {
        earlier->Dismissed.Unsubscribe(_notesDismissed);
    }
    _velkinsNotes = notes;
    // In front of the camera, which is on the coat here, not at the home view. The screen
    // steps aside while they are open: its own canvas would draw over them.
    const engine::Vec3 camera = CameraUtil::MainCameraPosition2D();
    const float z = notes->Object().GetTransform().Position().z;
    notes->Object().GetTransform().SetPosition({camera.x, camera.y, z});
    SetAside(true);
    const engine::Handle<ConfirmHeroScreen> self(this);
    _notesDismissed = notes->Dismissed.Subscribe(
        [self]
        {
            if (ConfirmHeroScreen* live = self.Get())
            {
                live->SetAside(false);
                live->SetupAndShowBottomBar();
            }
        });
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
}

void ConfirmHeroScreen::SetAside(bool isAside)
{
    auto* group = Object().GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
    {
        group = &Object().AddComponent<engine::CanvasGroup>();
    }
    group->SetAlpha(isAside ? 0.0f : 1.0f);
    group->SetBlocksRaycasts(!isAside);
    // The shade stays (turned off it would go back to the pool, for the notes to take), clear and
    // letting taps through while the notes bring their own.
    if (ShadeView* shade = _shade.Get())
    {
        shade->SetOpacity(isAside ? 0.0f : ShadeView::BASE_OPACITY);
        if (engine::Image* sheet = shade->Sheet())
        {
            sheet->SetRaycastTarget(!isAside);
        }
    }
}

void ConfirmHeroScreen::NewGamePlusMedal_Clicked()
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    if (TileToolTip* tip = TileToolTip::Instance())
    {
        tip->Show(StringResource::Prestige::BADGE_EXPLANATION_TITLE,
                  StringResource::Prestige::BADGE_EXPLANATION_DESCRIPTION,
                  TileToolTip::DURATION_LONG, nullptr, false);
    }
}

void ConfirmHeroScreen::SelectMode(int index)
{
    _selectedGameModeIndex = std::clamp(index, 0, MODE_COUNT - 1);
    RemoveModePulses();
    if (engine::Button* chosen =
            _modeButtons[static_cast<std::size_t>(_selectedGameModeIndex)].Get())
    {
        chosen->Object().AddComponent<SelectedItemPulse>().PulseIntensity = SELECTED_PULSE;
    }
}

void ConfirmHeroScreen::RemoveModePulses()
{
    // At once: a pulse put back its button's size as it goes, before the next one starts.
    for (const engine::Handle<engine::Button>& handle : _modeButtons)
    {
        if (engine::Button* button = handle.Get())
        {
            for (SelectedItemPulse* pulse : button->Object().GetComponents<SelectedItemPulse>())
            {
                Scenes().DestroyImmediate(*pulse);
            }
        }
    }
}

void ConfirmHeroScreen::StepPrestigeLevel(int direction)
{
    _selectedPrestigeLevel =
        std::clamp(_selectedPrestigeLevel + direction, 0, CurrentPrestige(_selectedHeroClass));
    Sounds::PlaySound(Sounds::SHOP_ITEM_SCROLL);
    SyncPrestigePicker();
}

void ConfirmHeroScreen::SyncPrestigePicker()
{
    const PrestigeLevel record = Prestige::GetLevel(_selectedHeroClass, _selectedPrestigeLevel);
    if (engine::Button* left = _pickerLeft.Get())
    {
        left->Object().SetActive(_selectedPrestigeLevel != 0);
    }
    if (engine::Button* right = _pickerRight.Get())
    {
        right->Object().SetActive(_selectedPrestigeLevel < CurrentPrestige(_selectedHeroClass));
    }
    if (engine::TextGraphic* title = _pickerTitle.Get())
    {
        title->SetText(_selectedPrestigeLevel == 0
                           ? StringResource::Prestige::BASE_LEVEL
                           : StringResource::Format(StringResource::Prestige::NEW_GAME_PLUS,
                                                    _selectedPrestigeLevel));
    }
    if (engine::TextGraphic* description = _pickerDescription.Get())
    {
        description->SetText(record.Description);
    }
}

void ConfirmHeroScreen::FinishModeSelection()
{
    if (_isStarting || _selectedHeroClass == HeroClass::unknown)
    {
        return;
    }
    const engine::Handle<ConfirmHeroScreen> self(this);
    switch (SelectedMode())
    {
    case Mode::Journey:
        DebounceHelper::Instance().Debounce(START_DEBOUNCE_KEY,
                                            [self]
                                            {
                                                if (ConfirmHeroScreen* live = self.Get())
                                                {
                                                    Sounds::PlaySound(
                                                        Sounds::Velkin::VO_CHOOSE_HERO);
                                                    live->StartJourney();
                                                }
                                            });
        break;
    case Mode::Campaign:
        Sounds::PlaySound(Sounds::Velkin::VO_CHOOSE_HERO);
        StartCampaign();
        break;
    case Mode::DailyChallenge:
        StartDailyChallenge();
        break;
    }
}

engine::Routine ConfirmHeroScreen::StartContinue(engine::Handle<ConfirmHeroScreen> self)
{
    ConfirmHeroScreen* live = self.Get();
    if (live == nullptr)
    {
        co_return;
    }
    live->_isStarting = true;
    Sounds::PlaySound(Sounds::HERO_SELECT_CHOOSE);
    if (OkCancelBottomBar* bar = live->BottomBar())
    {
        bar->Dismiss();
    }
    live->_bottomBar = nullptr;
    engine::Tweens& tweens = live->Scenes().GetEngine().GetTweens();
    const std::array<engine::SceneObject*, SHRINKING_ELEMENTS> shrinking = {
        live->_perkSlot.Get(),
        live->PrestigePicker(),
        live->Badge(),
        live->RewardWidget(),
        live->_cardAnchor.Get(),
        live->HeroName() != nullptr ? &live->HeroName()->Object() : nullptr};
    for (std::size_t i = 0; i < shrinking.size(); ++i)
    {
        if (shrinking[i] != nullptr)
        {
            engine::ScaleTo(tweens, *shrinking[i], engine::Vec3{0.0f, 0.0f, 0.0f}, SHRINK_SECONDS)
                .SetDelay(static_cast<double>(i) * SHRINK_STAGGER_SECONDS)
                .SetEase(engine::Ease::OutExpo);
        }
    }
    if (SelectHeroScene* selection = SelectHeroScene::Instance())
    {
        selection->End();
    }
    if (Velkin* velkin = Velkin::Instance())
    {
        co_await velkin->StartCloseCoat();
    }
    co_await engine::WaitRealSeconds(SHRINKING_ELEMENTS * SHRINK_STAGGER_SECONDS + SHRINK_SECONDS);
    live = self.Get();
    if (live == nullptr)
    {
        co_return;
    }
    if (ShadeView* shade = live->_shade.Get())
    {
        const engine::RoutineHandle fading = shade->Dismiss();
        live->_shade = nullptr;
        co_await engine::WaitWhile([fading] { return fading.IsRunning(); });
    }
    live = self.Get();
    if (live == nullptr)
    {
        co_return;
    }
    if (engine::SceneObject* card = live->_heroCardView.Get())
    {
        card->SetActive(false);
    }
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->Hero = HeroFactory::CreateHero(live->_selectedHeroClass);
    }
    if (VelkinsNotes* notes = live->_velkinsNotes.Get())
    {
        notes->Dismissed.Unsubscribe(live->_notesDismissed);
    }
    live->_velkinsNotes = nullptr;
    UiStackManager::DismissAll(MAIN);
    live->Object().SetActive(false);
}

engine::Routine ConfirmHeroScreen::StartZozediruduSequence(engine::Handle<ConfirmHeroScreen> self,
                                                           HeroClass heroClass, int prestigeLevel,
                                                           const DailyChallenge* customMods)
{
    co_await StartContinue(self);
    GameState* meta = CurrentRun::Meta();
    if (customMods == nullptr && meta != nullptr)
    {
        meta->GameMode = std::make_unique<GameModeZozedirudu>();
        meta->CurrentJourney = Zozedirudu::GenerateZozedirudu(meta->Rng);
        meta->PrestigeLevel = prestigeLevel;
        if (const auto save = ActiveSave())
        {
            save->HeroToLastPrestigeLevelMap[heroClass] = prestigeLevel;
        }
    }
    KeyboardManager::Instance().IsCancelEnabled = true;
    if (const engine::TweenHandle home = MoveCameraHome())
    {
        co_await home;
    }
    Analytics::LogHeroChosen(HeroClassName(heroClass));
    if (customMods != nullptr)
    {
        StartCustomRun::Go(CopyOf(*customMods), heroClass, StartCustomRun::RANDOM_SEED);
        co_return;
    }
    Timeline::Instance().QueueAction(std::make_shared<BeginDungeonRunTask>(heroClass, nullptr));
    LocationUtil::StartShowMap();
}

engine::Routine
ConfirmHeroScreen::StartBasicTutorialSequence(engine::Handle<ConfirmHeroScreen> self)
{
    co_await StartContinue(self);
    if (GameState* meta = CurrentRun::Meta())
    {
        auto journey = std::make_unique<Journey>();
        journey->Dungeons.push_back(Dungeons::VazivTutorial());
        meta->CurrentJourney = std::move(journey);
        meta->GameMode = std::make_unique<GameModeZozedirudu>();
    }
    if (Velkin* velkin = Velkin::Instance())
    {
        co_await velkin->StartCloseCoat();
    }
    // The board is presented on the home view, not on the coat.
    if (const engine::TweenHandle home = MoveCameraHome())
    {
        co_await home;
    }
    KeyboardManager::Instance().IsCancelEnabled = true;
    // The tutorial is always played with the warrior, whichever card was chosen.
    Timeline::Instance().QueueAction(
        std::make_shared<BeginDungeonRunTask>(HeroClass::warrior, std::make_shared<Deck<Tile>>()));
    Timeline::Instance().QueueAction(
        std::make_shared<ActionTask>([] { DungeonUtil::BeginTasks(); }));
}

engine::TweenHandle ConfirmHeroScreen::MoveCameraHome()
{
    engine::Camera* camera = CameraUtil::MainCamera();
    if (camera == nullptr || !EngineHost::IsInstalled())
    {
        return {};
    }
    engine::SceneObject& object = camera->Object();
    const float z = object.GetTransform().Position().z;
    return engine::MoveTo(EngineHost::Get().GetTweens(), object, {0.0f, 0.0f, z},
                          CAMERA_HOME_SECONDS)
        .GetHandle();
}

void ConfirmHeroScreen::FlyCardTo(engine::SceneObject& card, engine::SceneObject& anchor)
{
    // Kept where it is on the screen, then carried over a rise to the anchor.
    card.SetParent(&anchor, true);
    if (!EngineHost::IsInstalled())
    {
        card.GetTransform().SetLocalPosition({});
        card.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        return;
    }
    engine::Tweens& tweens = EngineHost::Get().GetTweens();
    const engine::Vec3 from = card.GetTransform().Position();
    const std::array<engine::Vec3, 2> waypoints = {from + CARD_FLIGHT_RISE,
                                                   anchor.GetTransform().Position()};
    engine::PathTo(tweens, card, waypoints, CARD_FLIGHT_SECONDS, engine::PathType::CatmullRom,
                   CARD_FLIGHT_RESOLUTION);
    engine::ScaleTo(tweens, card, engine::Vec3{1.0f, 1.0f, 1.0f}, CARD_FLIGHT_SECONDS);
}

void ConfirmHeroScreen::StartJourney()
{
    const engine::Handle<ConfirmHeroScreen> self(this);
    if (!HasCompletedMainTutorial())
    {
        CoroutineHandler::Instance().StartRoutine(StartBasicTutorialSequence(self));
        return;
    }
    CoroutineHandler::Instance().StartRoutine(
        StartZozediruduSequence(self, _selectedHeroClass, _selectedPrestigeLevel, CustomMods));
}

engine::Routine ConfirmHeroScreen::StartCampaignSequence(engine::Handle<ConfirmHeroScreen> self,
                                                         HeroClass heroClass)
{
    // The screen leaves on its own while the coat closes and the camera goes home.
    const engine::RoutineHandle leaving =
        CoroutineHandler::Instance().StartRoutine(StartContinue(self));
    // The newest open location, or the last one once the whole campaign is reached.
    int openLocation = LocationUtil::CampaignLevel(heroClass) + 1;
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->GameMode = std::make_unique<GameModeCampaign>();
        meta->CurrentCampaign = Campaigns::CampaignForHero(heroClass);
        if (meta->CurrentCampaign != nullptr && !meta->CurrentCampaign->Dungeons.empty())
        {
            openLocation =
                std::min(openLocation, static_cast<int>(meta->CurrentCampaign->Dungeons.size()));
        }
    }
    if (Velkin* velkin = Velkin::Instance())
    {
        velkin->CloseCoat();
    }
    if (const engine::TweenHandle home = MoveCameraHome())
    {
        co_await home;
    }
    // The map opens over an emptied "main" channel, which the leaving screen empties last.
    co_await engine::WaitWhile([leaving] { return leaving.IsRunning(); });
    KeyboardManager::Instance().IsCancelEnabled = true;
    CampaignMapScreen::Get().ShowCampaign(
        heroClass, openLocation,
        [heroClass](int location)
        {
            GameState* run = CurrentRun::Meta();
            if (run == nullptr || !CampaignJourneys::SetOut(*run, location))
            {
                return;
            }
            Timeline::Instance().QueueAction(
                std::make_shared<BeginDungeonRunTask>(heroClass, nullptr));
            LocationUtil::StartShowMap();
        },
        // Back to the hero selection as it first opened: the coat opens again, the
        // camera swings onto it and the narrator greets.
        [] { Timeline::Instance().QueueAction(std::make_shared<VelkinOpenCoatTask>(nullptr)); });
}

void ConfirmHeroScreen::StartCampaign()
{
    CoroutineHandler::Instance().StartRoutine(
        StartCampaignSequence(engine::Handle<ConfirmHeroScreen>(this), _selectedHeroClass));
}

void ConfirmHeroScreen::StartDailyChallenge()
{
    ToastPresenter::Get().ShowError(StringResource::Errors::DAILY_CHALLENGE_NOT_UNLOCKED,
                                    REFUSAL_SECONDS);
}

void ConfirmHeroScreen::Cancel()
{
    const engine::Handle<ConfirmHeroScreen> self(this);
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self]
        {
            ConfirmHeroScreen* live = self.Get();
            if (live == nullptr)
            {
                return;
            }
            Sounds::PlaySound(Sounds::HERO_SELECT_PUT_DOWN);
            ScreenChrome::Dismiss(live->_shade);
            // Back to the close view of the coat the card was taken from.
            if (engine::Camera* camera = CameraUtil::MainCamera();
                camera != nullptr && EngineHost::IsInstalled())
            {
                engine::OrthographicSizeTo(EngineHost::Get().GetTweens(), *camera, COAT_ZOOM_SIZE,
                                           COAT_ZOOM_SECONDS);
            }
            if (engine::SceneObject* card = live->_heroCardView.Get())
            {
                // A cancel during the flight stops it where the card is put back.
                if (EngineHost::IsInstalled())
                {
                    EngineHost::Get().GetTweens().Kill(*card);
                }
                if (engine::SceneObject* parent = live->_cardViewOriginalParent.Get())
                {
                    card->SetParent(parent, false);
                }
                card->GetTransform().SetLocalPosition(live->_cardViewOriginalPosition);
                card->GetTransform().SetLocalScale(
                    {SelectHeroScene::HERO_CARD_SCALE, SelectHeroScene::HERO_CARD_SCALE, 1.0f});
                if (auto* view = card->GetComponent<HeroCardView>())
                {
                    view->ShowIdleAnimation();
                }
                if (auto* tap = card->GetComponent<SelectHeroBehavior>())
                {
                    tap->SetEnabled(true);
                }
            }
            live->_heroCardView = nullptr;
            live->RemoveModePulses();
            live->SetAside(false);
            live->Object().SetActive(false);
            live->_selectedHeroClass = HeroClass::unknown;
            if (OkCancelBottomBar* bar = live->BottomBar())
            {
                bar->Dismiss();
            }
            live->_bottomBar = nullptr;
            for (engine::SceneObject* part :
                 {live->_perkSlot.Get(), live->PrestigePicker(), live->Badge(),
                  live->RewardWidget(), live->_cardAnchor.Get()})
            {
                SetScale(part, 1.0f);
            }
            if (live->HeroName() != nullptr)
            {
                SetScale(&live->HeroName()->Object(), 1.0f);
            }
        }));
}

void ConfirmHeroScreen::OnGainFocus()
{
    ScreenChrome::ShowBar(BottomBar(), true);
}

void ConfirmHeroScreen::OnLoseFocus()
{
    if (engine::SceneObject* card = _heroCardView.Get())
    {
        if (auto* view = card->GetComponent<HeroCardView>())
        {
            view->ShowIdleAnimation();
        }
    }
    ScreenChrome::ShowBar(BottomBar(), false);
}

void ConfirmHeroScreen::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsConfirmButton(keyCode) || keyCode == engine::KeyCode::KeypadEnter)
    {
        FinishModeSelection();
    }
    else if (keyCode == engine::KeyCode::UpArrow)
    {
        SelectMode(_selectedGameModeIndex - 1);
    }
    else if (keyCode == engine::KeyCode::DownArrow)
    {
        SelectMode(_selectedGameModeIndex + 1);
    }
}

engine::Button* ConfirmHeroScreen::ModeButton(Mode mode) const
{
    return _modeButtons[static_cast<std::size_t>(mode)].Get();
}

engine::TextGraphic* ConfirmHeroScreen::HeroName() const
{
    return _heroName.Get();
}

engine::SceneObject* ConfirmHeroScreen::PrestigePicker() const
{
    return _picker.Get();
}

engine::SceneObject* ConfirmHeroScreen::RewardWidget() const
{
    return _reward.Get();
}

engine::SceneObject* ConfirmHeroScreen::Badge() const
{
    return _badge.Get();
}

XpBar* ConfirmHeroScreen::ExperienceBar() const
{
    return _xpBar.Get();
}

OkCancelBottomBar* ConfirmHeroScreen::BottomBar() const
{
    return _bottomBar.Get();
}

} // namespace game

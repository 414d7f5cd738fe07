#include "ui/modes/MutationDialog.h"

#include "audio/Sounds.h"
#include "content/HeroFactory.h"
#include "core/DebounceHelper.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "model/DailyChallenge.h"
#include "model/Hero.h"
#include "presenters/ToastPresenter.h"
#include "rules/StandardMode.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/strings/Challenge.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordLinkBehavior.h"
#include "ui/frontend/FrontendLook.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1640.0f, 840.0f};
constexpr engine::Vec2 TITLE_SIZE{900.0f, 90.0f};
constexpr float TITLE_Y = 350.0f;
constexpr float TITLE_FONT_SIZE = 64.0f;
constexpr engine::Vec2 ROW_SIZE{560.0f, 50.0f};
constexpr float ROW_X = -500.0f;
constexpr float ROW_TOP = 270.0f;
constexpr float ROW_STEP = 55.0f;
constexpr float ROW_FONT_SIZE = 34.0f;
constexpr float RIGHT_X = 310.0f;
constexpr engine::Vec2 DESCRIPTION_SIZE{880.0f, 300.0f};
constexpr float DESCRIPTION_Y = 160.0f;
constexpr float DESCRIPTION_FONT_SIZE = 32.0f;
constexpr engine::Vec2 CHOOSE_HERO_SIZE{880.0f, 60.0f};
constexpr float CHOOSE_HERO_Y = -30.0f;
constexpr float CHOOSE_HERO_FONT_SIZE = 40.0f;
constexpr engine::Vec2 ICON_SIZE{180.0f, 180.0f};
constexpr float ICON_Y = -150.0f;
constexpr float ICON_STEP = 140.0f;
constexpr double ICON_GROW_SECONDS = 0.1;
constexpr engine::Vec2 TOGGLE_SIZE{64.0f, 64.0f};
constexpr engine::Vec2 BOSS_LABEL_SIZE{560.0f, 64.0f};
constexpr float BOSS_Y = -300.0f;
constexpr double TOAST_SECONDS = 2.0;

const engine::Color ROW_FACE = ArtPalette::SLATE_LIGHT;
const engine::Color ROW_SELECTED = ArtPalette::BRASS_DARK;

// The dialog hands its choice on to hero selection, which holds on to the mutation until the
// run starts: the last choice handed on stays alive until the next one.
std::unique_ptr<MutationChoice>& HandedOn()
{
    static std::unique_ptr<MutationChoice> choice;
    return choice;
}

const engine::Sprite* PortraitOf(HeroClass heroClass)
{
    const std::unique_ptr<Hero> hero = HeroFactory::CreateHero(heroClass);
    if (hero == nullptr)
    {
        return nullptr;
    }
    try
    {
        return AssetManager::Instance()
            .Asset(Assets::HeroAssetsLoader.BUNDLE_KEY())
            .FindSprite(hero->PortraitSprite);
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

} // namespace

void MutationRow::MarkSelected(bool isSelected)
{
    _isSelected = isSelected;
    if (engine::Image* cell = backgroundCell.Get())
    {
        cell->SetColor(isSelected ? ROW_SELECTED : ROW_FACE);
    }
}

void HeroIcon::SyncWith(HeroClass heroClass, bool isUnlocked)
{
    _heroClass = heroClass;
    if (engine::Image* picture = portrait.Get())
    {
        picture->SetSprite(PortraitOf(heroClass));
        picture->SetColor(isUnlocked ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                     : engine::Color{0.3f, 0.3f, 0.34f, 1.0f});
    }
}

void HeroIcon::Select(bool isSelected)
{
    _isSelected = isSelected;
    if (engine::Image* ring = frame.Get())
    {
        ring->SetColor(isSelected ? ArtPalette::GOLD : ArtPalette::SLATE.WithAlpha(0.0f));
    }
    if (engine::SceneObject* bar = marker.Get())
    {
        bar->SetActive(isSelected);
    }
}

void HeroIcon::Prohibit(bool isProhibited)
{
    _isProhibited = isProhibited;
    if (engine::SceneObject* cross = prohibitedIcon.Get())
    {
        cross->SetActive(isProhibited);
    }
}

MutationDialog* MutationDialog::Create()
{
    MutationDialog* dialog = ChromeTemplates::Take<MutationDialog>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::MutationDialog, "mutation dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    StaticTextBinder::Bind(*dialog);
    FrontendLook::Refit(dialog->_title.Get(), TITLE_FONT_SIZE);
    FrontendLook::Refit(dialog->_chooseHero.Get(), CHOOSE_HERO_FONT_SIZE);
    FrontendLook::Refit(dialog->_bossModeLabel.Get(), ROW_FONT_SIZE);
    if (engine::RichTextLabel* description = dialog->_description.Get())
    {
        description->SetText("");
    }
    if (engine::Toggle* toggle = dialog->_bossMode.Get())
    {
        toggle->OnValueChanged().Clear();
        toggle->SetIsOnWithoutNotify(false);
        const engine::Handle<MutationDialog> self(dialog);
        toggle->OnValueChanged().Subscribe(
            [self](bool on)
            {
                Sounds::PlaySound(Sounds::BUTTON_CLICK);
                if (MutationDialog* live = self.Get(); live != nullptr && live->_choice)
                {
                    live->_choice->SetBossMode(on);
                }
            });
    }
    return dialog;
}

std::vector<StaticTextField> MutationDialog::StaticTextFields()
{
    return {{StaticText("Challenge", "Mutations"), _title.Get()},
            {StaticText("Challenge", "ChooseHero"), _chooseHero.Get()},
            {StaticText("Challenge", "BossDungeonsOnly"), _bossModeLabel.Get()}};
}

engine::SceneObject& MutationDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::MutationDialog);
    engine::Image& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);
    auto& dialog = root.AddComponent<MutationDialog>();
    dialog._title = &FrontendLook::AddLabel(scenes, root, "title", TITLE_SIZE, {0.0f, TITLE_Y},
                                            TITLE_FONT_SIZE, ArtPalette::GOLD);
    engine::SceneObject& list = scenes.CreateObject("modListRoot", root);
    FrontendLook::RectOf(list);
    const engine::Handle<MutationDialog> self(dialog);
    for (std::size_t i = 0; i < MAX_ROWS; ++i)
    {
        engine::Image& cell =
            FrontendLook::AddPanel(scenes, list, "mutation-row", ROW_SIZE,
                                   {ROW_X, ROW_TOP - ROW_STEP * static_cast<float>(i)}, ROW_FACE);
        cell.SetRaycastTarget(true);
        auto& row = cell.Object().AddComponent<MutationRow>();
        row.backgroundCell = &cell;
        row.index = i;
        engine::TextLabel& title =
            FrontendLook::AddLabel(scenes, cell.Object(), "title", ROW_SIZE - engine::Vec2{30, 6},
                                   {}, ROW_FONT_SIZE, ArtPalette::BONE);
        title.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
        row.title = &title;
        auto& monitor = cell.Object().AddComponent<ClickMonitorBehavior>();
        monitor.Clicked.Subscribe(
            [self, i](const std::string&)
            {
                if (MutationDialog* live = self.Get())
                {
                    live->ClickRow(i, true);
                }
            });
        dialog._rows[i] = &row;
    }
    auto& description =
        scenes.CreateObject("description", root).AddComponent<engine::RichTextLabel>();
    description.GetRectTransform().SetSizeDelta(DESCRIPTION_SIZE);
    description.GetRectTransform().SetAnchoredPosition({RIGHT_X, DESCRIPTION_Y});
    description.SetFontSize(DESCRIPTION_FONT_SIZE);
    description.SetWrapping(true);
    description.SetColor(ArtPalette::BONE);
    description.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Top);
    description.SetRaycastTarget(false);
    dialog._description = &description;
    dialog._chooseHero =
        &FrontendLook::AddLabel(scenes, root, "chooseHero", CHOOSE_HERO_SIZE,
                                {RIGHT_X, CHOOSE_HERO_Y}, CHOOSE_HERO_FONT_SIZE, ArtPalette::GOLD);
    for (std::size_t i = 0; i < ICON_COUNT; ++i)
    {
        const float x = RIGHT_X + ICON_STEP * (static_cast<float>(i) - 2.5f);
        engine::Image& ring = FrontendLook::AddPanel(
            scenes, root, "HeroIcon", ICON_SIZE, {x, ICON_Y}, ArtPalette::SLATE.WithAlpha(0.0f));
        ring.SetSprite(ChromeTemplates::CoreSprite("glow"));
        ring.SetRaycastTarget(true);
        auto& icon = ring.Object().AddComponent<HeroIcon>();
        icon.frame = &ring;
        engine::Image& picture =
            FrontendLook::AddPanel(scenes, ring.Object(), "portrait",
                                   ICON_SIZE - engine::Vec2{20, 20}, {}, {1.0f, 1.0f, 1.0f, 1.0f});
        picture.SetRaycastTarget(false);
        icon.portrait = &picture;
        engine::Image& cross = FrontendLook::AddPanel(scenes, ring.Object(), "prohibitedIcon",
                                                      {ICON_SIZE.x, 22.0f}, {}, ArtPalette::BLOOD);
        cross.SetRaycastTarget(false);
        cross.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        icon.prohibitedIcon = &cross.Object();
        engine::Image& underline = FrontendLook::AddPanel(
            scenes, ring.Object(), "selectedMarker", {ICON_SIZE.x * 0.7f, 14.0f},
            {0.0f, -ICON_SIZE.y / 2.0f - 6.0f}, ArtPalette::GOLD);
        underline.SetRaycastTarget(false);
        icon.marker = &underline.Object();
        auto& monitor = ring.Object().AddComponent<ClickMonitorBehavior>();
        const engine::Handle<HeroIcon> iconHandle(icon);
        monitor.Clicked.Subscribe(
            [self, iconHandle](const std::string&)
            {
                MutationDialog* live = self.Get();
                HeroIcon* clicked = iconHandle.Get();
                if (live != nullptr && clicked != nullptr)
                {
                    Sounds::PlaySound(Sounds::BUTTON_CLICK);
                    live->OnHeroClicked(clicked->Hero());
                }
            });
        dialog._icons[i] = &icon;
    }
    engine::SceneObject& boss = scenes.CreateObject("isBossModeSection", root);
    FrontendLook::RectOf(boss).SetAnchoredPosition({RIGHT_X, BOSS_Y});
    engine::Image& box = FrontendLook::AddPanel(scenes, boss, "isBossMode", TOGGLE_SIZE,
                                                {-BOSS_LABEL_SIZE.x / 2.0f, 0.0f}, ArtPalette::INK);
    box.SetRaycastTarget(true);
    auto& toggle = box.Object().AddComponent<engine::Toggle>();
    engine::Image& mark = FrontendLook::AddPanel(
        scenes, box.Object(), "Check", TOGGLE_SIZE - engine::Vec2{20, 20}, {}, ArtPalette::GOLD);
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    dialog._bossMode = &toggle;
    engine::TextLabel& bossLabel = FrontendLook::AddLabel(
        scenes, boss, "isBossModeLabel", BOSS_LABEL_SIZE, {TOGGLE_SIZE.x / 2.0f + 20.0f, 0.0f},
        ROW_FONT_SIZE, ArtPalette::BONE);
    bossLabel.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
    dialog._bossModeLabel = &bossLabel;
    dialog._bossModeSection = &boss;
    return root;
}

MutationDialog& MutationDialog::Show()
{
    OpenOverChooser([](ModeDialog& self) { static_cast<MutationDialog&>(self).Continue(); });
    _choice = std::make_unique<MutationChoice>(MutationChoice::FromGame());
    const auto& mutations = _choice->Mutations();
    for (std::size_t i = 0; i < MAX_ROWS; ++i)
    {
        MutationRow* row = _rows[i].Get();
        if (row == nullptr)
        {
            continue;
        }
        const bool used = i < mutations.size();
        row->Object().SetActive(used);
        row->MarkSelected(false);
        if (used)
        {
            if (engine::TextLabel* title = row->title.Get())
            {
                FrontendLook::FitText(*title, mutations[i]->Name, ROW_FONT_SIZE);
            }
        }
    }
    // The heroes grow in one after the other.
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    for (std::size_t i = 0; i < ICON_COUNT; ++i)
    {
        if (HeroIcon* icon = _icons[i].Get())
        {
            engine::SceneObject& object = icon->Object();
            tweens.Kill(object);
            object.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
            engine::ScaleTo(tweens, object, HERO_ICON_SCALE, ICON_GROW_SECONDS)
                .SetDelay(ICON_GROW_SECONDS * static_cast<double>(i))
                .SetEase(engine::Ease::OutQuint)
                .SetIgnoreTimeScale();
        }
    }
    if (std::optional<std::size_t> selected = _choice->SelectedIndex())
    {
        ClickRow(*selected, false);
    }
    else
    {
        SyncHeroes();
    }
    return *this;
}

void MutationDialog::ClickRow(std::size_t index, bool userInitiated)
{
    if (_choice == nullptr || index >= _choice->Mutations().size())
    {
        return;
    }
    if (userInitiated)
    {
        Sounds::PlaySound(Sounds::MUTATIONMODE_MUTATION_NAVIGATE);
    }
    _choice->SelectMutation(index);
    for (MutationRow* row : Rows())
    {
        row->MarkSelected(row->index == index);
    }
    if (engine::RichTextLabel* description = _description.Get())
    {
        description->SetText(_choice->Mutations()[index]->Description);
    }
    SyncHeroes();
    // The description's keywords explain themselves under the pointer and go when it leaves;
    // a panel opening by itself would stand over the heroes to choose from.
    if (engine::RichTextLabel* description = _description.Get();
        description != nullptr && !MiscUtil::IsMobile())
    {
        KeywordLinkBehavior::AddTo(*description, false);
    }
}

void MutationDialog::SyncHeroes()
{
    const std::vector<HeroClass> roster =
        _choice != nullptr ? _choice->Roster() : std::vector<HeroClass>();
    for (std::size_t i = 0; i < ICON_COUNT; ++i)
    {
        HeroIcon* icon = _icons[i].Get();
        if (icon == nullptr)
        {
            continue;
        }
        const bool used = i < roster.size() && _choice->Selected() != nullptr;
        icon->Object().SetActive(used);
        if (!used)
        {
            continue;
        }
        icon->SyncWith(roster[i], !_choice->IsLocked(roster[i]));
        icon->Prohibit(_choice->IsProhibited(roster[i]));
        icon->Select(_choice->Hero() == roster[i]);
    }
    if (engine::SceneObject* boss = _bossModeSection.Get())
    {
        boss->SetActive(_choice != nullptr && _choice->IsBossModeShown());
    }
}

void MutationDialog::OnHeroClicked(HeroClass heroClass)
{
    if (_choice == nullptr)
    {
        return;
    }
    const std::string refusal = _choice->ClickHero(heroClass);
    if (!refusal.empty())
    {
        Sounds::PlaySound(Sounds::ERROR);
        ToastPresenter::Get().ShowError(refusal, TOAST_SECONDS);
        return;
    }
    Sounds::PlaySound(Sounds::MUTATIONMODE_HERO_NAVIGATE);
    SyncHeroes();
}

void MutationDialog::MoveHero(int step)
{
    if (_choice == nullptr || !_choice->Hero())
    {
        return;
    }
    const std::vector<HeroClass>& roster = _choice->Roster();
    int at = 0;
    while (at < static_cast<int>(roster.size()) && roster[at] != *_choice->Hero())
    {
        ++at;
    }
    // The next hero the mutation allows and the player has unlocked; none past the end.
    for (int next = at + step; next >= 0 && next < static_cast<int>(roster.size()); next += step)
    {
        const HeroClass candidate = roster[static_cast<std::size_t>(next)];
        if (!_choice->IsProhibited(candidate) && !_choice->IsLocked(candidate))
        {
            OnHeroClicked(candidate);
            return;
        }
    }
}

void MutationDialog::Continue()
{
    const engine::Handle<MutationDialog> self(this);
    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                           [self]
                           {
                               MutationDialog* live = self.Get();
                               if (live == nullptr || !live->IsOpen() || live->_choice == nullptr)
                               {
                                   return;
                               }
                               const DailyChallenge* mutation = live->_choice->Continue();
                               // Nothing to run with: OK does nothing.
                               if (mutation == nullptr)
                               {
                                   return;
                               }
                               HideMenuButtons();
                               UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
                               Sounds::PlaySound(Sounds::MUTATIONMODE_GAME_START);
                               HandedOn() = std::move(live->_choice);
                               StandardMode::Begin(mutation);
                               live->Dismiss();
                           });
}

std::vector<MutationRow*> MutationDialog::Rows() const
{
    std::vector<MutationRow*> rows;
    for (const engine::Handle<MutationRow>& handle : _rows)
    {
        if (MutationRow* row = handle.Get(); row != nullptr && row->Object().IsActiveSelf())
        {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<HeroIcon*> MutationDialog::Icons() const
{
    std::vector<HeroIcon*> icons;
    for (const engine::Handle<HeroIcon>& handle : _icons)
    {
        if (HeroIcon* icon = handle.Get(); icon != nullptr && icon->Object().IsActiveSelf())
        {
            icons.push_back(icon);
        }
    }
    return icons;
}

engine::Toggle* MutationDialog::BossModeToggle() const
{
    return _bossMode.Get();
}

engine::SceneObject* MutationDialog::BossModeSection() const
{
    return _bossModeSection.Get();
}

void MutationDialog::OnKeyPress(engine::KeyCode keyCode)
{
    if (TakeOverChooserKey(keyCode, [this] { Continue(); }))
    {
        return;
    }
    const std::optional<std::size_t> selected =
        _choice != nullptr ? _choice->SelectedIndex() : std::nullopt;
    switch (keyCode)
    {
    case engine::KeyCode::UpArrow:
        if (selected && *selected > 0)
        {
            ClickRow(*selected - 1, true);
        }
        break;
    case engine::KeyCode::DownArrow:
        if (selected && *selected + 1 < _choice->Mutations().size())
        {
            ClickRow(*selected + 1, true);
        }
        break;
    case engine::KeyCode::LeftArrow:
        MoveHero(-1);
        break;
    case engine::KeyCode::RightArrow:
        MoveHero(1);
        break;
    default:
        break;
    }
}

} // namespace game

#include "ui/modes/ExplorerDialog.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "model/DailyChallenge.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/RunModifiers.h"
#include "rules/StandardMode.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/strings/Challenge.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/FrontendLook.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1200.0f, 840.0f};
constexpr engine::Vec2 TITLE_SIZE{900.0f, 90.0f};
constexpr float TITLE_Y = 350.0f;
constexpr float TITLE_FONT_SIZE = 64.0f;
constexpr engine::Vec2 ROW_SIZE{1020.0f, 74.0f};
constexpr float ROW_TOP = 255.0f;
constexpr float ROW_STEP = 82.0f;
constexpr engine::Vec2 LABEL_SIZE{840.0f, 68.0f};
constexpr float LABEL_X = 70.0f;
constexpr float LABEL_FONT_SIZE = 38.0f;
constexpr engine::Vec2 TOGGLE_SIZE{64.0f, 64.0f};
constexpr float TOGGLE_X = -430.0f;

const engine::Color ROW_FACE = ArtPalette::SLATE_LIGHT.WithAlpha(0.5f);
const engine::Color ROW_HIGHLIGHT = ArtPalette::BRASS_DARK;

// The explorer modifier handed to hero selection, kept alive until the next one.
std::unique_ptr<DailyChallenge>& HandedOn()
{
    static std::unique_ptr<DailyChallenge> challenge;
    return challenge;
}

} // namespace

ExplorerDialog* ExplorerDialog::Create()
{
    ExplorerDialog* dialog = ChromeTemplates::Take<ExplorerDialog>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::ExplorerDialog, "explorer dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    const SaveData* save = Storage::Instance().ActiveSave.get();
    dialog->_choice =
        save != nullptr ? ExplorerChoice::FromProfile(save->explorerModePrefs) : ExplorerChoice();
    StaticTextBinder::Bind(*dialog);
    FrontendLook::Refit(dialog->_title.Get(), TITLE_FONT_SIZE);
    const engine::Handle<ExplorerDialog> self(dialog);
    for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
    {
        const auto which = static_cast<ExplorerChoice::Switch>(i);
        if (engine::TextLabel* label = dialog->_labels[i].Get())
        {
            FrontendLook::FitText(*label, ExplorerChoice::LabelOf(which), LABEL_FONT_SIZE);
        }
        engine::Toggle* toggle = dialog->_toggles[i].Get();
        if (toggle == nullptr)
        {
            continue;
        }
        toggle->OnValueChanged().Clear();
        toggle->SetIsOnWithoutNotify(dialog->_choice.IsOn(which));
        toggle->OnValueChanged().Subscribe(
            [self, which](bool on)
            {
                Sounds::PlaySound(Sounds::BUTTON_CLICK);
                if (ExplorerDialog* live = self.Get())
                {
                    live->_choice.Set(which, on);
                    live->Highlight(which);
                }
            });
    }
    dialog->Highlight(ExplorerChoice::ExtraAttack);
    return dialog;
}

std::vector<StaticTextField> ExplorerDialog::StaticTextFields()
{
    return {{StaticText("Challenge", "ModeExplorer"), _title.Get()}};
}

engine::SceneObject& ExplorerDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::ExplorerDialog);
    engine::Image& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);
    auto& dialog = root.AddComponent<ExplorerDialog>();
    dialog._title = &FrontendLook::AddLabel(scenes, root, "title", TITLE_SIZE, {0.0f, TITLE_Y},
                                            TITLE_FONT_SIZE, ArtPalette::GOLD);
    for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
    {
        engine::Image& row =
            FrontendLook::AddPanel(scenes, root, "switchRow", ROW_SIZE,
                                   {0.0f, ROW_TOP - ROW_STEP * static_cast<float>(i)}, ROW_FACE);
        row.SetRaycastTarget(false);
        dialog._rows[i] = &row;
        engine::Image& box = FrontendLook::AddPanel(scenes, row.Object(), "toggle", TOGGLE_SIZE,
                                                    {TOGGLE_X, 0.0f}, ArtPalette::INK);
        box.SetRaycastTarget(true);
        auto& toggle = box.Object().AddComponent<engine::Toggle>();
        engine::Image& mark =
            FrontendLook::AddPanel(scenes, box.Object(), "Check",
                                   TOGGLE_SIZE - engine::Vec2{20, 20}, {}, ArtPalette::GOLD);
        mark.SetRaycastTarget(false);
        toggle.SetGraphic(&mark);
        dialog._toggles[i] = &toggle;
        engine::TextLabel& label =
            FrontendLook::AddLabel(scenes, row.Object(), "label", LABEL_SIZE, {LABEL_X, 0.0f},
                                   LABEL_FONT_SIZE, ArtPalette::BONE);
        label.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
        dialog._labels[i] = &label;
    }
    return root;
}

ExplorerDialog& ExplorerDialog::Show()
{
    OpenOverChooser([](ModeDialog& self) { static_cast<ExplorerDialog&>(self).Continue(); });
    return *this;
}

void ExplorerDialog::Continue()
{
    const engine::Handle<ExplorerDialog> self(this);
    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                           [self]
                           {
                               ExplorerDialog* live = self.Get();
                               if (live == nullptr || !live->IsOpen())
                               {
                                   return;
                               }
                               HideMenuButtons();
                               UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
                               Sounds::PlaySound(Sounds::MUTATIONMODE_GAME_START);
                               HandedOn() = live->_choice.BuildCustomChallenge();
                               // Written with the profile's next save.
                               if (SaveData* save = Storage::Instance().ActiveSave.get())
                               {
                                   live->_choice.Remember(save->explorerModePrefs);
                               }
                               StandardMode::Begin(HandedOn().get());
                               live->Dismiss();
                           });
}

engine::Toggle* ExplorerDialog::SwitchOf(ExplorerChoice::Switch which) const
{
    return which < ExplorerChoice::SWITCH_COUNT ? _toggles[which].Get() : nullptr;
}

engine::TextLabel* ExplorerDialog::LabelOf(ExplorerChoice::Switch which) const
{
    return which < ExplorerChoice::SWITCH_COUNT ? _labels[which].Get() : nullptr;
}

void ExplorerDialog::Highlight(ExplorerChoice::Switch which)
{
    _highlighted = which;
    for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
    {
        if (engine::Image* row = _rows[i].Get())
        {
            row->SetColor(i == which ? ROW_HIGHLIGHT : ROW_FACE);
        }
    }
}

void ExplorerDialog::OnKeyPress(engine::KeyCode keyCode)
{
    if (TakeOverChooserKey(keyCode, [this] { Continue(); }))
    {
        return;
    }
    const std::size_t at = _highlighted;
    switch (keyCode)
    {
    case engine::KeyCode::UpArrow:
        if (at > 0)
        {
            Highlight(static_cast<ExplorerChoice::Switch>(at - 1));
        }
        break;
    case engine::KeyCode::DownArrow:
        if (at + 1 < ExplorerChoice::SWITCH_COUNT)
        {
            Highlight(static_cast<ExplorerChoice::Switch>(at + 1));
        }
        break;
    case engine::KeyCode::LeftArrow:
    case engine::KeyCode::RightArrow:
        if (engine::Toggle* toggle = SwitchOf(_highlighted))
        {
            const bool on = keyCode == engine::KeyCode::RightArrow;
            if (toggle->IsOn() != on)
            {
                toggle->SetIsOn(on);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace game

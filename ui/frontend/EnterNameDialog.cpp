#include "ui/frontend/EnterNameDialog.h"

#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/InputField.h"
#include "profile/PlayerName.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Settings.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendLook.h"

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1100.0f, 560.0f};
constexpr engine::Vec2 TITLE_SIZE{1000.0f, 100.0f};
constexpr engine::Vec2 TITLE_POSITION{0.0f, 190.0f};
constexpr float TITLE_FONT_SIZE = 60.0f;
constexpr engine::Vec2 DESCRIPTION_SIZE{980.0f, 150.0f};
constexpr engine::Vec2 DESCRIPTION_POSITION{0.0f, 50.0f};
constexpr float DESCRIPTION_FONT_SIZE = 38.0f;
constexpr engine::Vec2 FIELD_SIZE{860.0f, 100.0f};
constexpr engine::Vec2 FIELD_POSITION{0.0f, -130.0f};
constexpr float FIELD_FONT_SIZE = 50.0f;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

} // namespace

std::string EnterNameDialog::CleanName(std::string_view typed)
{
    return PlayerName::Clean(typed);
}

EnterNameDialog* EnterNameDialog::Create()
{
    EnterNameDialog* dialog = ChromeTemplates::Take<EnterNameDialog>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::EnterNameDialog, "name dialog", true);
    if (dialog == nullptr)
    {
        return nullptr;
    }
    dialog->_confirmed.Clear();
    StaticTextBinder::Bind(*dialog);
    // The title is shown in capitals.
    FrontendLook::Refit(dialog->_title.Get(), TITLE_FONT_SIZE, true);
    FrontendLook::Refit(dialog->_description.Get(), DESCRIPTION_FONT_SIZE);
    return dialog;
}

std::vector<StaticTextField> EnterNameDialog::StaticTextFields()
{
    return {{StaticText("Settings", "EnterNameTitle"), _title.Get()},
            {StaticText("Settings", "EnterNameDescription"), _description.Get()}};
}

engine::SceneObject& EnterNameDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::EnterNameDialog);
    root.AddComponent<engine::Canvas>();
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel"));
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);

    engine::TextLabel& title = FrontendLook::AddLabel(
        scenes, root, "title", TITLE_SIZE, TITLE_POSITION, TITLE_FONT_SIZE, ArtPalette::INK);
    engine::TextLabel& description =
        FrontendLook::AddLabel(scenes, root, "description", DESCRIPTION_SIZE, DESCRIPTION_POSITION,
                               DESCRIPTION_FONT_SIZE, ArtPalette::INK);
    description.SetWrapping(true);
    engine::Image& field = FrontendLook::AddPanel(scenes, root, "nameInput", FIELD_SIZE,
                                                  FIELD_POSITION, ArtPalette::PARCHMENT_DARK);
    auto& input = field.Object().AddComponent<engine::InputField>();
    input.SetCharacterLimit(MAX_NAME_LENGTH * 4);
    engine::TextLabel& shown = FrontendLook::AddLabel(scenes, field.Object(), "text",
                                                      FIELD_SIZE - engine::Vec2{30.0f, 10.0f}, {},
                                                      FIELD_FONT_SIZE, ArtPalette::INK);
    const engine::Handle<engine::TextLabel> shownHandle(shown);
    input.OnValueChanged().Subscribe(
        [shownHandle](const std::string& text)
        {
            if (engine::TextLabel* label = shownHandle.Get())
            {
                label->SetText(text);
            }
        });

    auto& dialog = root.AddComponent<EnterNameDialog>();
    dialog._title = &title;
    dialog._description = &description;
    dialog._nameInput = &input;
    const engine::Handle<EnterNameDialog> self(dialog);
    input.OnSubmit().Subscribe(
        [self](const std::string&)
        {
            if (EnterNameDialog* live = self.Get();
                live != nullptr && UiStackManager::Peek(MAIN) == live)
            {
                live->Confirm();
            }
        });
    return root;
}

EnterNameDialog& EnterNameDialog::Show()
{
    engine::SceneObject& object = Object();
    ChromeTemplates::CentreOnCanvas(object);
    object.SetActive(true);
    _shade = ShadeView::ShowBehind(object, nullptr);
    const engine::Handle<EnterNameDialog> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        {}, [] { UiStackManager::Pop(MAIN); },
        [self]
        {
            if (EnterNameDialog* live = self.Get())
            {
                live->Confirm();
            }
        });
    _bar = bar;
    if (bar != nullptr)
    {
        bar->Show();
    }
    if (engine::InputField* input = NameInput())
    {
        const SaveData* profile = Storage::Instance().ActiveSave.get();
        // A player who never named themselves starts from an empty field, not the platform's
        // placeholder.
        const std::string stored = profile != nullptr ? profile->PlayerName : std::string();
        input->SetText(PlayerName::IsUnset(stored) ? std::string() : stored);
    }
    UiStackManager::Push(MAIN, this);
    if (engine::InputField* input = NameInput())
    {
        input->ActivateInputField();
    }
    return *this;
}

void EnterNameDialog::Confirm()
{
    const engine::InputField* input = NameInput();
    const std::string name = CleanName(input != nullptr ? input->Text() : std::string());
    if (SaveData* profile = Storage::Instance().ActiveSave.get())
    {
        profile->PlayerName = name;
        profile->SaveImmediately();
    }
    _confirmed.Raise(*this, name);
    UiStackManager::Pop(MAIN);
}

void EnterNameDialog::OnDismiss()
{
    if (engine::InputField* input = NameInput())
    {
        input->DeactivateInputField();
    }
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _bar);
}

void EnterNameDialog::OnGainFocus()
{
    ScreenChrome::ShowBar(_bar.Get(), true);
}

void EnterNameDialog::OnLoseFocus()
{
    ScreenChrome::ShowBar(_bar.Get(), false);
}

void EnterNameDialog::OnKeyPress(engine::KeyCode keyCode)
{
    // The field submits Return itself while it has the focus.
    if (keyCode == engine::KeyCode::Return && !(NameInput() != nullptr && NameInput()->IsFocused()))
    {
        Confirm();
    }
}

} // namespace game

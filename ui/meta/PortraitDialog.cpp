/*
 * Builds and runs the dialog in which the player looks through portraits and picks one for the
 * menu background. The templates are registered under pack names; Create takes a dialog from them,
 * wires the buttons and fills the list, and Show then puts it on the canvas and on the interface
 * stack. Taps and keys both end in ShowPortrait, which changes only what is displayed, while the
 * tap handlers also write the choice to the active profile. What is displayed and what is saved
 * can therefore differ, as with a portrait that is still locked. A padlock built from plain panels
 * marks the locked ones.
 */
#include "ui/meta/PortraitDialog.h"

#include "audio/Sounds.h"
#include "core/Browser.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Streamer.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/online/OnlineDialogParts.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1300.0f, 820.0f};
constexpr engine::Vec3 DIALOG_POSITION{0.0f, 40.0f, 0.0f};
constexpr float TITLE_Y = 340.0f;
constexpr float TITLE_FONT_SIZE = 64.0f;
constexpr float LIST_X = -420.0f;
constexpr float LIST_TOP = 150.0f;
// Must clear a thumbnail and its label: the frame ends 103 below its centre and the label 154
// below (95 + 34 + 25), while the next frame starts at 270 - 103 = 167.
constexpr float LIST_STEP = 270.0f;
constexpr float THUMB_SIZE = 190.0f;
constexpr engine::Vec2 THUMB_LABEL_SIZE{300.0f, 50.0f};
constexpr float THUMB_LABEL_FONT_SIZE = 30.0f;
constexpr float SECTION_X = 200.0f;
constexpr engine::Vec2 NAME_SIZE{760.0f, 70.0f};
constexpr float NAME_Y = 250.0f;
constexpr float NAME_FONT_SIZE = 46.0f;
constexpr float PORTRAIT_SIZE = 300.0f;
constexpr float PORTRAIT_Y = 40.0f;
constexpr engine::Vec2 DESCRIPTION_SIZE{760.0f, 90.0f};
constexpr float DESCRIPTION_Y = -170.0f;
constexpr float DESCRIPTION_FONT_SIZE = 32.0f;
constexpr engine::Vec2 LINK_SIZE{640.0f, 56.0f};
constexpr float LINK_Y = -265.0f;
constexpr float LINK_FONT_SIZE = 28.0f;
constexpr double GROW_SECONDS = 0.15;
constexpr double PADLOCK_GROW_SECONDS = 0.25;
constexpr double PADLOCK_FADE_SECONDS = 0.15;
constexpr float PADLOCK_GROWTH = 3.0f;
constexpr double TOAST_SECONDS = 2.0;
// The list's first two children stay: the default portrait and the gap below it.
constexpr std::size_t FIXED_CHILDREN = 2;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Null while no profile is active. Callers then treat portraits as locked and save nothing.
SaveData* Profile()
{
    return Storage::Instance().ActiveSave.get();
}

// White leaves the sprite's own colours untinted. The picture takes no raycasts, so a click on a
// thumbnail lands on the frame behind it, which carries the button.
engine::Image& Picture(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                       float size, engine::Vec2 position)
{
    engine::Image& image = FrontendLook::AddPanel(scenes, parent, name, {size, size}, position,
                                                  {1.0f, 1.0f, 1.0f, 1.0f});
    image.SetRaycastTarget(false);
    return image;
}

// Without a toast the notice is dropped, its sound included.
void Notice(const std::string& text, const std::string& sound)
{
    if (ErrorMessageView* toast = ErrorMessageView::Create())
    {
        toast->Color(ArtPalette::BONE).Show(text, sound, TOAST_SECONDS, false);
    }
}

// Goes depth first, the object's own image before those of its children, and adds to the list
// without clearing it.
void CollectImages(engine::SceneObject& object, std::vector<engine::Handle<engine::Image>>& images)
{
    if (auto* image = object.GetComponent<engine::Image>())
    {
        images.emplace_back(image);
    }
    for (engine::SceneObject* child : object.Children())
    {
        CollectImages(*child, images);
    }
}

engine::Tweens& TweensOf(const engine::SceneObject& object)
{
    return object.Manager().GetEngine().GetTweens();
}

} // namespace

// All parts are measured in tenths of the size, so the padlock keeps its proportions on a
// thumbnail and on the large portrait. In those units the posts span y 0.5 to 3.5 and the body
// -3.5 to 1.5, so the posts sink one unit into the body and leave no gap.
engine::SceneObject& PortraitPadlock::Build(engine::SceneManager& scenes,
                                            engine::SceneObject& parent, float size)
{
    engine::SceneObject& lock = scenes.CreateObject("lockIcon", parent);
    FrontendLook::RectOf(lock).SetSizeDelta({size, size});
    // The shackle above, then the body with its keyhole.
    const float unit = size / 10.0f;
    for (const float x : {-2.0f * unit, 2.0f * unit})
    {
        // The posts' outer edges lie at 2.5 units on either side, which matches the 5 units of the
        // bar across the top.
        FrontendLook::AddPanel(scenes, lock, "shackle", {unit, 3.0f * unit}, {x, 2.0f * unit},
                               ArtPalette::STEEL)
            .SetRaycastTarget(false);
    }
    FrontendLook::AddPanel(scenes, lock, "shackleTop", {5.0f * unit, unit}, {0.0f, 3.5f * unit},
                           ArtPalette::STEEL)
        .SetRaycastTarget(false);
    engine::Image& body = FrontendLook::AddPanel(scenes, lock, "body", {7.0f * unit, 5.0f * unit},
                                                 {0.0f, -unit}, ArtPalette::BRASS);
    body.SetRaycastTarget(false);
    // A child of the body, not of the lock, so the zero position centres it on the brass.
    FrontendLook::AddPanel(scenes, body.Object(), "keyhole", {unit, 2.0f * unit}, {},
                           ArtPalette::INK)
        .SetRaycastTarget(false);
    return lock;
}

// Grows the padlock to three times its size while its parts fade out, then resets and hides it so
// that it can be shown again. The tweens ignore the time scale and so run while the game's clock
// is stopped.
void PortraitPadlock::Flourish(engine::SceneObject& padlock)
{
    engine::Tweens& tweens = TweensOf(padlock);
    // An earlier growth would otherwise go on changing the scale that is reset just below.
    tweens.Kill(padlock);
    padlock.SetActive(true);
    padlock.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::ScaleTo(tweens, padlock, engine::Vec3{PADLOCK_GROWTH, PADLOCK_GROWTH, 1.0f},
                    PADLOCK_GROW_SECONDS)
        .SetIgnoreTimeScale();
    std::vector<engine::Handle<engine::Image>> parts;
    CollectImages(padlock, parts);
    // The completion runs later, when the padlock or a part may be gone, so it holds handles and
    // checks each before use.
    const engine::Handle<engine::SceneObject> handle(padlock);
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        engine::Tween& fade = engine::FadeTo(tweens, *parts[i].Get(), 0.0f, PADLOCK_FADE_SECONDS)
                                  .SetIgnoreTimeScale();
        // The fades share one duration, so hanging the clean-up on the last part is enough and it
        // runs once, not once per part.
        if (i + 1 == parts.size())
        {
            // Back as it was, and put away.
            fade.OnComplete(
                [handle, parts]
                {
                    for (const engine::Handle<engine::Image>& part : parts)
                    {
                        if (engine::Image* live = part.Get())
                        {
                            // Only alpha is put back. Steel, brass and ink keep their own colours,
                            // so no list of the original ones is needed.
                            engine::Color colour = live->GetColor();
                            live->SetColor(colour.WithAlpha(1.0f));
                        }
                    }
                    if (engine::SceneObject* live = handle.Get())
                    {
                        live->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                        live->SetActive(false);
                    }
                });
        }
    }
}

// Reads Record, so it has to be set first. A button without a record shows no padlock; one with a
// record shows it unless a profile exists and has that portrait unlocked.
void StreamerPortraitButton::Sync()
{
    const SaveData* save = Profile();
    if (engine::SceneObject* lock = lockIcon.Get())
    {
        lock->SetActive(Record.has_value() &&
                        (save == nullptr || !Streamers::IsUnlocked(*save, *Record)));
    }
}

engine::SceneObject& ChoosePortraitDialog::BuildButtonTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::StreamerPotrait);
    auto& frame = root.AddComponent<engine::Image>();
    frame.SetColor(ArtPalette::WOOD);
    // The frame is 16 larger than the picture, which leaves a wooden border of 8 on each side.
    frame.GetRectTransform().SetSizeDelta({THUMB_SIZE + 16.0f, THUMB_SIZE + 16.0f});
    auto& view = root.AddComponent<StreamerPortraitButton>();
    view.Button = &root.AddComponent<engine::Button>();
    view.Portrait = &Picture(scenes, root, "Portrait", THUMB_SIZE, {});
    view.lockIcon = &PortraitPadlock::Build(scenes, root, THUMB_SIZE * 0.5f);
    return root;
}

// Makes the fixed parts and stores them in the dialog's fields. Most labels stay empty here:
// Create fills the title and the default portrait's label, ShowPortrait the rest.
engine::SceneObject& ChoosePortraitDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::ChoosePotraitDialog);
    engine::Image& panel = OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    panel.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    panel.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    auto& dialog = root.AddComponent<ChoosePortraitDialog>();
    dialog.dialogTitle =
        &FrontendLook::AddLabel(scenes, root, "dialogTitle", {900.0f, 90.0f}, {0.0f, TITLE_Y},
                                TITLE_FONT_SIZE, ArtPalette::GOLD);
    engine::SceneObject& list = scenes.CreateObject("scrollContentRoot", root);
    FrontendLook::RectOf(list).SetAnchoredPosition({LIST_X, LIST_TOP});
    dialog.scrollContentRoot = &list;
    // This root and the gap must stay the first two children of the list, in front of the
    // portraits, because Create keeps exactly FIXED_CHILDREN of them and detaches the others.
    engine::SceneObject& defaultRoot = scenes.CreateObject("defaultPortraitRoot", list);
    FrontendLook::RectOf(defaultRoot);
    engine::Image& defaultFrame =
        FrontendLook::AddPanel(scenes, defaultRoot, "defaultPortraitButton",
                               {THUMB_SIZE + 16.0f, THUMB_SIZE + 16.0f}, {}, ArtPalette::WOOD);
    dialog.defaultPortraitButton = &defaultFrame.Object().AddComponent<engine::Button>();
    Picture(scenes, defaultFrame.Object(), "Portrait", THUMB_SIZE, {})
        .SetSprite(ChromeTemplates::CoreSprite(CoreUiAssetsLoader::DefaultPortraitArt));
    FrontendLook::AddLabel(scenes, defaultRoot, "defaultPortraitLabel", THUMB_LABEL_SIZE,
                           {0.0f, -THUMB_SIZE / 2.0f - 34.0f}, THUMB_LABEL_FONT_SIZE,
                           ArtPalette::BONE);
    dialog.defaultPortraitRoot = &defaultRoot;
    // Shows nothing but counts as a fixed child. Without it, Create would keep the first portrait
    // button of an earlier filling.
    engine::SceneObject& gap = scenes.CreateObject("gap", list);
    FrontendLook::RectOf(gap);

    engine::SceneObject& section = scenes.CreateObject("streamerSection", root);
    FrontendLook::RectOf(section).SetAnchoredPosition({SECTION_X, 0.0f});
    dialog.streamerName = &FrontendLook::AddLabel(scenes, section, "streamerName", NAME_SIZE,
                                                  {0.0f, NAME_Y}, NAME_FONT_SIZE, ArtPalette::GOLD);
    engine::Image& frame = FrontendLook::AddPanel(scenes, section, "portraitFrame",
                                                  {PORTRAIT_SIZE + 24.0f, PORTRAIT_SIZE + 24.0f},
                                                  {0.0f, PORTRAIT_Y}, ArtPalette::WOOD);
    frame.SetRaycastTarget(false);
    dialog.portrait = &Picture(scenes, frame.Object(), "portrait", PORTRAIT_SIZE, {});
    // Half the portrait's size, so 150 here, and a child of the frame added after the picture.
    dialog.lockIcon = &PortraitPadlock::Build(scenes, frame.Object(), PORTRAIT_SIZE * 0.5f);
    engine::TextLabel& description =
        FrontendLook::AddLabel(scenes, section, "streamerDescription", DESCRIPTION_SIZE,
                               {0.0f, DESCRIPTION_Y}, DESCRIPTION_FONT_SIZE, ArtPalette::BONE);
    description.SetWrapping(true);
    dialog.streamerDescription = &description;
    engine::Button& link = FrontendLook::AddTextButton(scenes, section, "linkOutButton", LINK_SIZE,
                                                       {0.0f, LINK_Y}, LINK_FONT_SIZE);
    dialog.linkOutButton = &link;
    dialog.linkOutText = FrontendLook::LabelOf(link);
    return root;
}

void ChoosePortraitDialog::Register(engine::AssetCatalog& catalog)
{
    // Adapts a plain builder to the catalog's signature; the pack argument is not needed, as the
    // builders work from the scene manager alone.
    const auto build = [](engine::SceneObject& (*make)(engine::SceneManager&))
    {
        return [make](engine::SceneManager& scenes,
                      const engine::AssetPack&) -> engine::SceneObject& { return make(scenes); };
    };
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::ChoosePotraitDialog,
                        build(&ChoosePortraitDialog::BuildTemplate));
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::StreamerPotrait,
                        build(&ChoosePortraitDialog::BuildButtonTemplate));
}

// Takes a dialog and prepares it without showing it; null when none can be had. Handlers are
// cleared before they are added and old portraits detached, so preparing the same dialog again
// doesn't double either.
ChoosePortraitDialog* ChoosePortraitDialog::Create()
{
    ChoosePortraitDialog* dialog = ChromeTemplates::Take<ChoosePortraitDialog>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::ChoosePotraitDialog, "portraits");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    using S = StringResource::Streamer;
    if (engine::TextLabel* title = dialog->dialogTitle.Get())
    {
        FrontendLook::FitText(*title, S::Portraits, TITLE_FONT_SIZE);
    }
    // The click handlers hold this handle rather than the pointer, so a click after the dialog is
    // gone does nothing.
    const engine::Handle<ChoosePortraitDialog> self(dialog);
    if (engine::Button* button = dialog->defaultPortraitButton.Get())
    {
        button->OnClick().Clear();
        button->OnClick().Subscribe(
            [self]
            {
                if (ChoosePortraitDialog* live = self.Get())
                {
                    live->DefaultTapped();
                }
            });
    }
    if (engine::SceneObject* root = dialog->defaultPortraitRoot.Get())
    {
        if (engine::SceneObject* label = root->FindChild("defaultPortraitLabel"))
        {
            FrontendLook::FitText(*label->GetComponent<engine::TextLabel>(), S::DefaultPortrait,
                                  THUMB_LABEL_FONT_SIZE);
        }
        const SaveData* save = Profile();
        // The default is offered only when the profile's StreamerMap has entries; without a
        // profile it is hidden too.
        root->SetActive(save != nullptr && !save->StreamerMap.empty());
    }
    // The list keeps its fixed head; the portraits are laid out afresh below it.
    engine::SceneObject* list = dialog->scrollContentRoot.Get();
    if (list != nullptr)
    {
        // A copy of the child list, because SetParent below takes children out of the list while
        // the loop is still walking it.
        const std::vector<engine::SceneObject*> children = list->Children();
        for (std::size_t i = FIXED_CHILDREN; i < children.size(); ++i)
        {
            children[i]->SetParent(nullptr, false);
            children[i]->SetActive(false);
        }
        // The default portrait sits at 0, so the portraits follow at -270, -540 and so on. The
        // step is taken only once a button was obtained, so a failed one leaves no hole.
        float y = -LIST_STEP;
        for (const Streamer& record : Streamers::AllStreamers())
        {
            auto* button = ChromeTemplates::Take<StreamerPortraitButton>(
                Assets::CoreUiAssets, CoreUiAssetsLoader::StreamerPotrait, "portrait button");
            if (button == nullptr)
            {
                continue;
            }
            engine::SceneObject& object = button->Object();
            object.SetParent(list, false);
            FrontendLook::RectOf(object).SetAnchoredPosition({0.0f, y});
            object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            object.SetActive(true);
            y -= LIST_STEP;
            // Set before Sync, which decides on the padlock from it.
            button->Record = record;
            if (engine::Image* picture = button->Portrait.Get())
            {
                picture->SetSprite(ChromeTemplates::CoreSprite(record.SpriteName));
            }
            button->Sync();
            if (engine::Button* click = button->Button.Get())
            {
                click->OnClick().Clear();
                // The record is captured by value, so the handler doesn't depend on the table
                // entry the loop refers to.
                click->OnClick().Subscribe(
                    [self, record]
                    {
                        if (ChoosePortraitDialog* live = self.Get())
                        {
                            live->PortraitTapped(record);
                        }
                    });
            }
        }
    }
    return dialog;
}

// Puts a dialog prepared by Create on screen and returns it for chaining. The shade and the bar
// are both optional: if either can't be made, the dialog opens without it.
ChoosePortraitDialog& ChoosePortraitDialog::Show()
{
    Sounds::PlaySound(Sounds::SETTINGS_OPEN);
    engine::SceneObject& object = Object();
    OnlineDialogParts::ShowOnCanvas(object, DIALOG_POSITION);
    // Until this is set, OnKeyPress and Dismiss do nothing.
    _isOpen = true;
    if (ShadeView* shade = ShadeView::ShowBehind(object, nullptr))
    {
        _shade = *shade;
    }
    if (OkCancelBottomBar* bar =
            OkCancelBottomBar::Create({},
                                      []
                                      {
                                          Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                          // Leaves by way of the stack channel on which this
                                          // dialog is pushed below, rather than by calling Dismiss
                                          // directly.
                                          UiStackManager::Pop(MAIN);
                                      }))
    {
        _okCancelBottomBar = *bar;
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            // A tap on an unlocked portrait is saved at once, so there is nothing left to confirm
            // and only the other button stays.
            ok->Object().SetActive(false);
        }
    }
    const SaveData* save = Profile();
    // A selection the table no longer holds shows the default portrait.
    ShowPortrait(save != nullptr ? Streamers::Selected(*save) : std::nullopt);
    UiStackManager::Push(MAIN, this);
    return *this;
}

// Fills the right-hand side with one portrait, or with the default when there is no record. It
// saves nothing, which lets the arrow keys browse freely; a caller that means to choose writes the
// profile itself.
void ChoosePortraitDialog::ShowPortrait(const std::optional<Streamer>& record)
{
    using S = StringResource::Streamer;
    // This is the portrait on display, not the saved choice. OnKeyPress takes its position in the
    // list from it.
    _selectedStreamer = record;
    const SaveData* save = Profile();
    if (engine::TextLabel* name = streamerName.Get())
    {
        FrontendLook::FitText(*name, record ? record->Name : TextCase::ToUpper(S::DefaultPortrait),
                              NAME_FONT_SIZE);
    }
    if (engine::TextLabel* description = streamerDescription.Get())
    {
        FrontendLook::FitText(*description, record ? record->Description : std::string(),
                              DESCRIPTION_FONT_SIZE);
    }
    if (engine::Image* picture = portrait.Get())
    {
        picture->SetSprite(ChromeTemplates::CoreSprite(
            record ? record->SpriteName : std::string(CoreUiAssetsLoader::DefaultPortraitArt)));
        // It grows in, whatever the game's clock says (the settings behind stop it).
        engine::SceneObject& object = picture->Object();
        engine::Tweens& tweens = TweensOf(object);
        // Stepping quickly through the list can get here before the last growth has ended; it is
        // stopped so that the new one starts from zero alone.
        tweens.Kill(object);
        object.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::ScaleTo(tweens, object, engine::Vec3{1.0f, 1.0f, 1.0f}, GROW_SECONDS)
            .SetEase(engine::Ease::OutQuint)
            .SetIgnoreTimeScale();
    }
    if (engine::SceneObject* lock = lockIcon.Get())
    {
        // Stops a growth still under way and restores the normal size before the padlock is shown
        // or hidden for the new portrait.
        TweensOf(*lock).Kill(*lock);
        lock->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        lock->SetActive(record.has_value() &&
                        (save == nullptr || !Streamers::IsUnlocked(*save, *record)));
    }
    // The default portrait has no address, so the string is empty and the link button is hidden.
    const std::string url = record ? record->Url : std::string();
    if (engine::Button* link = linkOutButton.Get())
    {
        // Only a secure address of our own settings is offered.
        link->Object().SetActive(!url.empty());
        // This runs for each portrait shown. Without the clearing, a click after three portraits
        // would open three addresses.
        link->OnClick().Clear();
        link->OnClick().Subscribe(
            [url]
            {
                Sounds::PlaySound(Sounds::BUTTON_CLICK);
                Browser::Open(url);
            });
    }
    if (engine::TextLabel* text = linkOutText.Get())
    {
        FrontendLook::FitText(*text, url, LINK_FONT_SIZE);
    }
}

// A locked portrait is displayed with its padlock but not selected: the profile and the background
// change only when it is unlocked.
void ChoosePortraitDialog::PortraitTapped(const Streamer& record)
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    ShowPortrait(record);
    SaveData* save = Profile();
    if (save != nullptr && Streamers::IsUnlocked(*save, record))
    {
        save->SelectedStreamerPortraitId = record.Id;
        save->Save(false);
        // Comes after the new id is in the profile, since the call is given no record of its own.
        Streamers::SyncBackgroundPortrait();
    }
    SyncButtons();
}

// Clears the saved id instead of storing a special one, so an unset id stands for the default.
// Without a profile the default is still displayed and the notice still given.
void ChoosePortraitDialog::DefaultTapped()
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    if (SaveData* save = Profile())
    {
        save->SelectedStreamerPortraitId.reset();
        save->SaveImmediately();
    }
    Streamers::SyncBackgroundPortrait();
    ShowPortrait(std::nullopt);
    Notice(StringResource::Streamer::DefaultPortraitSelected, Sounds::BUTTON_CLICK);
}

// The stops for the keyboard, in list order. Index 0 is the empty entry for the default portrait,
// even when its button is hidden; from index 1 on, each entry holds a record.
std::vector<std::optional<Streamer>> ChoosePortraitDialog::Entries() const
{
    std::vector<std::optional<Streamer>> entries{std::nullopt};
    for (StreamerPortraitButton* button : PortraitButtons())
    {
        if (button->Record)
        {
            entries.push_back(button->Record);
        }
    }
    return entries;
}

// Arrow keys move the display by one entry, and the confirm key acts like a tap on the entry
// displayed. Browsing therefore doesn't touch the profile until the player confirms.
void ChoosePortraitDialog::OnKeyPress(engine::KeyCode keyCode)
{
    if (!_isOpen)
    {
        return;
    }
    const std::vector<std::optional<Streamer>> entries = Entries();
    // Stays 0, the default, when no portrait is displayed or its id is no longer in the list.
    std::size_t at = 0;
    for (std::size_t i = 1; i < entries.size(); ++i)
    {
        if (_selectedStreamer && entries[i]->Id == _selectedStreamer->Id)
        {
            at = i;
        }
    }
    if (KeyboardManager::IsConfirmButton(keyCode))
    {
        if (entries[at])
        {
            PortraitTapped(*entries[at]);
        }
        else
        {
            DefaultTapped();
        }
        return;
    }
    // The ends don't wrap. With three entries and the last one displayed, at is 2, a step right
    // fails 3 < 3, and neither sound nor display changes.
    std::size_t next = at;
    if ((keyCode == KeyboardManager::GetLeftButton() ||
         keyCode == KeyboardManager::GetUpButton()) &&
        at > 0)
    {
        next = at - 1;
    }
    else if ((keyCode == KeyboardManager::GetRightButton() ||
              keyCode == KeyboardManager::GetDownButton()) &&
             at + 1 < entries.size())
    {
        next = at + 1;
    }
    if (next != at)
    {
        Sounds::PlaySound(Sounds::BUTTON_CLICK);
        ShowPortrait(entries[next]);
    }
}

void ChoosePortraitDialog::SyncButtons()
{
    for (StreamerPortraitButton* button : PortraitButtons())
    {
        button->Sync();
    }
}

// Does its work once per Show: the flag is cleared first, so a second call returns early and
// doesn't repeat the sound or the closing animation.
void ChoosePortraitDialog::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    Sounds::PlaySound(Sounds::SETTINGS_CLOSE);
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _okCancelBottomBar);
}

// Read from the list's direct children on each call, so there is no second list to keep in step.
// The default portrait's root and the gap carry no StreamerPortraitButton and drop out, as do
// buttons that Create has detached.
std::vector<StreamerPortraitButton*> ChoosePortraitDialog::PortraitButtons() const
{
    std::vector<StreamerPortraitButton*> buttons;
    if (engine::SceneObject* list = scrollContentRoot.Get())
    {
        for (engine::SceneObject* child : list->Children())
        {
            if (auto* button = child->GetComponent<StreamerPortraitButton>())
            {
                buttons.push_back(button);
            }
        }
    }
    return buttons;
}

engine::Button* ChoosePortraitDialog::DefaultPortraitButton() const
{
    return defaultPortraitButton.Get();
}

engine::Button* ChoosePortraitDialog::LinkButton() const
{
    return linkOutButton.Get();
}

// The padlock over the large portrait; each thumbnail has its own.
engine::SceneObject* ChoosePortraitDialog::LockIcon() const
{
    return lockIcon.Get();
}

// Null until Show has made a bar.
OkCancelBottomBar* ChoosePortraitDialog::Bar() const
{
    return _okCancelBottomBar.Get();
}

} // namespace game

#include "ui/meta/PageDialog.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "presenters/RunEndScreens.h"
#include "presenters/headless/HeadlessRunEndScreens.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/FrontendLook.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

// In the interface canvas's units (1920 by 1080): a band across the lower part of the screen,
// under the narrator and whatever he holds up, clear of the bottom edge, and as wide as the
// screen, so that nothing of the screen under it shows beside it.
constexpr engine::Vec2 PANEL_SIZE{1920.0f, 290.0f};
constexpr engine::Vec3 PANEL_POSITION{0.0f, -350.0f, 0.0f};
constexpr engine::Vec2 TRIM_SIZE{1920.0f, 8.0f};
constexpr engine::Vec2 NAME_SIZE{600.0f, 60.0f};
// Its left edge in line with the page text's.
constexpr engine::Vec2 NAME_POSITION{-390.0f, 100.0f};
constexpr float NAME_FONT_SIZE = 40.0f;
constexpr engine::Vec2 TEXT_SIZE{1380.0f, 180.0f};
constexpr engine::Vec2 TEXT_POSITION{0.0f, -30.0f};
constexpr float TEXT_FONT_SIZE = 36.0f;

engine::Handle<StandaloneDialog>& TheDialog()
{
    static engine::Handle<StandaloneDialog> dialog;
    return dialog;
}

// The run's end as installed before, with its monologues told on the page dialog.
class PagedRunEndScreens final : public RunEndScreens
{
public:
    explicit PagedRunEndScreens(std::unique_ptr<RunEndScreens> inner) : _inner(std::move(inner)) {}

    std::unique_ptr<RunEndScreens> TakeInner() { return std::move(_inner); }

    void DissolveHeroCard() override
    {
        if (_inner != nullptr)
        {
            _inner->DissolveHeroCard();
        }
    }
    engine::Routine HideBox(bool showAnimation) override
    {
        return _inner != nullptr ? _inner->HideBox(showAnimation)
                                 : _headless.HideBox(showAnimation);
    }
    engine::Routine Dialog(const std::vector<std::string>& pages,
                           const std::vector<std::string>& voices) override
    {
        return StandaloneDialog::StartShow(TextCase::ToUpper(StringResource::Misc::Velkin), pages,
                                           voices);
    }
    engine::Routine ShowTelevision() override
    {
        return _inner != nullptr ? _inner->ShowTelevision() : _headless.ShowTelevision();
    }
    engine::Routine HideTelevision() override
    {
        return _inner != nullptr ? _inner->HideTelevision() : _headless.HideTelevision();
    }
    void ShowTelevisionDefeat() override
    {
        if (_inner != nullptr)
        {
            _inner->ShowTelevisionDefeat();
        }
    }
    void ShowTea() override
    {
        if (_inner != nullptr)
        {
            _inner->ShowTea();
        }
    }
    void DismissTea() override
    {
        if (_inner != nullptr)
        {
            _inner->DismissTea();
        }
    }
    void ShowEndOfRun(GameState& run, bool prestigeUnlocked) override
    {
        if (_inner != nullptr)
        {
            _inner->ShowEndOfRun(run, prestigeUnlocked);
        }
    }

private:
    std::unique_ptr<RunEndScreens> _inner;
    // Answers when no screens were installed under these: the tests of the page dialog alone.
    HeadlessRunEndScreens _headless;
};

} // namespace

StandaloneDialog* StandaloneDialog::Instance()
{
    if (StandaloneDialog* kept = TheDialog().Get())
    {
        return kept;
    }
    auto* dialog = ChromeTemplates::Take<StandaloneDialog>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::StandaloneDialog, "narrator's page dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = dialog->Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.GetTransform().SetLocalPosition(PANEL_POSITION);
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.SetActive(false);
    TheDialog() = dialog;
    return dialog;
}

engine::SceneObject& StandaloneDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::StandaloneDialog);
    // The panel itself takes the clicks, wherever they land on it.
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetColor(ArtPalette::SLATE);
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);
    auto& dialog = root.AddComponent<StandaloneDialog>();
    FrontendLook::AddPanel(scenes, root, "Trim", TRIM_SIZE, {0.0f, PANEL_SIZE.y / 2.0f},
                           ArtPalette::BRASS)
        .SetRaycastTarget(false);
    engine::TextLabel& name = FrontendLook::AddLabel(
        scenes, root, "SpeakerName", NAME_SIZE, NAME_POSITION, NAME_FONT_SIZE, ArtPalette::GOLD);
    name.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
    name.SetRaycastTarget(false);
    engine::TextLabel& text = FrontendLook::AddLabel(
        scenes, root, "DialogText", TEXT_SIZE, TEXT_POSITION, TEXT_FONT_SIZE, ArtPalette::BONE);
    text.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Top);
    text.SetWrapping(true);
    text.SetRaycastTarget(false);
    dialog.SpeakerName = name;
    dialog.DialogText = text;
    return root;
}

void StandaloneDialog::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(
        Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::StandaloneDialog,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return BuildTemplate(scenes); });
}

void StandaloneDialog::Show(const std::string& speakerName, const std::string& content)
{
    Show(speakerName, std::vector<std::string>{content}, {});
}

void StandaloneDialog::Show(const std::string& speakerName, std::vector<std::string> content,
                            std::vector<std::string> velkinVo)
{
    StandaloneDialog* dialog = Instance();
    // Nothing to page through: no panel waits for a click that could not end it.
    if (dialog == nullptr || content.empty())
    {
        return;
    }
    dialog->Content = std::move(content);
    dialog->velkinVo = std::move(velkinVo);
    dialog->CurrentContentIndex = 0;
    dialog->IsBlocking = true;
    if (engine::TextLabel* name = dialog->SpeakerName.Get())
    {
        FrontendLook::FitText(*name, speakerName, NAME_FONT_SIZE);
    }
    engine::SceneObject& object = dialog->Object();
    object.SetActive(true);
    object.SetAsLastSibling();
    dialog->Sync();
    dialog->FadeInText();
    dialog->PlayPageVoice();
}

engine::Routine StandaloneDialog::StartShow(std::string speakerName,
                                            std::vector<std::string> content,
                                            std::vector<std::string> velkinVo)
{
    Show(speakerName, std::move(content), std::move(velkinVo));
    const engine::Handle<StandaloneDialog> dialog = TheDialog();
    while (StandaloneDialog* live = dialog.Get())
    {
        if (!live->IsBlocking)
        {
            break;
        }
        co_await engine::NextFrame{};
    }
}

void StandaloneDialog::Sync()
{
    const auto index = static_cast<std::size_t>(CurrentContentIndex);
    if (engine::TextLabel* text = DialogText.Get(); text != nullptr && index < Content.size())
    {
        FrontendLook::FitText(*text, Content[index], TEXT_FONT_SIZE);
    }
}

void StandaloneDialog::FadeInText()
{
    engine::TextLabel* text = DialogText.Get();
    if (text == nullptr)
    {
        return;
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(text->Object());
    text->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    engine::FadeTo(tweens, *text, 1.0f, FADE_SECONDS).SetIgnoreTimeScale();
}

void StandaloneDialog::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Sounds::PlaySound(Sounds::SHOP_ITEM_SCROLL);
    AudioHost::Get().Stop(_currentVo, engine::StopMode::Immediate);
    _currentVo = {};
    ++CurrentContentIndex;
    if (CurrentContentIndex >= static_cast<int>(Content.size()))
    {
        IsBlocking = false;
        Object().SetActive(false);
        return;
    }
    Sync();
    FadeInText();
    PlayPageVoice();
}

void StandaloneDialog::PlayPageVoice()
{
    const auto index = static_cast<std::size_t>(CurrentContentIndex);
    // Fewer voice paths than pages, or an empty one: that page has no line.
    _currentVo = index < velkinVo.size() && !velkinVo[index].empty()
                     ? Sounds::PlayVelkinVo(velkinVo[index])
                     : engine::EventInstance{};
}

void PageDialogs::Install()
{
    RunEndScreens::Slot::Install(
        std::make_unique<PagedRunEndScreens>(RunEndScreens::Slot::Release()));
}

void PageDialogs::Uninstall()
{
    std::unique_ptr<RunEndScreens> installed = RunEndScreens::Slot::Release();
    if (auto* paged = dynamic_cast<PagedRunEndScreens*>(installed.get()))
    {
        RunEndScreens::Slot::Install(paged->TakeInner());
    }
    else
    {
        RunEndScreens::Slot::Install(std::move(installed));
    }
}

} // namespace game

#include "ui/chrome/OkCancelBottomBar.h"

#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "text/strings/Misc.h"
#include "ui/chrome/ChromeTemplates.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

engine::Button* ButtonAt(engine::SceneObject& bar, int index)
{
    if (static_cast<std::size_t>(index) >= bar.ChildCount())
    {
        return nullptr;
    }
    return bar.Child(static_cast<std::size_t>(index)).GetComponent<engine::Button>();
}

// The two words of a bar's name in the order its buttons stand, left first.
std::pair<ChromeTemplates::ButtonWord, ChromeTemplates::ButtonWord> WordsOf(std::string_view name)
{
    using Word = ChromeTemplates::ButtonWord;
    if (name == CoreUiAssetsLoader::CancelOrRetryBar)
    {
        return {Word::Cancel, Word::Retry};
    }
    if (name == CoreUiAssetsLoader::OK_TRASH_BOTTOM_BAR)
    {
        return {Word::Trash, Word::Ok};
    }
    if (name == CoreUiAssetsLoader::CancelOrDeckBar)
    {
        return {Word::Cancel, Word::Deck};
    }
    if (name == CoreUiAssetsLoader::OkOrDeckBar)
    {
        return {Word::Deck, Word::Ok};
    }
    return {Word::Cancel, Word::Ok};
}

} // namespace

OkCancelBottomBar* OkCancelBottomBar::Create(std::string_view coreUiAssetPath,
                                             std::function<void()> leftAction,
                                             std::function<void()> rightAction)
{
    const std::string path = coreUiAssetPath.empty() ? CoreUiAssetsLoader::OkCancelBottomBar
                                                     : std::string(coreUiAssetPath);
    OkCancelBottomBar* bar =
        ChromeTemplates::Take<OkCancelBottomBar>(Assets::CoreUiAssets, path, "bottom bar");
    if (bar == nullptr)
    {
        return nullptr;
    }
    bar->LeftAction = std::move(leftAction);
    bar->RightAction = std::move(rightAction);
    bar->Rewire();
    bar->IgnoreTimescale = true;
    return bar;
}

engine::SceneObject& OkCancelBottomBar::BuildTemplate(engine::SceneManager& scenes,
                                                      std::string_view name)
{
    engine::SceneObject& root = scenes.CreateObject(std::string(name));
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchored to the bottom of the canvas: its y counts up from the screen's lower edge.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta({WIDTH, HEIGHT});
    const auto [left, right] = WordsOf(name);
    ChromeTemplates::AddButton(scenes, root, left, {-BUTTON_SPACING / 2.0f, 0.0f});
    ChromeTemplates::AddButton(scenes, root, right, {BUTTON_SPACING / 2.0f, 0.0f});
    auto& bar = root.AddComponent<OkCancelBottomBar>();
    bar._isRightCaptionOk = right == ChromeTemplates::ButtonWord::Ok;
    ChromeTemplates::RecycleOnReuse(root, bar);
    return root;
}

void OkCancelBottomBar::OnCreate()
{
    // Built once per bar object: a reused bar keeps the placement it was made with.
    engine::SceneObject& object = Object();
    _cancelButton = ButtonAt(object, LEFT_BUTTON_INDEX);
    _okButton = ButtonAt(object, RIGHT_BUTTON_INDEX);
    engine::SceneObject* left = _cancelButton ? &_cancelButton->Object() : nullptr;
    engine::SceneObject* right = _okButton ? &_okButton->Object() : nullptr;
    if (left != nullptr)
    {
        CancelButtonOriginalPosition = left->GetTransform().LocalPosition();
    }
    if (right != nullptr)
    {
        OkButtonOriginalPosition = right->GetTransform().LocalPosition();
        _okButtonLaidOut = OkButtonOriginalPosition;
    }
    if (!EngineHost::IsInstalled() || !MiscUtil::IsLandscape())
    {
        return;
    }
    const engine::Vec3 spread{LANDSCAPE_X_SPREAD, 0.0f, 0.0f};
    if (left != nullptr)
    {
        left->GetTransform().SetLocalPosition(CancelButtonOriginalPosition - spread);
    }
    if (right != nullptr)
    {
        right->GetTransform().SetLocalPosition(OkButtonOriginalPosition + spread);
        _okButtonLaidOut = OkButtonOriginalPosition + spread;
    }
}

OkCancelBottomBar& OkCancelBottomBar::Show()
{
    UiSpaceBottomBar::Show();
    return *this;
}

void OkCancelBottomBar::Recycle()
{
    for (engine::Button* button : {OkButton(), CancelButton()})
    {
        if (button != nullptr)
        {
            button->OnClick().Clear();
            button->Object().SetActive(true);
        }
    }
    if (engine::Button* ok = OkButton())
    {
        // A caller may have moved the button (the tutorial's steps do); the next one gets it
        // where the bar laid it out.
        ok->Object().GetTransform().SetLocalPosition(_okButtonLaidOut);
        auto* caption = ok->Object().GetComponentInChildren<engine::TextGraphic>(true);
        if (caption != nullptr && _isRightCaptionOk)
        {
            caption->SetText(StringResource::Misc::OK);
        }
    }
}

engine::Button* OkCancelBottomBar::OkButton() const
{
    return _okButton.Get();
}

engine::Button* OkCancelBottomBar::CancelButton() const
{
    return _cancelButton.Get();
}

void OkCancelBottomBar::Rewire()
{
    const engine::Handle<OkCancelBottomBar> bar(this);
    if (engine::Button* ok = OkButton())
    {
        ok->OnClick().Clear();
        ok->OnClick().Subscribe(
            [bar]
            {
                if (OkCancelBottomBar* live = bar.Get())
                {
                    live->RunGuarded(live->RightAction);
                }
            });
    }
    if (engine::Button* cancel = CancelButton())
    {
        cancel->OnClick().Clear();
        cancel->OnClick().Subscribe(
            [bar]
            {
                if (OkCancelBottomBar* live = bar.Get())
                {
                    live->RunGuarded(live->LeftAction);
                }
            });
    }
}

} // namespace game

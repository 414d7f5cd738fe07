#include "ui/common/KeywordHelper.h"

#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "ui/common/KeywordHelperLook.h"
#include "ui/common/KeywordHelperRow.h"

#include <algorithm>
#include <exception>

namespace game
{

KeywordHelper& KeywordHelper::Instance()
{
    if (KeywordHelper* panel = Existing())
    {
        return *panel;
    }
    return Create();
}

KeywordHelper* KeywordHelper::Existing()
{
    KeywordHelper* panel = _instance.Get();
    return panel != nullptr && !panel->IsBeingDestroyed() ? panel : nullptr;
}

KeywordHelper& KeywordHelper::Create()
{
    if (KeywordHelper* panel = Existing())
    {
        return *panel;
    }
    // From the core interface pack's template once the pack is loaded; before that (a boot that
    // has not read the packs yet, a test without them) the panel is built straight from its look.
    KeywordHelper* panel = nullptr;
    try
    {
        engine::SceneObject& object =
            Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::KeywordHelper, true);
        panel = object.GetComponent<KeywordHelper>();
    }
    catch (const std::exception&)
    {
        // No pack, or a pack without the panel: the look below is the same panel.
    }
    if (panel == nullptr)
    {
        panel = &KeywordHelperLook::Build(EngineHost::Get().Scenes());
    }
    _instance = panel;
    return *panel;
}

KeywordHelper& KeywordHelper::Show(engine::SceneObject* creator)
{
    KeywordHelper& panel = Instance();
    panel.Open(creator);
    return panel;
}

KeywordHelper& KeywordHelper::Show(std::span<const KeywordInfo> strings,
                                   engine::SceneObject* creator)
{
    KeywordHelper& panel = Instance();
    if (strings.empty())
    {
        return panel;
    }
    panel.Open(creator);
    panel.Fill(strings);
    panel.Object().SetAsLastSibling();
    return panel;
}

KeywordHelper& KeywordHelper::Show(engine::TextGraphic& textInfo, engine::SceneObject* creator,
                                   bool showOnMobile)
{
    KeywordHelper& panel = Instance();
    const std::span<const engine::TextLink> links = textInfo.Links();
    if (links.empty() || (MiscUtil::IsMobile() && !showOnMobile))
    {
        return panel;
    }
    std::vector<std::string> ids;
    ids.reserve(links.size());
    for (const engine::TextLink& link : links)
    {
        ids.push_back(link.id);
    }
    panel.Open(creator);
    panel.Fill(RowsForLinks(ids));
    panel.Object().SetAsLastSibling();
    return panel;
}

void KeywordHelper::Dismiss(engine::SceneObject* creator, bool hard)
{
    KeywordHelper* panel = Existing();
    if (panel == nullptr)
    {
        return;
    }
    if (!hard && creator != panel->_creator.Get())
    {
        return;
    }
    panel->Close();
}

std::vector<KeywordInfo> KeywordHelper::RowsForLinks(std::span<const std::string> linkIds)
{
    std::vector<KeywordInfo> rows;
    for (const std::string& linkId : linkIds)
    {
        KeywordInfo info = KeywordUtil::GetKeywordInfo(linkId);
        const bool seen =
            std::any_of(rows.begin(), rows.end(),
                        [&](const KeywordInfo& row) { return row.title == info.title; });
        if (!seen)
        {
            rows.push_back(std::move(info));
        }
    }
    return rows;
}

void KeywordHelper::SetUiSpaceCanvas(engine::Canvas* canvas)
{
    _uiSpaceCanvas = canvas;
}

std::vector<KeywordHelperRow*> KeywordHelper::Rows() const
{
    std::vector<KeywordHelperRow*> rows;
    for (const auto& row : _rows)
    {
        if (KeywordHelperRow* live = row.Get())
        {
            rows.push_back(live);
        }
    }
    return rows;
}

void KeywordHelper::SetRows(std::span<KeywordHelperRow* const> rows)
{
    _rows.assign(rows.begin(), rows.end());
}

engine::SceneObject* KeywordHelper::Creator() const
{
    return _creator.Get();
}

bool KeywordHelper::IsShown() const
{
    return Object().IsActiveInHierarchy() && !_isClosing;
}

void KeywordHelper::OnLateUpdate()
{
    // Labels swap their fonts when they first start, a frame after the rows were filled, and
    // another face sets the same explanation in other lines.
    // Every frame while shown: the rows are read where they are kept, without a list of them.
    bool isRefitted = false;
    for (const auto& handle : _rows)
    {
        KeywordHelperRow* row = handle.Get();
        if (row != nullptr && row->Object().IsActiveSelf())
        {
            isRefitted = row->Refit() || isRefitted;
        }
    }
    if (isRefitted)
    {
        FitToRows();
    }
    else
    {
        // A tutorial's message may come, go or change its height while the tips show.
        KeepClearOfTutorialMessage();
    }
}

void KeywordHelper::OnDestroy()
{
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
}

engine::Canvas* KeywordHelper::UiSpaceCanvas()
{
    if (engine::Canvas* canvas = _uiSpaceCanvas.Get())
    {
        return canvas;
    }
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::Canvas* canvas = directory->UiSpaceCanvas.Get())
        {
            return canvas;
        }
    }
    const engine::SceneManager& scenes = EngineHost::Get().Scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
    {
        for (engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
        {
            auto* canvas = root->GetComponent<engine::Canvas>();
            if (canvas != nullptr && canvas->GetRenderMode() == engine::RenderMode::ScreenSpace &&
                !root->IsBeingDestroyed())
            {
                return canvas;
            }
        }
    }
    return nullptr;
}

void KeywordHelper::Open(engine::SceneObject* creator)
{
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    // A slide-out still running would hide the panel once it ends.
    tweens.Kill(Object());
    _isClosing = false;
    Object().SetActive(true);
    _creator = creator;

    if (engine::Canvas* canvas = UiSpaceCanvas())
    {
        Object().SetParent(&canvas->Object(), false);
    }
    else
    {
        engine::Log::Warning("The keyword panel has no interface canvas to show on");
    }
    Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});

    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (rect == nullptr)
    {
        return;
    }
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetAnchoredPosition({HIDDEN_X, 0.0f});
    _transitionTween = engine::AnchorMoveXTo(tweens, *rect, SHOWN_X, SLIDE_SECONDS).GetHandle();
}

void KeywordHelper::Fill(std::span<const KeywordInfo> strings)
{
    const std::vector<KeywordHelperRow*> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const bool isUsed = i < strings.size();
        rows[i]->Object().SetActive(isUsed);
        if (isUsed)
        {
            rows[i]->Set(strings[i]);
        }
    }
    FitToRows();
}

void KeywordHelper::Close()
{
    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (rect == nullptr)
    {
        Object().SetActive(false);
        return;
    }
    _isClosing = true;
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    engine::Handle<KeywordHelper> self(this);
    _transitionTween = engine::AnchorMoveXTo(tweens, *rect, HIDDEN_X, SLIDE_SECONDS)
                           .OnComplete(
                               [self]
                               {
                                   if (KeywordHelper* panel = self.Get())
                                   {
                                       panel->_isClosing = false;
                                       panel->Object().SetActive(false);
                                   }
                               })
                           .GetHandle();
}

void KeywordHelper::FitToRows()
{
    auto* rect = Object().GetComponent<engine::RectTransform>();
    auto* group = Object().GetComponent<engine::VerticalLayoutGroup>();
    if (rect == nullptr || group == nullptr)
    {
        return;
    }
    float height = group->GetPadding().top + group->GetPadding().bottom;
    int shown = 0;
    for (KeywordHelperRow* row : Rows())
    {
        if (row->Object().IsActiveSelf())
        {
            height += row->Height();
            ++shown;
        }
    }
    if (shown > 1)
    {
        height += group->Spacing() * static_cast<float>(shown - 1);
    }
    rect->SetSize({rect->GetRect().width, height});
    group->Arrange();
    KeepClearOfTutorialMessage();
}

void KeywordHelper::KeepClearOfTutorialMessage()
{
    auto* rect = Object().GetComponent<engine::RectTransform>();
    engine::SceneObject* parent = Object().Parent();
    auto* area = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || area == nullptr)
    {
        return;
    }
    float y = 0.0f;
    const TutorialMessageView* message = TutorialMessageView::Instance();
    const auto* box = message != nullptr && message->Object().IsActiveInHierarchy() &&
                              message->Object().Parent() == parent
                          ? message->Object().GetComponent<engine::RectTransform>()
                          : nullptr;
    const float height = rect->GetRect().height;
    const auto screen = area->WorldCorners();
    const float screenHeight = screen[2].y - screen[0].y;
    const float areaHeight = area->GetRect().height;
    if (box != nullptr && height > 0.0f && screenHeight > 0.0f && areaHeight > 0.0f)
    {
        // Measured on the canvas, from its middle, where the panel hangs by default.
        const float toCanvas = areaHeight / screenHeight;
        const float middle = (screen[0].y + screen[2].y) * 0.5f;
        const auto corners = box->WorldCorners();
        const float wordsBottom = (corners[0].y - middle) * toCanvas - CLEARANCE;
        const float wordsTop = (corners[2].y - middle) * toCanvas + CLEARANCE;
        if (-height * 0.5f < wordsTop && height * 0.5f > wordsBottom)
        {
            const float below = wordsBottom - height * 0.5f;
            const float above = wordsTop + height * 0.5f;
            const float reach = areaHeight * 0.5f - height * 0.5f - CLEARANCE;
            const bool belowFits = below >= -reach;
            const bool aboveFits = above <= reach;
            if (belowFits && (!aboveFits || -below <= above))
            {
                y = below;
            }
            else if (aboveFits)
            {
                y = above;
            }
            else
            {
                // Too tall for either side: against the edge with more room, covering as little
                // of the words as it can.
                y = -wordsBottom > wordsTop ? -reach : reach;
            }
        }
    }
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

} // namespace game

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
#include "engine/render/Camera.h"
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
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <limits>
#include <optional>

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
    else if (!_isClosing)
    {
        // A tutorial's message may come, go or change its height while the tips show, and the
        // creator may move.
        Place();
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
    _shownX = SHOWN_X;
    _transitionTween = engine::AnchorMoveXTo(tweens, *rect, SHOWN_X, SLIDE_SECONDS).GetHandle();
}

void KeywordHelper::SlideTo(float x)
{
    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (rect == nullptr || x == _shownX)
    {
        return;
    }
    _shownX = x;
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    _transitionTween.Kill();
    _transitionTween = engine::AnchorMoveXTo(tweens, *rect, x, SLIDE_SECONDS).GetHandle();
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
    Place();
}

namespace
{

// The share of the screen's height at the top and the bottom that nothing the player reads uses.
constexpr float EDGE_SHARE = 0.03f;

// A rectangle on the canvas, measured from its middle, y up.
struct CanvasBox
{
    float left;
    float bottom;
    float right;
    float top;

    bool IsClearOf(const CanvasBox& other, float gap) const
    {
        return right + gap <= other.left || other.right + gap <= left ||
               top + gap <= other.bottom || other.top + gap <= bottom;
    }
};

// Where the board's cards lie on the screen, in the screen's pixels, y up, while a dungeon shows
// its board; none otherwise. The cells sit in rows of three; a card fills a little less than the
// room between neighbouring cells.
std::optional<std::array<engine::Vec2, 2>> BoardOnScreen()
{
    const ViewLocator* directory = ViewLocator::Instance();
    const engine::Camera* camera = directory != nullptr ? directory->MainCamera.Get() : nullptr;
    if (camera == nullptr)
    {
        return std::nullopt;
    }
    engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    int cells = 0;
    constexpr int CELL_COUNT = static_cast<int>(ViewLocator::BOX_CELL_COUNT);
    for (int i = 0; i < CELL_COUNT; ++i)
    {
        const engine::SceneObject* cell = directory->BoxCell(i);
        if (cell == nullptr || !cell->IsActiveInHierarchy())
        {
            continue;
        }
        const engine::Vec3 at = camera->WorldToScreenPoint(cell->GetTransform().Position());
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        ++cells;
    }
    if (cells < CELL_COUNT || high.x <= low.x || high.y <= low.y)
    {
        return std::nullopt;
    }
    constexpr float CARD_SHARE = 0.46f;
    const float halfWidth = (high.x - low.x) / 2.0f * CARD_SHARE;
    const float halfHeight = (high.y - low.y) / 2.0f * CARD_SHARE;
    return std::array<engine::Vec2, 2>{engine::Vec2{low.x - halfWidth, low.y - halfHeight},
                                       engine::Vec2{high.x + halfWidth, high.y + halfHeight}};
}

// A list of a known greatest length, kept on the stack: the panel is placed on every frame, and
// a frame in which nothing changes must not touch the heap.
template <class T, std::size_t N> class ShortList
{
public:
    ShortList() = default;
    ShortList(std::initializer_list<T> items)
    {
        for (const T& item : items)
        {
            push_back(item);
        }
    }
    void push_back(const T& item)
    {
        if (_size < N)
        {
            _items[_size++] = item;
        }
    }
    template <class It> void insert(const T* /*at end*/, It first, It last)
    {
        for (; first != last; ++first)
        {
            push_back(*first);
        }
    }
    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }
    const T& operator[](std::size_t i) const { return _items[i]; }
    const T& front() const { return _items[0]; }
    const T* begin() const { return _items.data(); }
    const T* end() const { return _items.data() + _size; }

private:
    std::array<T, N> _items{};
    std::size_t _size = 0;
};

bool IsUnder(const engine::SceneObject& object, const engine::SceneObject& ancestor)
{
    for (const engine::SceneObject* at = object.Parent(); at != nullptr; at = at->Parent())
    {
        if (at == &ancestor)
        {
            return true;
        }
    }
    return false;
}

} // namespace

void KeywordHelper::Place()
{
    auto* rect = Object().GetComponent<engine::RectTransform>();
    engine::SceneObject* parent = Object().Parent();
    auto* area = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || area == nullptr)
    {
        return;
    }
    const auto screen = area->WorldCorners();
    const float screenWidth = screen[2].x - screen[0].x;
    const float screenHeight = screen[2].y - screen[0].y;
    const float areaWidth = area->GetRect().width;
    const float areaHeight = area->GetRect().height;
    const float width = rect->GetRect().width;
    const float height = rect->GetRect().height;
    if (!(screenWidth > 0.0f && screenHeight > 0.0f && areaWidth > 0.0f && areaHeight > 0.0f &&
          height > 0.0f))
    {
        KeepClearOfTutorialMessage();
        return;
    }
    const float middleX = (screen[0].x + screen[2].x) * 0.5f;
    const float middleY = (screen[0].y + screen[2].y) * 0.5f;
    const auto boxOf = [&](engine::RectTransform& shown)
    {
        shown.Place();
        const auto corners = shown.WorldCorners();
        return CanvasBox{(corners[0].x - middleX) * areaWidth / screenWidth,
                         (corners[0].y - middleY) * areaHeight / screenHeight,
                         (corners[2].x - middleX) * areaWidth / screenWidth,
                         (corners[2].y - middleY) * areaHeight / screenHeight};
    };
    // The creator and the tutorial's message.
    ShortList<CanvasBox, 2> obstacles;
    engine::SceneObject* creator = _creator.Get();
    auto* creatorRect = creator != nullptr && creator != parent && IsUnder(*creator, *parent) &&
                                creator->IsActiveInHierarchy()
                            ? creator->GetComponent<engine::RectTransform>()
                            : nullptr;
    if (creatorRect != nullptr)
    {
        obstacles.push_back(boxOf(*creatorRect));
    }
    const TutorialMessageView* message = TutorialMessageView::Instance();
    if (message != nullptr && message->Object().IsActiveInHierarchy() &&
        message->Object().Parent() == parent)
    {
        if (auto* words = message->Object().GetComponent<engine::RectTransform>())
        {
            obstacles.push_back(boxOf(*words));
        }
    }
    // The board's cards, which the player reads and aims at: the panel may stand right beside
    // them, never over one.
    std::optional<CanvasBox> board;
    if (const auto cards = BoardOnScreen())
    {
        board = CanvasBox{((*cards)[0].x - middleX) * areaWidth / screenWidth,
                          ((*cards)[0].y - middleY) * areaHeight / screenHeight,
                          ((*cards)[1].x - middleX) * areaWidth / screenWidth,
                          ((*cards)[1].y - middleY) * areaHeight / screenHeight};
    }
    if (obstacles.empty() && !board.has_value())
    {
        SlideTo(SHOWN_X);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
        return;
    }

    // Anchored on the right edge half way up, by the panel's right edge and its middle.
    // The outer edge of the screen that nothing the player reads may use, as at the right.
    const float rightEdge = areaWidth * 0.5f;
    const float reach =
        areaHeight * 0.5f - height * 0.5f - std::max(CLEARANCE, areaHeight * EDGE_SHARE);
    const float leftmost = -areaWidth * 0.5f - SHOWN_X;
    const auto panelAt = [&](float x, float y) {
        return CanvasBox{rightEdge + x - width, y - height * 0.5f, rightEdge + x,
                         y + height * 0.5f};
    };
    // Half way up first; then below and above the creator, under the tooltip it extends; then
    // either side of the message, the nearer first.
    // Half way up, two around each obstacle, and beside the creator.
    ShortList<float, 6> heights{0.0f};
    const auto aroundOf = [&](const CanvasBox& obstacle)
    {
        return std::array<float, 2>{obstacle.bottom - CLEARANCE - height * 0.5f,
                                    obstacle.top + CLEARANCE + height * 0.5f};
    };
    for (std::size_t i = 0; i < obstacles.size(); ++i)
    {
        std::array<float, 2> around = aroundOf(obstacles[i]);
        if (creatorRect == nullptr || i > 0)
        {
            std::sort(around.begin(), around.end(),
                      [](float a, float b) { return std::fabs(a) < std::fabs(b); });
        }
        heights.insert(heights.end(), around.begin(), around.end());
    }
    ShortList<float, 3> sides{SHOWN_X};
    if (creatorRect != nullptr)
    {
        const CanvasBox& box = obstacles.front();
        sides.push_back(box.left - CLEARANCE - rightEdge);
        heights.push_back(std::clamp((box.bottom + box.top) * 0.5f, -reach, reach));
    }
    // Where the right of the screen has no room, the panel goes left of the board.
    if (board.has_value())
    {
        sides.push_back(board->left - CLEARANCE - rightEdge);
    }
    for (const float x : sides)
    {
        for (const float y : heights)
        {
            const CanvasBox panel = panelAt(x, y);
            const bool isOnScreen = std::fabs(y) <= reach && x <= SHOWN_X && panel.left >= leftmost;
            const bool isClear = std::all_of(obstacles.begin(), obstacles.end(),
                                             [&](const CanvasBox& other) {
                                                 return panel.IsClearOf(other, CLEARANCE - 0.5f);
                                             }) &&
                                 (!board.has_value() || panel.IsClearOf(*board, 0.0f));
            if (isOnScreen && isClear)
            {
                SlideTo(x);
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                return;
            }
        }
    }
    SlideTo(SHOWN_X);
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

/*
 * Shows one shared tooltip panel with a title and a description, and fades it out when its time is
 * up. Each way of showing it ends in the same general Show, which resets the panel, restarts its
 * timer, places it and fills in the texts. The timer leads to Dismiss, whose fade hides the object
 * and clears its state when it completes. Off mobile, a second, separate wait brings up
 * explanations for keywords linked in the description. Delayed callbacks hold a handle to the view
 * and check it, because the view may be gone by the time they run.
 */
#include "ui/hud/TileToolTipView.h"

#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "text/Colors.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/common/KeywordHelper.h"

namespace game
{
namespace
{

// Padding is counted once above the title and once below the description; the two blocks touch.
// The full height is 28 + 56 + 210 + 28 = 322.
constexpr float PADDING = 28.0f;
constexpr float TUTORIAL_CLEARANCE = 24.0f;
constexpr float TITLE_SIZE = 40.0f;
constexpr float DESCRIPTION_SIZE = 32.0f;
// A line of the title's face at its size, its accents and descenders included.
constexpr float TITLE_HEIGHT = 56.0f;
constexpr float DESCRIPTION_HEIGHT = 210.0f;

} // namespace

engine::SceneObject& TileToolTipView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::TileTooltip);
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Hangs from the canvas's upper right corner: its y counts down from the screen's upper edge.
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    const float height = PADDING * 2.0f + TITLE_HEIGHT + DESCRIPTION_HEIGHT;
    rect.SetSizeDelta({WIDTH, height});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<engine::Image>();
    // A dark, nearly opaque panel: the tooltip often lies over the board's cards.
    panel.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    panel.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.97f});

    engine::SceneObject& titleObject = scenes.CreateObject("title", root);
    auto& title = titleObject.AddComponent<engine::TextLabel>();
    title.GetRectTransform().SetSizeDelta({WIDTH - PADDING * 2.0f, TITLE_HEIGHT});
    // Children are placed by their centres, measured from the panel's middle. With a height of 322
    // the title's centre is 161 - 28 - 28 = 105, so it spans 133 down to 77.
    title.GetRectTransform().SetAnchoredPosition(
        {0.0f, height / 2.0f - PADDING - TITLE_HEIGHT / 2.0f});
    title.SetFontSize(TITLE_SIZE);
    title.SetColor(ArtPalette::GOLD);
    title.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    title.SetRaycastTarget(false);

    engine::SceneObject& bodyObject = scenes.CreateObject("description", root);
    auto& body = bodyObject.AddComponent<engine::RichTextLabel>();
    body.GetRectTransform().SetSizeDelta({WIDTH - PADDING * 2.0f, DESCRIPTION_HEIGHT});
    // Starts where the title ends: the centre is 161 - 28 - 56 - 105 = -28, which spans 77 down to
    // -133 and leaves the 28 units of padding below.
    body.GetRectTransform().SetAnchoredPosition(
        {0.0f, height / 2.0f - PADDING - TITLE_HEIGHT - DESCRIPTION_HEIGHT / 2.0f});
    body.SetFontSize(DESCRIPTION_SIZE);
    body.SetColor(ArtPalette::BONE);
    body.SetWrapping(true);
    body.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);

    auto& view = root.AddComponent<TileToolTipView>();
    view.Group = group;
    view.Title = title;
    view.Description = body;
    ChromeTemplates::RecycleOnReuse(root, view);
    return root;
}

TileToolTipView* TileToolTipView::Instance()
{
    TileToolTipView* live = _instance.Get();
    // A view whose object is already being destroyed can still be reached through the handle, so
    // it is passed over and a new one is taken.
    if (live != nullptr && !live->Object().IsBeingDestroyed())
    {
        return live;
    }
    auto* made = ChromeTemplates::Take<TileToolTipView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::TileTooltip, "tile tooltip");
    // Callers have to expect null when no tooltip could be taken; nothing is remembered then, so
    // the next call tries again.
    if (made == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = made->Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    // Position and scale are set after the change of parent, so they count relative to the canvas.
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Fetching the instance shows nothing by itself; Show activates the object.
    object.SetActive(false);
    // The panel only tells: it must never swallow the hover or the click meant for the card or
    // target under it (a belt tile's tooltip often lies over the monsters it may hit).
    if (engine::CanvasGroup* group = made->Group.Get())
    {
        group->SetBlocksRaycasts(false);
    }
    _instance = made;
    return made;
}

void TileToolTipView::OnDestroy()
{
    StopKeywordWait();
    // Instance may have replaced this view while it was being destroyed, and the newer one must
    // not be forgotten.
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
}

void TileToolTipView::StopKeywordWait()
{
    // This wait is given no target object, so the kill by object in Recycle is not relied on to
    // end it; it has to be stopped through its own handle.
    _keywordWait.Kill();
    _keywordWait = {};
}

// Brings the panel back to an empty, fully opaque state. Show runs it before each new tip, so
// whatever has to survive into the new tip must be set after it.
void TileToolTipView::Recycle()
{
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(Object());
    _timer = {};
    _dismissTween = {};
    if (engine::TextGraphic* title = Title.Get())
    {
        title->SetText("");
    }
    if (engine::RichTextLabel* body = Description.Get())
    {
        body->SetText("");
    }
    if (engine::CanvasGroup* group = Group.Get())
    {
        // A fade cut short leaves the panel partly transparent, and a finished one leaves it at 0,
        // so the alpha must be restored before the next tip.
        group->SetAlpha(1.0f);
    }
}

TileToolTip& TileToolTipView::Show(const std::string& title, const std::string& description,
                                   double showDuration, Tile* tile, bool ignoreTimeScale)
{
    // A fade still running from the previous tip would otherwise complete later, hide the object
    // and wipe the new texts.
    _dismissTween.Kill();
    _dismissTween = {};
    StopKeywordWait();
    _showDuration = showDuration;
    Recycle();
    // Started after Recycle, which kills the tweens aimed at this object and would take a new
    // timer with them.
    RenewTimer(showDuration, ignoreTimeScale);
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    const engine::Handle<TileToolTipView> self(this);
    engine::SceneObject& object = Object();
    object.SetActive(true);
    auto* rect = object.GetComponent<engine::RectTransform>();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const bool inBattle = dungeon != nullptr && dungeon->Battle != nullptr;
    // Later siblings on a canvas are drawn over earlier ones, so the tip moves to the front each
    // time it is shown.
    object.SetAsLastSibling();
    if (rect != nullptr)
    {
        const float y = inBattle ? BATTLE_Y : SHOWN_Y;
        // The unshifted place is set first because the shift is worked out from the rect as it
        // stands. Without this, a tip moved aside the last time would be measured from its old
        // shifted place.
        rect->SetAnchoredPosition({SIDE_X, y});
        // Clear of a tutorial's message, whose words the tip would otherwise cover.
        rect->SetAnchoredPosition(
            {SIDE_X, y + TutorialMessageView::ShiftClearOfMessage(*rect, TUTORIAL_CLEARANCE)});
    }
    if (engine::TextGraphic* text = Title.Get())
    {
        text->SetText(TextCase::ToUpper(title));
    }
    if (engine::RichTextLabel* body = Description.Get())
    {
        body->SetText(description);
    }
    // Held weakly, so the tooltip does not keep a tile alive. A tip without a tile, such as a
    // perk's, clears the one remembered before.
    _currentTile = tile != nullptr ? tile->weak_from_this() : std::weak_ptr<Tile>();
    // On mobile the keyword explanations are not scheduled at all; the rest of the tip is already
    // complete here.
    if (MiscUtil::IsMobile())
    {
        return *this;
    }
    // Looks for links only after the delay, and in the description as it stands then. A new Show,
    // a Dismiss or the view's destruction stops the wait, so a tip that is quickly replaced never
    // brings up its keywords.
    _keywordWait =
        tweens
            .DelayedCall(KEYWORD_DELAY_IN_SECONDS,
                         [self]
                         {
                             TileToolTipView* live = self.Get();
                             if (live == nullptr || live->Description.Get() == nullptr)
                             {
                                 return;
                             }
                             live->_keywordWait = {};
                             if (!live->Description->Links().empty())
                             {
                                 KeywordHelper::Show(*live->Description, &live->Object(), false);
                             }
                         })
            .GetHandle();
    return *this;
}

// Restarts the countdown from the full duration without touching the texts: a tip of 2 seconds
// renewed after 1.5 goes at 3.5 seconds, not at 2.
void TileToolTipView::RenewTimer(double showDuration, bool ignoreTimeScale)
{
    _timer.Kill();
    _showDuration = showDuration;
    const engine::Handle<TileToolTipView> self(this);
    _timer = Scenes()
                 .GetEngine()
                 .GetTweens()
                 .DelayedCall(showDuration,
                              [self, ignoreTimeScale]
                              {
                                  if (TileToolTipView* live = self.Get())
                                  {
                                      // The fade runs on the same clock as the timer, so a tip
                                      // that ignores the time scale also fades while game time is
                                      // slowed or stopped.
                                      live->Dismiss(ignoreTimeScale);
                                  }
                              })
                 .SetTarget(Object())
                 .SetIgnoreTimeScale(ignoreTimeScale)
                 .GetHandle();
}

TileToolTip& TileToolTipView::Show(Tile& tile, double showDuration)
{
    // For a monster the body is its special description; other tiles give their general one.
    const Monster* monster = tile.AsMonster();
    return Show(tile.GetName(),
                monster != nullptr ? monster->SpecialDescription : tile.GetDescription(),
                showDuration, &tile, false);
}

TileToolTip& TileToolTipView::Show(const Trait& perk, double showDuration)
{
    // There is no tile behind a perk, so null is passed and the tip's remembered tile becomes
    // empty.
    return Show(perk.Name, perk.GetDescription(), showDuration, nullptr, false);
}

void TileToolTipView::Dismiss(bool ignoreTimeScale)
{
    // Keyword waits and explanations end before the check below, so they are cleared even when the
    // panel is already hidden or fading.
    StopKeywordWait();
    KeywordHelper::Dismiss(&Object(), false);
    // Repeated calls leave a running fade alone; starting it over would stretch it out.
    if (!Object().IsActiveSelf() || _dismissTween.IsActive())
    {
        return;
    }
    // When the tip is dismissed early, its timer is still pending and must not fire later into
    // another tip.
    _timer.Kill();
    _timer = {};
    engine::CanvasGroup* group = Group.Get();
    // Without a group there is nothing to fade, so the panel is hidden at once.
    if (group == nullptr)
    {
        Object().SetActive(false);
        return;
    }
    const engine::Handle<TileToolTipView> self(this);
    _dismissTween = engine::FadeTo(Scenes().GetEngine().GetTweens(), *group, 0.0f, FADE_SECONDS)
                        .SetIgnoreTimeScale(ignoreTimeScale)
                        .OnComplete(
                            [self]
                            {
                                TileToolTipView* live = self.Get();
                                if (live == nullptr)
                                {
                                    return;
                                }
                                // The texts stay readable while the panel fades and are emptied
                                // only now that it is hidden. The alpha remains at 0 until Recycle
                                // restores it for the next tip.
                                live->_dismissTween = {};
                                live->Object().SetActive(false);
                                live->_currentTile.reset();
                                live->_showDuration = 0.0;
                                if (live->Title.Get() != nullptr)
                                {
                                    live->Title->SetText("");
                                }
                                if (live->Description.Get() != nullptr)
                                {
                                    live->Description->SetText("");
                                }
                            })
                        .GetHandle();
}

// Gives the title as displayed, so in the upper case that Show applied. It is empty once a fade
// has finished, or when there is no title label.
std::string TileToolTipView::CurrentTitle() const
{
    const engine::TextGraphic* title = Title.Get();
    return title != nullptr ? title->Text() : std::string();
}

} // namespace game

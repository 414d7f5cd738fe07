#include "ui/hud/AttackPatternViews.h"

#include "content/TileFactory.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "presenters/TileToolTip.h"
#include "text/Colors.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/rigs/FigureRigs.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

// Narrow enough that the panel, set off the screen's edge, stays clear of the hero's card.
constexpr Vec2 ROW_SIZE{340.0f, 96.0f};
constexpr Vec2 SLOT_SIZE{130.0f, 80.0f};
constexpr float PANEL_PADDING = 16.0f;
constexpr const char* RIG = "attack-bubble";
// The bubble as drawn, and the rig's body at its own scale.
constexpr Vec2 BUBBLE_SIZE{300.0f, 130.0f};
constexpr Vec2 RIG_BODY_SIZE{120.0f, 90.0f};

SceneObject& Part(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                  Vec2 position)
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return child;
}

engine::Image& Face(SceneObject& object, std::string_view sprite, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

MonsterAttackDetailView& DetailSlot(SceneManager& scenes, SceneObject& parent, std::string name,
                                    Vec2 position)
{
    SceneObject& slot = Part(scenes, parent, std::move(name), SLOT_SIZE, position);
    auto& view = slot.AddComponent<MonsterAttackDetailView>();
    view.Icon = Face(Part(scenes, slot, "icon", {64.0f, 64.0f}, {-30.0f, 0.0f}), "noop_icon",
                     engine::Color::White());
    // A dark plate behind a light number: the parchment and the bubble are light themselves.
    view.ValuePlate = Face(Part(scenes, slot, "plate", {60.0f, 56.0f}, {35.0f, 0.0f}), "glow",
                           ArtPalette::INK.WithAlpha(0.85f))
                          .Object();
    auto& value = Part(scenes, slot, "value", {70.0f, 64.0f}, {35.0f, 0.0f})
                      .AddComponent<engine::TextLabel>();
    value.SetFontSize(44.0f);
    value.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    value.SetRaycastTarget(false);
    view.Value = value;
    return view;
}

bool IsPortrait()
{
    return !MiscUtil::IsLandscape();
}

float HiddenX()
{
    return IsPortrait() ? MonsterAttackPatternView::HIDDEN_X_PORTRAIT
                        : MonsterAttackPatternView::HIDDEN_X_LANDSCAPE;
}

Monster* BattleMonster()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr
               ? static_cast<Monster*>(dungeon->Battle->Monster)
               : nullptr;
}

} // namespace

MonsterAttackDetailView::~MonsterAttackDetailView()
{
    // Let go of the part before the base reads it: it may be the last reference.
    if (Data() != nullptr && Data()->GetView() == this)
    {
        Data()->SetView(nullptr);
    }
    View::Attach(nullptr);
}

void MonsterAttackDetailView::Bind(std::shared_ptr<AttackDetail> detail)
{
    Detach();
    _held = std::move(detail);
    View::Attach(_held.get());
}

void MonsterAttackDetailView::Detach()
{
    // Another view may have shown the part since: only its own claim is given up.
    if (Data() != nullptr && Data()->GetView() == this)
    {
        View::Detach();
    }
    else
    {
        View::Attach(nullptr);
    }
    _held = nullptr;
}

AttackDetail* MonsterAttackDetailView::GetDetail() const
{
    return dynamic_cast<AttackDetail*>(Data());
}

void MonsterAttackDetailView::Sync()
{
    const AttackDetail* detail = GetDetail();
    if (detail == nullptr)
    {
        return;
    }
    using Type = AttackDetail::DetailType;
    if (engine::Image* icon = Icon.Get())
    {
        icon->SetSprite(ChromeTemplates::CoreSprite(detail->CoreUiAssetPath));
    }
    engine::TextGraphic* value = Value.Get();
    if (value == nullptr)
    {
        return;
    }
    const int amount = detail->CurrentValue();
    const bool isDamage = detail->Type == Type::Damage;
    value->SetText(std::to_string(isDamage && amount <= 0 ? 0 : amount));
    value->SetColor(isDamage || detail->Type == Type::Poison ? Colors::Text::DarkBrownText
                                                             : engine::Color::White());
    value->Object().SetActive(isDamage || amount != 0);
    if (engine::SceneObject* plate = ValuePlate.Get())
    {
        plate->SetActive(value->Object().IsActiveSelf() &&
                         value->GetColor() == engine::Color::White());
    }
}

void MonsterAttackPatternRow::SyncWith(Attack& attack)
{
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
    {
        MonsterAttackDetailView* view = Rows[slot].Get();
        if (view == nullptr)
        {
            continue;
        }
        const bool isUsed = attack.Details.size() > slot;
        view->Object().SetActive(isUsed);
        if (isUsed)
        {
            view->Bind(attack.Details[slot]);
            view->Sync();
        }
    }
}

void MonsterAttackPatternRow::ShowSelection(bool isSelected)
{
    if (engine::Image* arrow = Arrow.Get())
    {
        arrow->SetColor(isSelected ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                   : engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
}

SceneObject& MonsterAttackPatternView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::MonsterAttackPatternView);
    const float height = PANEL_PADDING * 2.0f + ROW_SIZE.y * static_cast<float>(ROW_COUNT);
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Down the left edge of the screen, beside the fight.
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({ROW_SIZE.x + PANEL_PADDING * 2.0f, height});
    // Parchment, so that the dark numbers of damage and poison read on it.
    Face(root, "parchment", ArtPalette::PARCHMENT);
    auto& panel = root.AddComponent<MonsterAttackPatternView>();
    for (std::size_t i = 0; i < ROW_COUNT; ++i)
    {
        const float y = height / 2.0f - PANEL_PADDING - ROW_SIZE.y * (static_cast<float>(i) + 0.5f);
        SceneObject& rowObject =
            Part(scenes, root, "row-" + std::to_string(i), ROW_SIZE, {0.0f, y});
        auto& row = rowObject.AddComponent<MonsterAttackPatternRow>();
        row.Arrow = Face(Part(scenes, rowObject, "arrow", {56.0f, 56.0f}, {-142.0f, 0.0f}),
                         "down_arrow", engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        row.Arrow->Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        row.Rows[0] = DetailSlot(scenes, rowObject, "detail-0", {-40.0f, 0.0f});
        row.Rows[1] = DetailSlot(scenes, rowObject, "detail-1", {95.0f, 0.0f});
        panel.Rows.emplace_back(row);
    }
    return root;
}

MonsterAttackPatternView* MonsterAttackPatternView::Instance()
{
    MonsterAttackPatternView* live = _instance.Get();
    if (live != nullptr && !live->Object().IsBeingDestroyed())
    {
        return live;
    }
    // The portrait phone layout is the same panel; the choice is made once, here.
    auto* made = ChromeTemplates::Take<MonsterAttackPatternView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::MonsterAttackPatternView, "attack pattern");
    if (made != nullptr)
    {
        made->Object().SetActive(false);
    }
    _instance = made;
    return made;
}

bool MonsterAttackPatternView::IsVisible()
{
    const MonsterAttackPatternView* live = _instance.Get();
    return live != nullptr && live->Object().IsActiveSelf();
}

MonsterAttackPatternView* MonsterAttackPatternView::Show(Monster* monster, bool forceShow)
{
    MonsterAttackPatternView* panel = Instance();
    if (panel == nullptr || monster == nullptr)
    {
        return panel;
    }
    panel->_monster = monster;
    SceneObject& object = panel->Object();
    if (MiscUtil::IsMobile() && IsPortrait() && !forceShow)
    {
        object.SetActive(false);
        return panel;
    }
    engine::Tweens& tweens = panel->Scenes().GetEngine().GetTweens();
    tweens.Kill(object);
    object.SetActive(true);
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* rect = object.GetComponent<engine::RectTransform>();
    float y = 0.0f;
    if (MiscUtil::IsMobile())
    {
        object.GetTransform().SetLocalScale({0.6f, 0.6f, 1.0f});
        y = -300.0f;
    }
    if (rect != nullptr)
    {
        rect->SetAnchoredPosition({HiddenX(), y});
        panel->_transitionTween =
            engine::AnchorMoveXTo(tweens, *rect, IsPortrait() ? 0.0f : SHOWN_X_LANDSCAPE,
                                  SLIDE_SECONDS)
                .GetHandle();
    }
    panel->SyncRows();
    return panel;
}

void MonsterAttackPatternView::Dismiss()
{
    MonsterAttackPatternView* panel = _instance.Get();
    if (panel == nullptr || !panel->Object().IsActiveSelf())
    {
        return;
    }
    auto* rect = panel->Object().GetComponent<engine::RectTransform>();
    const engine::Handle<MonsterAttackPatternView> handle(panel);
    auto close = [handle]
    {
        if (MonsterAttackPatternView* live = handle.Get())
        {
            live->_monster = nullptr;
            live->_pattern = nullptr;
            live->Object().SetActive(false);
        }
    };
    if (rect == nullptr)
    {
        close();
        return;
    }
    engine::Tweens& tweens = panel->Scenes().GetEngine().GetTweens();
    tweens.Kill(panel->Object());
    panel->_transitionTween = engine::AnchorMoveXTo(tweens, *rect, HiddenX(), SLIDE_SECONDS)
                                  .OnComplete(close)
                                  .GetHandle();
}

void MonsterAttackPatternView::Sync()
{
    // Building the fresh monster of the base pattern may itself change attacks or buffs, which
    // asks for this sync again: that inner request is the same redraw and is dropped.
    static bool isSyncing = false;
    MonsterAttackPatternView* panel = _instance.Get();
    if (panel == nullptr || isSyncing)
    {
        return;
    }
    struct Guard
    {
        Guard() { isSyncing = true; }
        ~Guard() { isSyncing = false; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    } guard;
    panel->SyncRows();
}

void MonsterAttackPatternView::SyncRows()
{
    Monster* live = _monster;
    if (!Object().IsActiveSelf() || live == nullptr)
    {
        return;
    }
    // The base pattern comes from a fresh build of the monster; a monster the catalogue does not
    // know shows its own attacks.
    std::shared_ptr<Tile> fresh =
        live->Id.empty() ? nullptr : TileFactory::TileById(live->Id, live->Provider);
    _pattern = fresh != nullptr ? std::dynamic_pointer_cast<Monster>(fresh) : nullptr;
    const std::vector<std::shared_ptr<Attack>>& base =
        _pattern != nullptr ? _pattern->Attacks : live->Attacks;
    const std::size_t count = live->Attacks.size();
    for (std::size_t i = 0; i < Rows.size(); ++i)
    {
        MonsterAttackPatternRow* row = Rows[i].Get();
        if (row == nullptr)
        {
            continue;
        }
        if (i >= count || i >= base.size() || base[i] == nullptr)
        {
            row->Object().SetActive(false);
            continue;
        }
        Attack* attack = base[i].get();
        const bool isCurrent = static_cast<int>(i) == live->AttackIndex;
        if (isCurrent)
        {
            attack =
                live->CurrentAttack != nullptr ? live->CurrentAttack.get() : live->Attacks[i].get();
            for (const auto& detail : attack->Details)
            {
                if (detail != nullptr)
                {
                    detail->SetIsCurrentAttack(true);
                }
            }
        }
        else if (_pattern != nullptr)
        {
            Effect::ApplyModifyMonsterAttack(live->Provider, _pattern.get(), attack);
        }
        row->Object().SetActive(true);
        row->SyncWith(*attack);
        row->ShowSelection(isCurrent);
    }
    FitToShownRows();
}

void MonsterAttackPatternView::FitToShownRows()
{
    // The parchment is as tall as the monster's rows, which stay stacked from its top.
    std::size_t shown = 0;
    for (const auto& handle : Rows)
    {
        const MonsterAttackPatternRow* row = handle.Get();
        shown += row != nullptr && row->Object().IsActiveSelf() ? 1 : 0;
    }
    const float height =
        PANEL_PADDING * 2.0f + ROW_SIZE.y * static_cast<float>(std::max<std::size_t>(shown, 1));
    if (auto* rect = Object().GetComponent<engine::RectTransform>())
    {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    for (std::size_t i = 0; i < Rows.size(); ++i)
    {
        if (MonsterAttackPatternRow* row = Rows[i].Get())
        {
            if (auto* rowRect = row->Object().GetComponent<engine::RectTransform>())
            {
                rowRect->SetAnchoredPosition(
                    {0.0f,
                     height / 2.0f - PANEL_PADDING - ROW_SIZE.y * (static_cast<float>(i) + 0.5f)});
            }
        }
    }
}

void SmallBubbleView::ShowAppear()
{
    engine::SkeletonGraphic* bubble = Bubble.Get();
    if (bubble == nullptr)
    {
        return;
    }
    if (auto closed = bubble->SetAnimation(0, Animations::small_disappear, false);
        closed.Get() != nullptr)
    {
        closed->SetTrackTime(closed->AnimationEnd());
    }
    bubble->SetAnimation(0, Animations::small_appear, false);
    bubble->AddAnimation(0, Animations::small_idle, true, 0.0f);
}

void SmallBubbleView::ShowDisappear()
{
    engine::SkeletonGraphic* bubble = Bubble.Get();
    auto closing = bubble != nullptr ? bubble->SetAnimation(0, Animations::small_disappear, false)
                                     : engine::Handle<engine::TrackEntry>();
    const engine::Handle<SmallBubbleView> self(this);
    auto putAway = [self]
    {
        if (SmallBubbleView* live = self.Get())
        {
            live->Object().SetActive(false);
            if (const ViewLocator* directory = ViewLocator::Instance())
            {
                live->Object().SetParent(&directory->Object(), false);
            }
            live->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    };
    if (closing.Get() == nullptr)
    {
        putAway();
        return;
    }
    if (MiscUtil::IsFastAnimation())
    {
        closing->SetTimeScale(FAST_DISAPPEAR_SCALE);
    }
    closing->Completed().Subscribe([putAway](engine::TrackEntry&) { putAway(); });
}

MonsterAttackBubbleView* MonsterAttackBubbleView::Create()
{
    return ChromeTemplates::Take<MonsterAttackBubbleView>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::MONSTER_ATTACK_BUBBLE,
        "attack bubble");
}

SceneObject& MonsterAttackBubbleView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::MONSTER_ATTACK_BUBBLE);
    root.AddComponent<engine::RectTransform>().SetSize({280.0f, 110.0f});
    // The bubble's own figure opens and closes it; the parts sit on top of it.
    SceneObject& figure = Part(scenes, root, "bubble", {280.0f, 110.0f}, {});
    // The rig's bubble stretched to hold both parts side by side.
    figure.GetTransform().SetLocalScale(
        {BUBBLE_SIZE.x / RIG_BODY_SIZE.x, BUBBLE_SIZE.y / RIG_BODY_SIZE.y, 1.0f});
    engine::SkeletonGraphic& rig = FigureRigs::AttachFigure(figure, RIG);
    rig.SetRaycastTarget(false);
    auto& view = root.AddComponent<MonsterAttackBubbleView>();
    view.Bubble = rig;
    view.DetailViews[0] = DetailSlot(scenes, root, "detail-0", {-65.0f, 0.0f});
    view.DetailViews[1] = DetailSlot(scenes, root, "detail-1", {65.0f, 0.0f});
    if (root.GetComponent<ClickMonitorBehavior>() == nullptr)
    {
        root.AddComponent<ClickMonitorBehavior>();
    }
    return root;
}

Attack* MonsterAttackBubbleView::GetAttack() const
{
    return dynamic_cast<Attack*>(Data());
}

void MonsterAttackBubbleView::Sync()
{
    Attack* attack = GetAttack();
    if (attack == nullptr)
    {
        return;
    }
    // An attack without parts shows one that does nothing, without changing the attack.
    std::vector<std::shared_ptr<AttackDetail>> details;
    for (const auto& detail : attack->Details)
    {
        if (detail != nullptr)
        {
            details.push_back(detail);
        }
    }
    if (details.empty())
    {
        if (_noop == nullptr)
        {
            _noop = AttackDetail::Noop();
        }
        details.push_back(_noop);
    }
    for (std::size_t slot = 0; slot < DetailViews.size(); ++slot)
    {
        MonsterAttackDetailView* view = DetailViews[slot].Get();
        if (view == nullptr)
        {
            continue;
        }
        const bool isUsed = slot < details.size();
        view->Object().SetActive(isUsed);
        if (isUsed)
        {
            view->Bind(details[slot]);
            view->Sync();
        }
    }
}

void MonsterAttackBubbleView::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    if (!InputManager::UsingMouse)
    {
        return;
    }
    const Monster* monster = BattleMonster();
    const Attack* attack = monster != nullptr ? monster->CurrentAttack.get() : nullptr;
    std::string body;
    if (attack != nullptr)
    {
        for (const auto& detail : attack->Details)
        {
            if (detail != nullptr)
            {
                body += detail->Description + "\n";
            }
        }
    }
    if (TileToolTip* tooltip = TileToolTip::Instance())
    {
        tooltip->Show(attack != nullptr ? attack->Name : std::string(), body, HOVER_SECONDS,
                      nullptr, false);
    }
}

void MonsterAttackBubbleView::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    if (!InputManager::UsingMouse)
    {
        return;
    }
    if (TileToolTip* tooltip = TileToolTip::Instance())
    {
        tooltip->Dismiss(false);
    }
}

} // namespace game

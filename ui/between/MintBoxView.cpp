#include "ui/between/MintBoxView.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/rigs/FigureRigs.h"

#include <string>

namespace game
{
namespace
{

// Where the cards stand on the box: over its front, so that the shut box hides them whole.
constexpr float CARDS_Y = 10.0f;
constexpr engine::Vec2 HIT_SIZE{300.0f, 420.0f};

engine::SkeletonGraphic* Figure(MintBoxView& box)
{
    return box.Animation.Get();
}

void Play(MintBoxView& box, MintBoxView::Animations animation, bool loop)
{
    if (engine::SkeletonGraphic* figure = Figure(box))
    {
        figure->SetAnimation(0, MintBoxView::AnimationName(animation), loop);
    }
}

} // namespace

std::string_view MintBoxView::AnimationName(Animations animation)
{
    switch (animation)
    {
    case Animations::opening:
        return "opening";
    case Animations::idleOpened:
        return "idleOpened";
    case Animations::closing:
        return "closing";
    case Animations::idleClosed:
        return "idleClosed";
    }
    return "idleClosed";
}

engine::SceneObject& MintBoxView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::MINT_BOX);
    root.AddComponent<engine::RectTransform>().SetSize({1200.0f, 700.0f});
    auto& box = root.AddComponent<MintBoxView>();
    // The cards' layer first: while the box is shut its front draws over them.
    engine::SceneObject& cards = scenes.CreateObject("TileCanvas", root);
    cards.AddComponent<engine::RectTransform>().SetSize({1200.0f, 700.0f});
    box.TileCanvas = cards;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        engine::SceneObject& anchor = scenes.CreateObject("Slot" + std::to_string(slot), cards);
        anchor.AddComponent<engine::RectTransform>();
        anchor.GetTransform().SetLocalPosition(
            {(static_cast<float>(slot) - 1.0f) * SLOT_SPACING, CARDS_Y, 0.0f});
        box.Slots[slot] = anchor;
        // The card's own view answers taps on the board; here a clear pane over it does.
        engine::SceneObject& hit = scenes.CreateObject("Hit", anchor);
        hit.AddComponent<engine::RectTransform>().SetSize(HIT_SIZE);
        auto& glass = hit.AddComponent<engine::Image>();
        glass.SetColor(engine::Color::Clear());
        glass.SetRaycastTarget(true);
        auto& monitor = hit.AddComponent<ClickMonitorBehavior>();
        monitor.Tag = std::to_string(slot);
        box.Hits[slot] = hit;
    }
    engine::SceneObject& figure = scenes.CreateObject("Animation", root);
    figure.AddComponent<engine::RectTransform>();
    figure.GetTransform().SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, 1.0f});
    engine::SkeletonGraphic& graphic = FigureRigs::AttachFigure(figure, RIG);
    graphic.SetRaycastTarget(false);
    box.Animation = graphic;
    ChromeTemplates::RecycleOnReuse(root, box);
    return root;
}

MintBoxView* MintBoxView::Create()
{
    MintBoxView* box = ChromeTemplates::Take<MintBoxView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::MINT_BOX, "treasure chest");
    if (box == nullptr)
    {
        return nullptr;
    }
    box->Object().SetActive(true);
    box->BeginIdleAnimation();
    box->IsOpened = false;
    box->SetTileCanvasSortingOrder(TILE_CANVAS_SORT_ORDER_CLOSED);
    return box;
}

void MintBoxView::SetTileCanvasSortingOrder(int order)
{
    _tileCanvasSortingOrder = order;
    engine::SceneObject* cards = TileCanvas.Get();
    engine::SceneObject* figure = Animation.Get() != nullptr ? &Animation.Get()->Object() : nullptr;
    if (cards == nullptr || figure == nullptr)
    {
        return;
    }
    // One canvas draws the box and its cards in tree order: the higher order goes after.
    if (order >= TILE_CANVAS_SORT_ORDER_OPENED)
    {
        cards->SetAsLastSibling();
    }
    else
    {
        cards->SetSiblingIndex(figure->SiblingIndex());
    }
}

void MintBoxView::OpenBox()
{
    CoroutineHandler::Instance().StartRoutine(StartOpenBox(engine::Handle<MintBoxView>(this)));
}

engine::Routine MintBoxView::StartOpenBox(engine::Handle<MintBoxView> box)
{
    MintBoxView* live = box.Get();
    if (live == nullptr)
    {
        co_return;
    }
    Sounds::PlaySound(Sounds::MINT_BOX_OPEN);
    engine::Handle<engine::TrackEntry> opening;
    if (engine::SkeletonGraphic* figure = Figure(*live))
    {
        opening = figure->SetAnimation(0, AnimationName(Animations::opening), false);
    }
    co_await engine::WaitForTrackEntry(opening);
    if ((live = box.Get()) == nullptr)
    {
        co_return;
    }
    if (engine::SkeletonGraphic* figure = Figure(*live))
    {
        figure->AddAnimation(0, AnimationName(Animations::idleOpened), true, 0.0f);
    }
    live->SetTileCanvasSortingOrder(TILE_CANVAS_SORT_ORDER_OPENED);
    live->IsOpened = true;
}

engine::Routine MintBoxView::StartCloseBox(engine::Handle<MintBoxView> box)
{
    MintBoxView* live = box.Get();
    if (live == nullptr)
    {
        co_return;
    }
    live->SetTileCanvasSortingOrder(TILE_CANVAS_SORT_ORDER_CLOSED);
    Sounds::PlaySound(Sounds::MINT_BOX_CLOSE);
    engine::Handle<engine::TrackEntry> closing;
    if (engine::SkeletonGraphic* figure = Figure(*live))
    {
        closing = figure->SetAnimation(0, AnimationName(Animations::closing), false);
    }
    co_await engine::WaitForTrackEntry(closing);
    if ((live = box.Get()) == nullptr)
    {
        co_return;
    }
    if (engine::SkeletonGraphic* figure = Figure(*live))
    {
        figure->AddAnimation(0, AnimationName(Animations::idleClosed), true, 0.0f);
    }
}

void MintBoxView::BeginIdleAnimation()
{
    Play(*this, Animations::idleClosed, true);
}

std::string_view MintBoxView::CurrentAnimation()
{
    engine::SkeletonGraphic* figure = Figure(*this);
    engine::AnimationState* state = figure != nullptr ? figure->GetAnimationState() : nullptr;
    const engine::TrackEntry* entry = state != nullptr ? state->GetCurrent(0).Get() : nullptr;
    return entry != nullptr ? std::string_view(entry->Name()) : std::string_view();
}

void MintBoxView::Recycle()
{
    ViewLocator* locator = ViewLocator::Instance();
    engine::SceneObject* directory = locator != nullptr ? &locator->Object() : nullptr;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        engine::SceneObject* anchor = Slots[slot].Get();
        if (anchor == nullptr)
        {
            continue;
        }
        for (std::size_t i = anchor->ChildCount(); i-- > 0;)
        {
            engine::SceneObject& child = anchor->Child(i);
            if (&child == Hits[slot].Get())
            {
                continue;
            }
            child.SetActive(false);
            child.SetParent(directory, false);
        }
    }
    IsOpened = false;
    SetTileCanvasSortingOrder(TILE_CANVAS_SORT_ORDER_CLOSED);
}

} // namespace game

#include "ui/views/DrawnBoardActionViews.h"

#include "core/View.h"
#include "effects/sound/VelkinSoundBoard.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/TopBar.h"
#include "rules/TileUtil.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/PerkViews.h"
#include "ui/hud/TopBarView.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/Prohibited.h"
#include "ui/views/TileView.h"

namespace game
{
namespace
{

// A trap's card rattles for a third of a second before it springs.
constexpr double TRAP_SHAKE_DELAY_SECONDS = 0.2;
constexpr double TRAP_SHAKE_SECONDS = 0.8;
constexpr float TRAP_SHAKE_STRENGTH = 100.0f;
constexpr int TRAP_SHAKE_VIBRATO = 10;
constexpr float TRAP_SHAKE_RANDOMNESS = 90.0f;

engine::SceneObject* ViewObjectOf(const ViewModel& model)
{
    View* view = model.GetView();
    return view != nullptr ? &view->Object() : nullptr;
}

DeckRemainingView* DeckCounter()
{
    auto* bar = dynamic_cast<TopBarView*>(TopBar::Instance());
    return bar != nullptr ? bar->DeckRemaining.Get() : nullptr;
}

} // namespace

void DrawnBoardActionViews::SyncDeckRemaining()
{
    if (DeckRemainingView* counter = DeckCounter())
    {
        counter->Sync();
    }
}

void DrawnBoardActionViews::UpdateNextTileView()
{
    if (DeckRemainingView* counter = DeckCounter())
    {
        counter->UpdateNextTileView();
    }
}

std::optional<engine::Vec3> DrawnBoardActionViews::FloorCellPosition(int cell) const
{
    return GameScene::CellPosition(cell);
}

std::optional<engine::Vec3> DrawnBoardActionViews::PerkViewPosition(const std::string& perkId) const
{
    const BoardView* board = DungeonViews::Board();
    const engine::SceneObject* row = board != nullptr ? board->TraitStickerLayoutRoot() : nullptr;
    const TraitStickerView* sticker =
        row != nullptr ? BoardPerkStickers::ById(*row, perkId) : nullptr;
    if (sticker == nullptr)
    {
        return std::nullopt;
    }
    return sticker->GetTransform().Position();
}

engine::Routine DrawnBoardActionViews::ShakeTileView(Tile& tile)
{
    engine::SceneObject* object = ViewObjectOf(tile);
    if (object == nullptr)
    {
        co_return;
    }
    // The view may be put away while the routine waits: it is looked up again each time.
    const engine::Handle<engine::SceneObject> view(object);
    co_await engine::WaitSeconds(TRAP_SHAKE_DELAY_SECONDS);
    if (engine::SceneObject* live = view.Get())
    {
        engine::ShakePosition(live->Manager().GetEngine().GetTweens(), *live, TRAP_SHAKE_SECONDS,
                              engine::Vec3{TRAP_SHAKE_STRENGTH, TRAP_SHAKE_STRENGTH, 0.0f},
                              TRAP_SHAKE_VIBRATO, TRAP_SHAKE_RANDOMNESS);
    }
    co_await engine::WaitSeconds(TRAP_SHAKE_SECONDS);
    if (engine::SceneObject* live = view.Get())
    {
        live->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void DrawnBoardActionViews::SetDepthShadow(Tile& tile, bool isOn)
{
    // Off, the shadow leaves the view's scale to whoever grows it from nothing.
    engine::SceneObject* object = ViewObjectOf(tile);
    if (auto* shadow = object != nullptr ? object->GetComponent<DepthDependentShadow>() : nullptr)
    {
        shadow->SetEnabled(isOn);
    }
}

void DrawnBoardActionViews::RemoveProhibitedMarker(Tile& tile)
{
    if (auto* view = dynamic_cast<TileView*>(tile.GetView()))
    {
        Prohibited::RemoveFrom(*view);
    }
}

void DrawnBoardActionViews::SetTileViewScale(Tile& tile, float scale)
{
    if (engine::SceneObject* object = ViewObjectOf(tile))
    {
        // A scale tween still running on the view (a replacement growing into its cell) would
        // take the scale straight back.
        object->Manager().GetEngine().GetTweens().Complete(*object);
        object->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

engine::Routine DrawnBoardActionViews::TweenTileViewScale(Tile& tile, float scale, float seconds,
                                                          bool inCirc)
{
    engine::SceneObject* object = ViewObjectOf(tile);
    if (object == nullptr)
    {
        co_return;
    }
    engine::Tweens& tweens = object->Manager().GetEngine().GetTweens();
    tweens.Complete(*object);
    engine::ScaleTo(tweens, *object, engine::Vec3{scale, scale, 1.0f}, seconds)
        .SetEase(inCirc ? engine::Ease::InCirc : engine::Ease::OutQuad);
    co_await engine::WaitSeconds(seconds);
}

void DrawnBoardActionViews::ShowHeroFormChange(Hero& hero, const std::string& effectsAsset)
{
    engine::SceneObject* object = ViewObjectOf(hero);
    if (object == nullptr)
    {
        return;
    }
    // The bubble lies on the screen's layer, so the effect goes to the world point under it.
    const auto* shownBubble = dynamic_cast<const HeroBubbleView*>(hero.View());
    TileUtil::ShowFx(shownBubble != nullptr ? shownBubble->WorldPoint()
                                            : object->GetTransform().Position(),
                     effectsAsset);
    // The new form's figure replaces the old one on the bar's bubble and on the hero card.
    TopBarView* bar = TopBarView::Current();
    if (HeroBubbleView* bubble = bar != nullptr ? bar->Bubble.Get() : nullptr)
    {
        bubble->Invalidate();
    }
    if (auto* card = dynamic_cast<HeroCardView*>(hero.View()))
    {
        card->ForceSkeletonResync();
    }
}

void DrawnBoardActionViews::SilenceNarrator(float /*seconds*/)
{
    VelkinSoundBoard::SilenceVelkin1Second();
}

} // namespace game

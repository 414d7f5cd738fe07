/*
 * Holds the behaviour that tile views share. Sync draws nothing itself and only notifies the
 * listeners of OnSync, while the highlight and the lift act directly on the view's scene objects.
 * GetTile gives null when the attached data is not a Tile, so callers must check it.
 */
#include "ui/views/TileView.h"

#include "core/ViewModel.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Tile.h"

#include <stdexcept>

namespace game
{
namespace
{

constexpr float RAISED_Z = -50.0f;
constexpr double RAISE_SECONDS = 0.25;

} // namespace

Tile* TileView::GetTile() const
{
    return dynamic_cast<Tile*>(Data());
}

void TileView::Sync()
{
    if (OnSync.HasSubscribers())
    {
        OnSync.Raise();
    }
}

void TileView::CreateView()
{
    throw std::logic_error("not implemented");
}

void TileView::ShowHighlight(bool showHighlight)
{
    ShowHighlight(showHighlight, engine::Color::White());
}

void TileView::ShowHighlight(bool showHighlight, engine::Color color)
{
    engine::Image* highlight = Highlight.Get();
    if (highlight == nullptr)
    {
        return;
    }
    highlight->SetColor(color);
    highlight->Object().SetActive(showHighlight);
}

void TileView::Raise()
{
    // The target is an absolute local depth, so repeated calls still end at -50.
    engine::LocalMoveZTo(Scenes().GetEngine().GetTweens(), Object(), RAISED_Z, RAISE_SECONDS);
}

void TileView::Lower()
{
    engine::LocalMoveZTo(Scenes().GetEngine().GetTweens(), Object(), 0.0f, RAISE_SECONDS);
}

} // namespace game

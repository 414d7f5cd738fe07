#include "ui/views/TileViews.h"

#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "ui/views/AbilityView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MinionView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"

#include <stdexcept>
#include <string>

namespace game
{

std::string_view TileViews::TemplateOf(const Tile& tile)
{
    if (tile.AsItem() != nullptr)
    {
        return CoreUiAssetsLoader::ITEM_TILE;
    }
    if (tile.AsAbility() != nullptr)
    {
        return CoreUiAssetsLoader::ABILITY_TILE;
    }
    if (tile.AsMonster() != nullptr)
    {
        return CoreUiAssetsLoader::MONSTER_TILE;
    }
    if (tile.AsMinion() != nullptr)
    {
        return CoreUiAssetsLoader::MinionTile;
    }
    return {};
}

TileView& TileViews::Create(Tile& tile)
{
    if (tile.AsItem() != nullptr)
    {
        return ItemView::Create();
    }
    if (tile.AsAbility() != nullptr)
    {
        return AbilityView::Create();
    }
    // A minion is a unit with a card of its own; it is asked before the monster.
    if (tile.AsMinion() != nullptr)
    {
        return MinionView::Create();
    }
    if (tile.AsMonster() != nullptr)
    {
        return MonsterView::Create();
    }
    throw std::logic_error("No reason for an empty tile to create a view");
}

TileView* TileViews::Bind(Tile& tile)
{
    if (auto* existing = dynamic_cast<TileView*>(tile.GetView()))
    {
        // A released view goes back to its pool while the tile may still name it; once the pool
        // has lent it to another tile it is no longer this tile's, and a fresh one is made.
        if (existing->GetTile() == &tile)
        {
            return existing;
        }
        tile.SetView(nullptr);
    }
    TileView* view = nullptr;
    try
    {
        view = &Create(tile);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error("No view for tile \"" + tile.Id + "\" from template \"" +
                           std::string(TemplateOf(tile)) + "\": " + error.what());
        return nullptr;
    }
    view->Attach(&tile);
    if (tile.AsItem() != nullptr || tile.AsAbility() != nullptr)
    {
        // Through the view, so that the price renderer has the last word on the board.
        PrimaryAttributeRenderer::AddTo(*view);
        view->Sync();
    }
    return view;
}

void TileViews::Release(Tile& tile)
{
    auto* view = dynamic_cast<TileView*>(tile.GetView());
    if (view == nullptr)
    {
        return;
    }
    view->Release();
    view->Object().SetActive(false);
}

void TileViews::Install()
{
    TileExt::SetViewMaker([](const Tile& /*source*/, Tile& copy) { Bind(copy); });
}

} // namespace game

#include "ui/views/Prohibited.h"

#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "rules/BeltManager.h"
#include "ui/views/TileView.h"

#include <stdexcept>
#include <utility>

namespace game
{
namespace
{

Prohibited::BoardTapRestorer& Restorer()
{
    static Prohibited::BoardTapRestorer restorer;
    return restorer;
}

} // namespace

void Prohibited::SetBoardTapRestorer(BoardTapRestorer restorer)
{
    Restorer() = std::move(restorer);
}

Prohibited& Prohibited::AddTo(TileView& view)
{
    if (Prohibited* existing = view.Object().GetComponent<Prohibited>())
    {
        return *existing;
    }
    return view.Object().AddComponent<Prohibited>();
}

void Prohibited::RemoveFrom(TileView& view)
{
    for (Prohibited* marker : view.Object().GetComponents<Prohibited>())
    {
        view.Scenes().DestroyImmediate(*marker);
    }
}

bool Prohibited::IsOn(const TileView& view)
{
    return view.Object().GetComponent<Prohibited>() != nullptr;
}

void Prohibited::OnCreate()
{
    _tileView = Object().GetComponent<TileView>();
    try
    {
        engine::SceneObject& icon =
            Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::PROHIBITED_ICON, true);
        icon.SetParent(&Object(), false);
        icon.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        icon.SetAsLastSibling();
        _icon = icon;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Missing template \"") +
                           CoreUiAssetsLoader::PROHIBITED_ICON + "\": " + error.what());
    }
}

void Prohibited::OnDestroy()
{
    if (engine::SceneObject* icon = _icon.Get())
    {
        icon->SetActive(false);
    }
    TileView* view = _tileView.Get();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (view == nullptr || dungeon == nullptr || view->IsBeingDestroyed())
    {
        return;
    }
    const Belt* belt = BeltManager::Instance().CurrentBelt();
    Tile* tile = view->GetTile();
    if (belt != nullptr && tile != nullptr && belt->ContainsTile(tile))
    {
        return;
    }
    if (Restorer())
    {
        Restorer()(*view);
    }
}

} // namespace game

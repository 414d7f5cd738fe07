#include "tests/screens/StandInTileViews.h"

#include "core/Stat.h"
#include "core/View.h"
#include "core/assets/Assets.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "ui/dungeon/DungeonViews.h"

#include <string>

namespace game::testing
{
namespace
{

void SetLabel(engine::SceneObject& root, const char* name, const std::string& text)
{
    if (engine::SceneObject* child = root.FindChild(name))
    {
        if (auto* label = child->GetComponent<engine::TextGraphic>())
        {
            label->SetText(text);
        }
    }
}

class StandInTileView final : public View
{
public:
    void Sync() override
    {
        auto* tile = dynamic_cast<Tile*>(Data());
        if (tile == nullptr)
        {
            return;
        }
        engine::SceneObject& root = Object();
        SetLabel(root, "name", tile->Name);
        if (const Monster* monster = tile->AsMonster())
        {
            SetLabel(root, "left", "");
            SetLabel(root, "right", std::to_string(monster->CurrentHp()));
        }
        else if (const Item* item = tile->AsItem())
        {
            SetLabel(root, "left", std::to_string(item->GetGoldCost()));
            SetLabel(root, "right",
                     item->Durability != nullptr ? std::to_string(item->Durability->Current()) : "");
        }
        else
        {
            SetLabel(root, "left", "");
            SetLabel(root, "right", "");
        }
    }
};

const char* TemplateOf(const Tile& tile)
{
    if (tile.AsMonster() != nullptr)
    {
        return CoreUiAssetsLoader::MONSTER_TILE;
    }
    if (tile.AsMinion() != nullptr)
    {
        return CoreUiAssetsLoader::MinionTile;
    }
    if (tile.AsItem() != nullptr)
    {
        return CoreUiAssetsLoader::ITEM_TILE;
    }
    return CoreUiAssetsLoader::ABILITY_TILE;
}

} // namespace

void InstallStandInTileViews()
{
    DungeonViews::SetTileViewFactory(
        [](Tile& tile)
        {
            engine::SceneObject& object =
                Assets::CoreUiAssets.CreateGameObject(TemplateOf(tile), false);
            auto* view = object.GetComponent<StandInTileView>();
            if (view == nullptr)
            {
                view = &object.AddComponent<StandInTileView>();
            }
            view->Attach(&tile);
        });
}

} // namespace game::testing

#pragma once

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

// Tile views made from the core interface pack's card templates, showing a tile's name and its
// numbers, for the screens and benchmarks that need tiles on the board before the game's own
// tile views are installed.
namespace game::testing
{
namespace standin
{

inline void SetLabel(engine::SceneObject& root, const char* name, const std::string& text)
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
                     item->Durability != nullptr ? std::to_string(item->Durability->Current())
                                                 : "");
        }
        else
        {
            SetLabel(root, "left", "");
            SetLabel(root, "right", "");
        }
    }
};

inline const char* TemplateOf(const Tile& tile)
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

} // namespace standin

inline void InstallStandInTileViews()
{
    DungeonViews::SetTileViewFactory(
        [](Tile& tile)
        {
            engine::SceneObject& object =
                Assets::CoreUiAssets.CreateGameObject(standin::TemplateOf(tile), false);
            auto* view = object.GetComponent<standin::StandInTileView>();
            if (view == nullptr)
            {
                view = &object.AddComponent<standin::StandInTileView>();
            }
            view->Attach(&tile);
        });
}

} // namespace game::testing

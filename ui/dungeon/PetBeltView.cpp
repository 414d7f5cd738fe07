#include "ui/dungeon/PetBeltView.h"

#include "core/View.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "rules/BeltManager.h"
#include "ui/dungeon/BeltItemTapListener.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"

namespace game
{

PetBeltView& PetBeltView::Create(Minion& companion, Belt& belt, engine::SceneObject& parent)
{
    engine::SceneObject& object = parent.Manager().CreateObject("PetBeltView", parent);
    object.GetTransform().SetPosition({0.0f, DungeonViews::BELT_Y, 0.0f});
    auto& view = object.AddComponent<PetBeltView>();
    view.SetCompanion(&companion);
    view.Attach(belt);
    view.Sync();
    return view;
}

void PetBeltView::Sync()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        if (engine::SceneObject* parent = BeltSlot(slot))
        {
            for (engine::SceneObject* child : parent->Children())
            {
                child->SetActive(false);
                child->SetParent(nullptr, true);
            }
        }
    }
    Belt* belt = GetBelt();
    for (int slot = 0; belt != nullptr && slot < SLOT_COUNT; ++slot)
    {
        const std::shared_ptr<Tile> tile = belt->TileAt(slot);
        if (tile == nullptr)
        {
            continue;
        }
        DungeonViews::CreateTileView(*tile);
        View* view = tile->GetView();
        engine::SceneObject* parent = BeltSlot(slot);
        if (view == nullptr || parent == nullptr)
        {
            continue;
        }
        engine::SceneObject& object = view->Object();
        if (object.GetComponent<BeltItemTapListener>() == nullptr)
        {
            object.AddComponent<BeltItemTapListener>();
        }
        if (auto* tileView = dynamic_cast<TileView*>(view))
        {
            PrimaryAttributeRenderer::AddTo(*tileView).Sync();
        }
        object.SetParent(parent, false);
        object.GetTransform().SetLocalPosition({});
        object.GetTransform().SetLocalScale(
            {DungeonViews::BELT_TILE_SCALE, DungeonViews::BELT_TILE_SCALE, 1.0f});
        object.SetActive(true);
    }
    MoveAboveUi();
}

engine::Tween& PetBeltView::Hide()
{
    Scenes().GetEngine().GetTweens().Kill(Object(), false);
    const engine::Handle<engine::SceneObject> self(Object());
    return DungeonBeltView::Hide().OnComplete(
        [self]
        {
            if (engine::SceneObject* object = self.Get())
            {
                object->SetActive(false);
            }
        });
}

void PetBeltView::MoveAboveUi()
{
    if (engine::SceneObject* above = DungeonViews::AboveDungeon())
    {
        Object().SetParent(above, true);
        Object().SetAsLastSibling();
    }
}

void PetBeltView::HandleInput()
{
    Belt* current = BeltManager::Instance().CurrentBelt();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (current == nullptr || current->View() != this || dungeon == nullptr ||
        dungeon->Hero == nullptr || dungeon->Hero->CurrentHp() <= 0)
    {
        return;
    }
    SelectByKey(*current);
}

} // namespace game

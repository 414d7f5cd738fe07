#pragma once

#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "presenters/UnidentifiedLook.h"
#include "ui/views/TileView.h"

#include <array>
#include <vector>

namespace game
{

class Item;

// The view of an item tile: its picture, price, primary attribute, durability pips, piercing
// icon, the overlay of an item that cannot be used now, and the keyboard selection arrow.
class ItemView final : public TileView,
                       public Reusable,
                       public AcquirableTileView,
                       public UnidentifiedLook
{
public:
    static constexpr int MAX_DURABILITY = 3;

    // A fresh or pooled view from "item-tile", recycled and with its tweens killed.
    static ItemView& Create();

    // The attached item; none for any other model.
    Item* GetItem() const;

    void Attach(ViewModel* data) override;
    void Detach() override;
    void Sync() override;
    // Every field shows from the next frame on, for a close look at the tile.
    void ShowAllFields() override;
    void Dim(bool shouldDim) override;
    void RightActionSelected() override;
    void LeftActionSelected() override;
    std::string GetLeftActionButtonText() const override;
    void SetLeftActionButtonText(std::string /*text*/) override {}
    std::string GetRightActionButtonText() const override;
    void SetRightActionButtonText(std::string /*text*/) override {}
    void OnFinishedAddingToBelt() override;
    void Recycle() override;
    void ShowUnidentified() override;

    PrimaryAttributeType GetPrimaryAttributeType() const override;
    engine::SceneObject* GetPrimaryAttributeContainer() const override
    {
        return PrimaryAttributeContainer.Get();
    }
    engine::Image* GetPrimaryAttributeSprite() const override
    {
        return PrimaryAttributeImage.Get();
    }
    engine::TextGraphic* GetPrimaryAttributeTextField() const override
    {
        return PrimaryAttributeText.Get();
    }
    std::string GetPrimaryAttributeValue() const override;
    engine::SceneObject* GetCostContainer() const override { return CostContainer.Get(); }
    engine::SceneObject* GetDurabilityContainer() const override
    {
        return DurabilityContainer.Get();
    }
    engine::SceneObject* GetSelectionArrow() const override { return SelectionArrow.Get(); }

    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Image> Sprite;
    engine::Handle<engine::SceneObject> CostContainer;
    engine::Handle<engine::TextGraphic> CostText;
    engine::Handle<engine::SceneObject> PrimaryAttributeContainer;
    engine::Handle<engine::Image> PrimaryAttributeImage;
    engine::Handle<engine::TextGraphic> PrimaryAttributeText;
    engine::Handle<engine::SceneObject> SelectionArrow;
    engine::Handle<engine::Image> PiercingIcon;
    engine::Handle<engine::SceneObject> ProhibitedOverlay;
    engine::Handle<engine::SceneObject> DurabilityContainer;
    std::vector<engine::Handle<engine::Image>> DurabilityIcons;
    engine::Event<ItemView&> DataAttached;

private:
    void SubscribeToDurability();
    void UnsubscribeFromDurability();
    void SyncDurability(const Item& item);

    Item* _durabilityOwner = nullptr;
    engine::EventToken _durabilityToken{};
};

} // namespace game

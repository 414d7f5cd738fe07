#pragma once

#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "presenters/UnidentifiedLook.h"
#include "ui/views/TileView.h"

namespace game
{

class Ability;

// The view of an ability tile (spells, stances, curses, blessings): its icon on a tinted
// ground, the price, the primary attribute, the recharge counter, the infinity sign for
// unlimited uses, the blessing and curse glows, and the prohibited mark while a belt ability
// cannot be used.
class AbilityView final : public TileView,
                          public Reusable,
                          public AcquirableTileView,
                          public UnidentifiedLook
{
public:
    // A fresh or pooled view from "ability-tile" at scale 1 with its tweens killed; a reused
    // one sheds the components added to it during its last use.
    static AbilityView& Create();

    Ability* GetAbility() const;

    void Attach(ViewModel* data) override;
    void Detach() override;
    void Sync() override;
    // Every field shows from the next frame on, for a close look at the tile.
    void ShowAllFields() override;
    // Draws the given ability; a companion's abilities are drawn without prohibited marks.
    void SyncWith(Tile* data, bool showProhibited);
    void Dim(bool shouldDim) override;
    void RightActionSelected() override;
    void LeftActionSelected() override;
    std::string GetLeftActionButtonText() const override;
    void SetLeftActionButtonText(std::string /*text*/) override {}
    std::string GetRightActionButtonText() const override;
    void SetRightActionButtonText(std::string /*text*/) override {}
    void SetRaycastEnabled(bool isEnabled) override;
    void ShowRechargeOverlay(int amount);
    void HideRechargeOverlay();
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
    // No caller asks an ability for durability pips; throws std::logic_error.
    engine::SceneObject* GetDurabilityContainer() const override;
    engine::SceneObject* GetSelectionArrow() const override { return SelectionArrow.Get(); }

    engine::Handle<engine::Image> Background;
    // The card's frame: it takes the colour of a curse, a blessing or a fixed tile.
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Image> AbilityTint;
    engine::Handle<engine::SceneObject> CostContainer;
    engine::Handle<engine::Image> CostIcon;
    engine::Handle<engine::TextGraphic> CostText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::SceneObject> InfinitySymbol;
    engine::Handle<engine::SceneObject> SelectionArrow;
    engine::Handle<engine::SceneObject> RechargeOverlay;
    engine::Handle<engine::TextGraphic> RechargeText;
    engine::Handle<engine::SceneObject> PrimaryAttributeContainer;
    engine::Handle<engine::Image> PrimaryAttributeImage;
    engine::Handle<engine::TextGraphic> PrimaryAttributeText;
    engine::Handle<engine::Image> blessingFx;
    engine::Handle<engine::Image> curseFx;
    engine::Event<AbilityView&> DataAttached;

protected:
    void OnDestroy() override;

private:
    void UnsubscribeFromAcquired();

    Ability* _acquiredOwner = nullptr;
    engine::EventToken _acquiredToken{};
};

} // namespace game

#pragma once

#include "engine/Event.h"
#include "ui/views/TileView.h"

namespace game
{

class Minion;
class MonsterView;

// A minion or a companion: on the board a tile to take, in the belt a unit that fights beside
// the hero. Its figure, heart, badges and buffs are drawn by an embedded monster view that has
// no monster of its own; it adds an attack badge, a block badge that turns gold while a parry
// will trigger and, for a companion in the belt, the companion's own abilities.
class MinionView final : public TileView,
                         public Reusable,
                         public AcquirableTileView,
                         public UnitView
{
public:
    static MinionView& Create();

    Minion* GetMinion() const;

    void Attach(ViewModel* data) override;
    void Detach() override;
    void Sync() override;
    void SyncWith(Minion& minion);
    void SyncCompanionSkin();
    void RightActionSelected() override;
    void Recycle() override;
    void ShowBlock();
    void HideBlock();
    bool IsShowingParry() const { return _isShowingParry; }

    PrimaryAttributeType GetPrimaryAttributeType() const override
    {
        return PrimaryAttributeType::None;
    }
    engine::SceneObject* GetPrimaryAttributeContainer() const override { return nullptr; }
    engine::Image* GetPrimaryAttributeSprite() const override { return nullptr; }
    engine::TextGraphic* GetPrimaryAttributeTextField() const override { return nullptr; }
    std::string GetPrimaryAttributeValue() const override { return {}; }
    engine::SceneObject* GetCostContainer() const override { return nullptr; }
    engine::SceneObject* GetDurabilityContainer() const override { return nullptr; }
    engine::SceneObject* GetSelectionArrow() const override { return SelectionArrow.Get(); }

    void PlayAttackAnimation() override;
    engine::Routine StartPlayAttackAnimation() override;
    void ShowHit(int amount) override;
    void ShowDeathIndicator(bool shouldShow) override;
    engine::Routine StartAttackAnimationSequence(engine::Vec3 destination) override;
    engine::SceneObject* GetHeartView() const override;
    engine::SceneObject* GetViewObject() const override { return &Object(); }
    engine::SceneObject* GetAttackIconView() const override { return AttackIcon.Get(); }

    engine::Handle<game::MonsterView> MonsterView;
    engine::Handle<engine::SceneObject> SelectionArrow;
    engine::Handle<engine::SceneObject> AttackIcon;
    engine::Handle<engine::TextGraphic> AttackValue;
    engine::Handle<engine::SceneObject> companionAbilityRoot;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void UnsubscribeFromHp();
    void OnHpChanged(int value);

    engine::Vec3 _attackIconLocalPosition{};
    bool _isDead = false;
    bool _isShowingParry = false;
    Minion* _hpOwner = nullptr;
    engine::EventToken _hpToken{};
};

} // namespace game

#include "ui/views/MinionView.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/Assets.h"
#include "core/assets/BaseAssetLoader.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BattleCalculator.h"
#include "rules/BeltManager.h"
#include "rules/BeltUtil.h"
#include "rules/ParryUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "ui/views/AbilityView.h"
#include "ui/views/BuffListView.h"
#include "ui/views/HeartView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/Prohibited.h"
#include "ui/views/UnitMotion.h"
#include "ui/views/ViewArt.h"

#include <string>

namespace game
{
namespace
{

constexpr const char* SWAP_HEROES = "SwapHeroes";

Monster* BattleMonster()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster.get()
                                                            : nullptr;
}

} // namespace

MinionView& MinionView::Create()
{
    engine::SceneObject& object =
        Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::MinionTile, true);
    auto* view = object.GetComponent<MinionView>();
    if (view == nullptr)
    {
        throw engine::AssetNotFoundError(std::string("template \"") +
                                         CoreUiAssetsLoader::MinionTile + "\" has no minion view");
    }
    view->Recycle();
    Prohibited::RemoveFrom(*view);
    return *view;
}

void MinionView::OnCreate()
{
    if (engine::SceneObject* icon = AttackIcon.Get())
    {
        _attackIconLocalPosition = icon->GetTransform().LocalPosition();
    }
}

void MinionView::OnDestroy()
{
    UnsubscribeFromHp();
    TileView::OnDestroy();
}

Minion* MinionView::GetMinion() const
{
    Tile* tile = GetTile();
    return tile != nullptr ? tile->AsMinion() : nullptr;
}

void MinionView::Recycle()
{
    ViewArt::Show(AttackIcon.Get(), true);
    ViewArt::SetText(NameText.Get(), {});
    ShowDeathIndicator(false);
    _isDead = false;
    _isShowingParry = false;
    BaseAssetLoader::CleanupAddedComponents(Object(), this);
}

void MinionView::Attach(ViewModel* data)
{
    auto* minion = dynamic_cast<Minion*>(dynamic_cast<Tile*>(data));
    TileView::Attach(data);
    game::MonsterView* embedded = MonsterView.Get();
    if (embedded != nullptr && embedded->BuffListView.Get() != nullptr)
    {
        embedded->BuffListView->AttachUnit(minion, this);
    }
    if (minion != nullptr)
    {
        SyncWith(*minion);
    }
}

void MinionView::UnsubscribeFromHp()
{
    if (_hpOwner != nullptr && GetMinion() == _hpOwner && _hpOwner->Hp != nullptr)
    {
        _hpOwner->Hp->Updated.Unsubscribe(_hpToken);
    }
    _hpOwner = nullptr;
    _hpToken = {};
}

void MinionView::SyncWith(Minion& minion)
{
    UnsubscribeFromHp();
    if (minion.Hp != nullptr)
    {
        _hpOwner = &minion;
        _hpToken = minion.Hp->Updated.Subscribe([this](int value) { OnHpChanged(value); });
    }
    if (game::MonsterView* embedded = MonsterView.Get())
    {
        if (HeartView* heart = embedded->HealthView.Get())
        {
            heart->Attach(&minion, this);
        }
        embedded->MakeFigure(minion.SkeletalAsset, minion.Skin);
    }
    Sync();
    SyncCompanionSkin();
}

void MinionView::SyncCompanionSkin()
{
    auto* companion = dynamic_cast<Companion*>(GetMinion());
    game::MonsterView* embedded = MonsterView.Get();
    if (companion == nullptr || embedded == nullptr || embedded->Figure() == nullptr)
    {
        return;
    }
    if (companion->Level >= 0 && companion->Level < static_cast<int>(companion->Skins.size()))
    {
        embedded->Figure()->SetSkin(companion->Skins[static_cast<std::size_t>(companion->Level)]);
    }
}

void MinionView::OnHpChanged(int value)
{
    Minion* minion = GetMinion();
    if (minion != nullptr && value == 0 && !_isDead &&
        static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit) == minion)
    {
        _isDead = true;
        Sounds::PlaySound(minion->DeathVo);
    }
    Sync();
}

void MinionView::Detach()
{
    UnsubscribeFromHp();
    if (game::MonsterView* embedded = MonsterView.Get())
    {
        if (HeartView* heart = embedded->HealthView.Get())
        {
            heart->Detach();
        }
    }
    TileView::Detach();
}

void MinionView::Sync()
{
    Minion* minion = GetMinion();
    game::MonsterView* embedded = MonsterView.Get();
    if (minion == nullptr || embedded == nullptr)
    {
        return;
    }
    SyncName(*minion);
    if (HeartView* heart = embedded->HealthView.Get())
    {
        heart->Sync();
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    auto* companion = dynamic_cast<Companion*>(minion);
    const bool isInBelt =
        dungeon != nullptr && dungeon->Belt != nullptr && dungeon->Belt->ContainsTile(minion);
    if (companion != nullptr && isInBelt)
    {
        if (companion->Belt == nullptr)
        {
            return;
        }
        engine::SceneObject* root = companionAbilityRoot.Get();
        ViewArt::Show(root, true);
        const auto tiles = companion->Belt->SafeTiles();
        for (std::size_t slot = 1; root != nullptr && slot < tiles.size(); ++slot)
        {
            const auto& tile = tiles[slot];
            if (tile == nullptr || tile->Id == SWAP_HEROES || root->ChildCount() < slot)
            {
                continue;
            }
            if (auto* abilityView = root->Child(slot - 1).GetComponent<AbilityView>())
            {
                abilityView->SyncWith(tile.get(), false);
            }
        }
    }
    else
    {
        ViewArt::Show(companionAbilityRoot.Get(), false);
    }
    ViewArt::Show(embedded->EliteIcon.Get(), false);
    ViewArt::Show(embedded->SpecialIcon.Get(), false);
    const int armor = minion->GetArmor();
    if (armor > 0)
    {
        ViewArt::SetText(embedded->ArmorText.Get(), std::to_string(armor));
    }
    ViewArt::Show(embedded->ArmorWidget.Get(), armor > 0);
    if (dungeon != nullptr && minion->BlockAmount() > 0)
    {
        ShowBlock();
    }
    else
    {
        HideBlock();
    }
    ViewArt::Show(embedded->BurnShader.Get(), false);
    ViewArt::Show(embedded->FreezeEffect.Get(), false);
    ViewArt::Show(embedded->markedGraphic.Get(), false);
    Provider* provider = minion->Provider;
    Belt* belt = BeltManager::Instance().CurrentBelt();
    if (belt == nullptr && provider != nullptr)
    {
        belt = provider->GetBelt();
    }
    Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
    if (belt != nullptr && hero != nullptr)
    {
        if (BeltUtil::CanActivateTile(*hero, *minion, *belt))
        {
            Prohibited::RemoveFrom(*this);
        }
        else if (belt->ContainsTile(minion))
        {
            Prohibited::AddTo(*this);
        }
    }
    ViewArt::Show(embedded->WarningIcon.Get(), false);
    if (game::BuffListView* buffs = embedded->BuffListView.Get())
    {
        buffs->Sync();
    }
    if (engine::SceneObject* icon = AttackIcon.Get())
    {
        icon->GetTransform().SetLocalPosition(_attackIconLocalPosition);
    }
    ViewArt::SetText(AttackValue.Get(), std::to_string(BattleCalculator::CalculateDamageDoneByHero(
                                            minion, BattleMonster(), belt)));
}

void MinionView::ShowBlock()
{
    game::MonsterView* embedded = MonsterView.Get();
    Minion* minion = GetMinion();
    engine::SceneObject* shield = embedded != nullptr ? embedded->ShieldIcon.Get() : nullptr;
    if (shield == nullptr || minion == nullptr)
    {
        return;
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    if (!shield->IsActiveSelf())
    {
        tweens.Kill(*shield, false);
        shield->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::ScaleTo(tweens, *shield, {1.0f, 1.0f, 1.0f}, 0.3).SetEase(engine::Ease::OutBack);
    }
    _isShowingParry = ParryUtil::WillParryTrigger();
    if (auto* image = shield->GetComponentInChildren<engine::Image>(true))
    {
        ViewArt::SetSprite(image, Assets::ASSET_BUNDLE_CORE_UI,
                           _isShowingParry ? CoreUiAssetsLoader::ICON_GOLD_BLOCK
                                           : CoreUiAssetsLoader::ICON_ARMOR);
    }
    shield->SetActive(true);
    ViewArt::SetText(embedded->ShieldText.Get(), std::to_string(minion->BlockAmount()));
    Monster* monster = BattleMonster();
    const bool pierced = monster != nullptr && monster->CurrentAttack != nullptr &&
                         monster->CurrentAttack->IsPiercing();
    if (engine::SceneObject* mark = embedded->BlockProhibited.Get())
    {
        mark->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        mark->SetActive(pierced);
    }
}

void MinionView::HideBlock()
{
    _isShowingParry = false;
    game::MonsterView* embedded = MonsterView.Get();
    if (embedded == nullptr)
    {
        return;
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    engine::Handle<engine::SceneObject> shield = embedded->ShieldIcon;
    engine::Handle<engine::SceneObject> mark = embedded->BlockProhibited;
    if (mark.Get() != nullptr)
    {
        engine::ScaleTo(tweens, *mark, 0.0f, 0.2);
    }
    if (shield.Get() == nullptr || !shield->IsActiveSelf())
    {
        ViewArt::Show(mark.Get(), false);
        return;
    }
    engine::ScaleTo(tweens, *shield, 0.0f, 0.2)
        .OnComplete(
            [shield, mark]
            {
                ViewArt::Show(shield.Get(), false);
                ViewArt::Show(mark.Get(), false);
            });
}

void MinionView::RightActionSelected()
{
    if (Minion* minion = GetMinion())
    {
        Timeline::Instance().QueueAction(
            std::make_shared<AddTileToBeltFromBoardTask>(minion->shared_from_this(), false));
    }
}

void MinionView::PlayAttackAnimation()
{
    CoroutineHandler::Instance().StartRoutine(StartPlayAttackAnimation());
}

engine::Routine MinionView::StartPlayAttackAnimation()
{
    if (Minion* minion = GetMinion())
    {
        Sounds::PlaySound(minion->AttackSfx);
        Sounds::PlaySound(minion->AttackVo);
    }
    engine::Handle<game::MonsterView> embedded = MonsterView;
    if (embedded.Get() != nullptr)
    {
        co_await embedded->StartShowAttackAnimation();
    }
}

void MinionView::ShowHit(int amount)
{
    Minion* minion = GetMinion();
    if (minion != nullptr && minion->CurrentHp() > 0 &&
        (amount <= 0 || minion->BlockAmount() < amount))
    {
        Sounds::PlaySound(minion->HurtVo);
    }
    if (game::MonsterView* embedded = MonsterView.Get())
    {
        embedded->ShowHitAnimation();
    }
}

void MinionView::ShowDeathIndicator(bool shouldShow)
{
    if (game::MonsterView* embedded = MonsterView.Get())
    {
        embedded->ShowDeathIndicator(shouldShow);
    }
}

engine::Routine MinionView::StartAttackAnimationSequence(engine::Vec3 destination)
{
    return UnitMotion::FlyAttackIcon(AttackIcon.Get(), destination);
}

engine::SceneObject* MinionView::GetHeartView() const
{
    game::MonsterView* embedded = MonsterView.Get();
    HeartView* heart = embedded != nullptr ? embedded->HealthView.Get() : nullptr;
    return heart != nullptr ? &heart->Object() : nullptr;
}

} // namespace game

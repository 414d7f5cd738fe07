#include "ui/views/MonsterView.h"

#include "audio/Sounds.h"
#include "core/MiscUtil.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "core/assets/BaseAssetLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "rules/TileUtil.h"
#include "tasks/MonsterViewActions.h"
#include "text/StringResource.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/views/BuffListView.h"
#include "ui/views/HeartView.h"
#include "ui/views/Prohibited.h"
#include "ui/views/ViewArt.h"

#include <algorithm>
#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Color DIMMED{0.3f, 0.3f, 0.3f, 1.0f};
constexpr int IDLE_DELAY_STEPS = 60;

// Cosmetic only: the board's monsters start breathing at different moments.
engine::Random& CosmeticRandom()
{
    static engine::Random random = engine::Random::Unseeded();
    return random;
}

bool IsBattleOn(const DungeonState* dungeon)
{
    return dungeon != nullptr && dungeon->Battle != nullptr &&
           dungeon->Battle->Monster.get() != nullptr;
}

} // namespace

MonsterView& MonsterView::Create()
{
    // Every monster view goes back to the pool when it is released, not only the preloaded
    // ones: a long dungeon would otherwise leave a trail of dead views behind it.
    engine::SceneObject& object =
        Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::MONSTER_TILE, true);
    auto* view = object.GetComponent<MonsterView>();
    if (view == nullptr)
    {
        throw engine::AssetNotFoundError(std::string("template \"") +
                                         CoreUiAssetsLoader::MONSTER_TILE +
                                         "\" has no monster view");
    }
    view->Recycle();
    object.Manager().GetEngine().GetTweens().Complete(object);
    return *view;
}

void MonsterView::OnCreate()
{
    try
    {
        engine::SceneObject& indicator = Assets::DungeonTemplatesLoader.CreateGameObject(
            DungeonPrefabAssets::DEATH_INDICATOR, false);
        engine::SceneObject* parent =
            Background.Get() != nullptr ? &Background->Object() : &Object();
        indicator.SetParent(parent, false);
        indicator.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        indicator.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        indicator.SetAsLastSibling();
        _deathIndicator = indicator;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Missing template \"") +
                           DungeonPrefabAssets::DEATH_INDICATOR + "\": " + error.what());
    }
    ViewArt::Show(DeathOverlay.Get(), false);
    ShowDeathIndicator(false);
    ViewArt::Show(BlockProhibited.Get(), false);
}

void MonsterView::OnDestroy()
{
    UnsubscribeFromHp();
    TileView::OnDestroy();
}

Monster* MonsterView::GetMonster() const
{
    Tile* tile = GetTile();
    return tile != nullptr ? tile->AsMonster() : nullptr;
}

void MonsterView::UnsubscribeFromHp()
{
    if (_hpOwner != nullptr && GetMonster() == _hpOwner && _hpOwner->Hp != nullptr)
    {
        _hpOwner->Hp->Updated.Unsubscribe(_hpToken);
    }
    _hpOwner = nullptr;
    _hpToken = {};
}

void MonsterView::Attach(ViewModel* data)
{
    auto* monster = dynamic_cast<Monster*>(dynamic_cast<Tile*>(data));
    UnsubscribeFromHp();
    TileView::Attach(data);
    // The list reads the monster through this view, so it follows the binding.
    if (game::BuffListView* buffs = BuffListView.Get())
    {
        buffs->AttachUnit(monster, this);
    }
    if (monster == nullptr)
    {
        return;
    }
    if (monster->Hp != nullptr)
    {
        _hpOwner = monster;
        _hpToken = monster->Hp->Updated.Subscribe([this](int) { Sync(); });
    }
    if (HeartView* heart = HealthView.Get())
    {
        heart->Attach(monster, this);
    }
    MakeFigure(monster->SkeletalAsset, monster->Skin);
    if (engine::SkeletonGraphic* figure = MonsterFigure.Get())
    {
        figure->Object().SetName(monster->Name + ": " + monster->Guid);
    }
}

void MonsterView::MakeFigure(const std::string& rig, const std::string& skin)
{
    DestroyFigure();
    if (rig.empty())
    {
        return;
    }
    engine::SceneObject* root = nullptr;
    try
    {
        root = &Assets::CreateGameObject(Assets::SpineMonsters(), rig);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error("Missing figure \"" + rig + "\": " + error.what());
        return;
    }
    engine::SceneObject* parent = Background.Get() != nullptr ? &Background->Object() : &Object();
    root->SetParent(parent, false);
    root->SetSiblingIndex(1);
    const float k = root->GetTransform().LocalScale().x;
    const float v = Object().GetTransform().LocalScale().x;
    const float scale = k == 0.0f ? 1.0f : k * v;
    root->GetTransform().SetLocalScale({scale, scale, 1.0f});
    root->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    _figureRoot = root;
    engine::SkeletonGraphic* figure = root->GetComponentInChildren<engine::SkeletonGraphic>(true);
    MonsterFigure = figure;
    if (figure == nullptr)
    {
        engine::Log::Error("Figure \"" + rig + "\" has no rig to animate");
        return;
    }
    if (!skin.empty())
    {
        figure->SetInitialSkin(skin);
        figure->SetSkin(skin);
    }
    if (figure->HasSkeleton())
    {
        const float delay = static_cast<float>(CosmeticRandom().Next(0, IDLE_DELAY_STEPS)) / 100.0f;
        figure->AddAnimation(0, Animations::passive_idle, true, delay);
    }
}

void MonsterView::DestroyFigure()
{
    if (engine::SkeletonGraphic* figure = MonsterFigure.Get())
    {
        figure->ClearSkeleton();
    }
    // A figure already going with the view's own tree (a scene torn down) is left to it: it can
    // no longer be moved out.
    engine::SceneObject* root = _figureRoot.Get();
    if (root != nullptr && !root->IsBeingDestroyed())
    {
        root->SetParent(nullptr, false);
        Scenes().DestroyImmediate(*root);
    }
    _figureRoot = nullptr;
    MonsterFigure = nullptr;
}

void MonsterView::Detach()
{
    UnsubscribeFromHp();
    if (HeartView* heart = HealthView.Get())
    {
        heart->Detach();
    }
    if (game::BuffListView* buffs = BuffListView.Get())
    {
        buffs->Detach();
    }
    DestroyFigure();
    TileView::Detach();
}

void MonsterView::Release()
{
    Detach();
}

void MonsterView::Sync()
{
    Monster* monster = GetMonster();
    if (monster == nullptr)
    {
        return;
    }
    try
    {
        SyncSteps(*monster);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Exception would've occurred ") + error.what());
    }
}

void MonsterView::SyncSteps(Monster& monster)
{
    SyncName(monster);
    if (HeartView* heart = HealthView.Get())
    {
        heart->Sync();
    }
    ViewArt::Show(ShieldIcon.Get(), monster.Block > 0);
    if (monster.Block > 0)
    {
        ViewArt::SetText(ShieldText.Get(), std::to_string(monster.Block));
    }
    ViewArt::Show(EliteIcon.Get(), monster.IsBoss);
    ViewArt::Show(SpecialIcon.Get(), false);
    if (monster.Armor > 0)
    {
        ViewArt::SetText(ArmorText.Get(), std::to_string(monster.Armor));
    }
    ViewArt::Show(ArmorWidget.Get(), monster.Armor > 0);
    ViewArt::Show(BurnShader.Get(), monster.IsBurned());
    ViewArt::Show(corruptionShader.Get(), monster.IsCorrupted());
    ViewArt::Show(FreezeEffect.Get(), monster.IsFrozen());
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (monster.IsSelectable())
    {
        Prohibited::RemoveFrom(*this);
    }
    else if (dungeon != nullptr && dungeon->Board != nullptr &&
             dungeon->Board->IndexOfTile(&monster) >= 0)
    {
        Prohibited::AddTo(*this);
    }
    const bool pierces = IsBattleOn(dungeon) && dungeon->Hero != nullptr &&
                         dungeon->Hero->HasPiercingAttack() && ViewArt::IsShown(ShieldIcon.Get());
    ViewArt::Show(BlockProhibited.Get(), pierces);
    SyncAttack(monster);
    ViewArt::Show(WarningIcon.Get(), monster.ShowWarning);
    ViewArt::Show(markedGraphic.Get(), monster.HasBuff("Marked"));
    if (MonsterAttackBubbleView* bubble = AttackBubbleView.Get())
    {
        bubble->Sync();
    }
    if (game::BuffListView* buffs = BuffListView.Get())
    {
        buffs->Sync();
    }
}

const game::Attack* MonsterView::OpeningAttack(const Monster& monster)
{
    // Before its first battle a monster has no current attack yet: the one it opens with shows.
    const game::Attack* attack = monster.CurrentAttack.get();
    if (attack == nullptr && monster.AttackIndex >= 0 &&
        static_cast<std::size_t>(monster.AttackIndex) < monster.Attacks.size())
    {
        attack = monster.Attacks[static_cast<std::size_t>(monster.AttackIndex)].get();
    }
    return attack;
}

void MonsterView::SyncAttack(const Monster& monster)
{
    const game::Attack* attack = OpeningAttack(monster);
    if (attack != nullptr)
    {
        ViewArt::SetText(Attack.Get(), std::to_string(attack->ModifiedDamage()));
    }
    // The battle's bubble stands in for the badge while the monster is the board's pick. The
    // battle itself is wound up after the pick is let go (a cancel, a flight), and the card
    // shows its attack again from then on.
    ViewArt::Show(AttackIcon.Get(), attack != nullptr && !IsSelected);
}

void MonsterView::Dim(bool shouldDim)
{
    const engine::Color color = shouldDim ? DIMMED : engine::Color::White();
    if (HeartView* heart = HealthView.Get())
    {
        ViewArt::SetColor(heart->HealthValue.Get(), color);
    }
    ViewArt::SetColor(Background.Get(), color);
    ViewArt::SetColor(Sprite.Get(), color);
}

void MonsterView::BeginSelectedAnimation()
{
    if (engine::SkeletonGraphic* figure = MonsterFigure.Get())
    {
        figure->SetAnimation(0, Animations::active_start, false);
        figure->AddAnimation(0, Animations::active_idle, true, 0.0f);
    }
}

void MonsterView::StopSelectedAnimation()
{
    if (engine::SkeletonGraphic* figure = MonsterFigure.Get())
    {
        figure->SetAnimation(0, Animations::active_idle, false);
        figure->AddAnimation(0, Animations::passive_idle, true, 0.0f);
    }
}

// The selection tasks open and close the battle for every monster, drawn or not, so the view
// only tidies its own badges here; a battle starts once.
void MonsterView::OnSelected()
{
    ViewArt::Show(AttackIcon.Get(), false);
}

// Deselecting ends the monster's battle, cancelled, fled, won or lost: the card shows again the
// attack the monster will open with next time, and the battle's bubble goes with the pick (a
// hero's death puts the board away without the battle's end).
void MonsterView::OnDeselected()
{
    HideCurrentAttack();
    const Monster* monster = GetMonster();
    ViewArt::Show(AttackIcon.Get(), monster != nullptr && OpeningAttack(*monster) != nullptr);
}

void MonsterView::LeftActionSelected()
{
    Timeline::Instance().QueueAction([] { MonsterViewActions::DeselectBoardTile(); });
}

void MonsterView::RightActionSelected()
{
    Monster* monster = GetMonster();
    if (monster == nullptr)
    {
        return;
    }
    engine::Log::Info("preparing to attack " + monster->Name);
    MonsterViewActions::RightActionSelected(*monster);
    Sync();
}

std::string MonsterView::GetLeftActionButtonText() const
{
    return StringResource::CANCEL;
}

std::string MonsterView::GetRightActionButtonText() const
{
    return StringResource::FIGHT;
}

void MonsterView::SetRaycastEnabled(bool isEnabled)
{
    if (engine::Image* background = Background.Get())
    {
        background->SetRaycastTarget(isEnabled);
    }
}

void MonsterView::Recycle()
{
    // A view lent again shows a monster that nobody has picked yet.
    IsSelected = false;
    HideCurrentAttack();
    ViewArt::Show(FreezeEffect.Get(), false);
    ViewArt::SetText(NameText.Get(), {});
    ShowDeathIndicator(false);
    ViewArt::Show(DeathOverlay.Get(), false);
    if (HeartView* heart = HealthView.Get())
    {
        heart->Object().SetActive(true);
        heart->Detach();
    }
    BaseAssetLoader::CleanupAddedComponents(Object(), this);
}

void MonsterView::ShowFreeze(bool shouldShow)
{
    ViewArt::Show(FreezeEffect.Get(), shouldShow);
}

void MonsterView::ShowHitAnimation()
{
    if (Monster* monster = GetMonster())
    {
        Sounds::PlaySound(monster->HurtVo);
    }
    if (engine::SkeletonGraphic* figure = MonsterFigure.Get())
    {
        figure->SetAnimation(0, Animations::active_hit, false);
        figure->AddAnimation(0, Animations::active_start, false, 0.0f);
        figure->AddAnimation(0, Animations::active_idle, true, 0.0f);
    }
}

engine::Routine MonsterView::StartShowAttackAnimation()
{
    if (Monster* monster = GetMonster())
    {
        const bool hasOwnSound =
            monster->CurrentAttack != nullptr && !monster->CurrentAttack->PrimarySound.empty();
        Sounds::PlaySound(hasOwnSound ? monster->CurrentAttack->PrimarySound : monster->AttackSfx);
        Sounds::PlaySound(monster->AttackVo);
    }
    engine::Handle<engine::SkeletonGraphic> figure = MonsterFigure;
    if (figure.Get() == nullptr)
    {
        co_return;
    }
    engine::Handle<engine::TrackEntry> entry =
        figure->SetAnimation(0, Animations::active_attack, false);
    if (engine::TrackEntry* live = entry.Get(); live != nullptr && MiscUtil::IsFastAnimation())
    {
        live->SetTimeScale(2.0f);
    }
    co_await engine::WaitForTrackEntry(entry);
    if (engine::SkeletonGraphic* still = figure.Get())
    {
        still->AddAnimation(0, Animations::active_idle, true, 0.0f);
    }
}

void MonsterView::ShowDeathIndicator(bool shouldShow)
{
    engine::SceneObject* indicator = _deathIndicator.Get();
    if (shouldShow)
    {
        if (indicator != nullptr)
        {
            indicator->SetActive(true);
            indicator->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        ViewArt::Show(DeathOverlay.Get(), true);
        return;
    }
    ViewArt::Show(DeathOverlay.Get(), false);
    if (indicator != nullptr)
    {
        indicator->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void MonsterView::ShowDeath()
{
    Monster* monster = GetMonster();
    if (monster == nullptr)
    {
        return;
    }
    Sounds::PlaySound(monster->DeathVo);
    if (monster->IsBoss)
    {
        Sounds::PlaySound(Sounds::BOSS_DEFEAT_ON_BOARD);
    }
}

void MonsterView::ShowStunned(bool showStunned)
{
    if (showStunned)
    {
        if (_stunnedFx.Get() == nullptr)
        {
            try
            {
                _stunnedFx = Assets::EffectAssetsLoader.CreateGameObject(
                    EffectsAssets::STUNNED, Object().GetTransform().Position(), true);
            }
            catch (const std::exception& error)
            {
                engine::Log::Error(std::string("Missing effect \"") + EffectsAssets::STUNNED +
                                   "\": " + error.what());
            }
        }
        ViewArt::Show(_stunnedFx.Get(), true);
        Sounds::PlaySound(Sounds::ENEMY_STUN);
        return;
    }
    if (engine::SceneObject* fx = _stunnedFx.Get())
    {
        fx->SetActive(false);
        if (ViewLocator* directory = ViewLocator::Instance())
        {
            fx->SetParent(&directory->Object());
        }
    }
}

void MonsterView::ShowTriggerSpecial()
{
    if (engine::SceneObject* special = SpecialIcon.Get())
    {
        TileUtil::ShowFx(special->GetTransform().Position(), EffectsAssets::SPECIAL_TRIGGER);
    }
}

void MonsterView::ShowCurrentAttack()
{
    if (MonsterAttackBubbleView* old = AttackBubbleView.Get())
    {
        old->ShowDisappear();
    }
    AttackBubbleView = nullptr;
    OpenAttackBubble();
}

void MonsterView::HideCurrentAttack()
{
    if (MonsterAttackBubbleView* old = AttackBubbleView.Get())
    {
        old->ShowDisappear();
    }
    AttackBubbleView = nullptr;
}

engine::Routine MonsterView::StartShowCurrentAttack()
{
    const engine::Handle<MonsterView> self(this);
    const engine::Handle<MonsterAttackBubbleView> old = AttackBubbleView;
    HideCurrentAttack();
    // A closed bubble is put away inactive, back under the scene's directory.
    co_await engine::WaitWhile(
        [old]
        {
            const MonsterAttackBubbleView* closing = old.Get();
            return closing != nullptr && closing->Object().IsActiveSelf();
        });
    if (MonsterView* live = self.Get())
    {
        live->HideCurrentAttack();
        live->OpenAttackBubble();
    }
}

void MonsterView::OpenAttackBubble()
{
    Monster* monster = GetMonster();
    game::Attack* attack = monster != nullptr ? monster->CurrentAttack.get() : nullptr;
    if (attack == nullptr)
    {
        return;
    }
    MonsterAttackBubbleView* bubble = MonsterAttackBubbleView::Create();
    if (bubble == nullptr)
    {
        return;
    }
    engine::SceneObject& object = bubble->Object();
    object.SetParent(&Object(), false);
    object.SetActive(true);
    object.GetTransform().SetLocalPosition(ATTACK_BUBBLE_POSITION);
    object.GetTransform().SetLocalScale({ATTACK_BUBBLE_SCALE, ATTACK_BUBBLE_SCALE, 1.0f});
    bubble->Attach(attack);
    bubble->ShowAppear();
    AttackBubbleView = bubble;
}

void MonsterView::EnableShowInfoOnTapBehavior(bool shouldEnable)
{
    engine::SceneObject* container = Container.Get();
    if (container == nullptr)
    {
        return;
    }
    auto* tap = container->GetComponent<ShowMonsterInfoOnTap>();
    if (shouldEnable && tap == nullptr)
    {
        container->AddComponent<ShowMonsterInfoOnTap>();
    }
    else if (!shouldEnable && tap != nullptr)
    {
        container->Manager().Destroy(*tap);
    }
}

} // namespace game

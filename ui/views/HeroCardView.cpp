#include "ui/views/HeroCardView.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/Stat.h"
#include "core/assets/Assets.h"
#include "core/assets/BaseAssetLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Trait.h"
#include "rules/BattleCalculator.h"
#include "rules/HeroUtil.h"
#include "rules/ParryUtil.h"
#include "ui/chrome/StylizedPing.h"
#include "ui/views/BuffListView.h"
#include "ui/views/HeartView.h"
#include "ui/views/UnitMotion.h"
#include "ui/views/ViewArt.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

constexpr const char* SHADOW_FORM_PERK = "Queen";
// The voice parameter that gives the shadow-form priest her queen's voice.
constexpr const char* SHADOW_FORM_PARAMETER = "isVadiQueen";
// The parry's ring over the armour badge.
constexpr float PARRY_PING_SCALE = 2.0f;
constexpr engine::Color STEALTH_GREY{0.5f, 0.5f, 0.5f, 1.0f};
constexpr double DISSOLVE_SECONDS = 1.0;
// The size of the crumbs the card falls apart in, in window pixels.
constexpr float DISSOLVE_CELL_PIXELS = 8.0f;

Monster* BattleMonster()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster.get()
                                                            : nullptr;
}

bool IsBlack(engine::Color color)
{
    return color.r == 0.0f && color.g == 0.0f && color.b == 0.0f;
}

} // namespace

HeroCardView& HeroCardView::Create()
{
    engine::SceneObject& object =
        Assets::HeroAssetsLoader.CreateGameObject(HeroAssets::HERO_CARD, true);
    auto* view = object.GetComponent<HeroCardView>();
    if (view == nullptr)
    {
        throw engine::AssetNotFoundError(std::string("template \"") + HeroAssets::HERO_CARD +
                                         "\" has no hero card");
    }
    return *view;
}

void HeroCardView::OnCreate()
{
    try
    {
        engine::SceneObject& indicator = Assets::DungeonTemplatesLoader.CreateGameObject(
            DungeonPrefabAssets::DEATH_INDICATOR, true);
        indicator.SetParent(CardRoot.Get() != nullptr ? CardRoot.Get() : &Object(), false);
        indicator.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        indicator.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        _deathIndicator = indicator;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Missing template \"") +
                           DungeonPrefabAssets::DEATH_INDICATOR + "\": " + error.what());
    }
    ShowDeathIndicator(false);
    ViewArt::Show(BlockProhibited.Get(), false);
    if (engine::SceneObject* icon = AttackIcon.Get())
    {
        _attackIconPosition = icon->GetTransform().LocalPosition();
    }
}

void HeroCardView::OnDestroy()
{
    Detach();
}

void HeroCardView::Unsubscribe()
{
    if (_hero != nullptr && Data() == _hero)
    {
        _hero->Hp->Updated.Unsubscribe(_hpToken);
        _hero->Attack->Updated.Unsubscribe(_attackToken);
        _hero->SyncRequested.Unsubscribe(_syncToken);
        _hero->BuffApplied.Unsubscribe(_buffToken);
    }
    _hpToken = {};
    _attackToken = {};
    _syncToken = {};
    _buffToken = {};
}

void HeroCardView::Attach(ViewModel* data)
{
    auto* hero = dynamic_cast<Hero*>(data);
    if (hero == nullptr)
    {
        throw std::invalid_argument("a hero card shows a hero only");
    }
    BaseAssetLoader::CleanupAddedComponents(Object(), this);
    // Every handler is taken off before it is put on, so a card attached twice syncs once.
    Unsubscribe();
    // A card lent again (the hero selection's cards go back to the same pool as the battle's)
    // may still hold another hero's figure: the next sync makes this hero's.
    if (_figureRoot.Get() != nullptr && _figurePath != hero->HeroCardTemplatePath)
    {
        DropFigure();
    }
    _hero = hero;
    // The card starts with its attack badge home: a battle won by the hero's blow puts the card
    // away while the badge it threw is still out, and nothing after would bring it back.
    if (engine::SceneObject* icon = AttackIcon.Get(); icon != nullptr && !_isSilhouette)
    {
        icon->GetTransform().SetLocalPosition(_attackIconPosition);
        icon->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        icon->SetActive(true);
    }
    _hpToken = hero->Hp->Updated.Subscribe([this](int) { Sync(); });
    _attackToken = hero->Attack->Updated.Subscribe([this](int) { Sync(); });
    _syncToken = hero->SyncRequested.Subscribe([this] { Sync(); });
    _buffToken = hero->BuffApplied.Subscribe([this](Buff*) { Sync(); });
    View::Attach(data);
    if (game::BuffListView* buffs = BuffListView.Get())
    {
        buffs->AttachUnit(hero, this);
    }
    if (game::HeartView* heart = HeartView.Get())
    {
        heart->Attach(hero, this);
    }
}

void HeroCardView::Detach()
{
    Unsubscribe();
    if (game::HeartView* heart = HeartView.Get())
    {
        heart->Detach();
    }
    _hero = nullptr;
    View::Detach();
}

bool HeroCardView::IsShadowForm() const
{
    if (_hero == nullptr || _hero->HeroClass != HeroClass::priest)
    {
        return false;
    }
    return std::any_of(_hero->Perks.begin(), _hero->Perks.end(),
                       [](const auto& perk)
                       { return perk != nullptr && perk->Id == SHADOW_FORM_PERK; });
}

void HeroCardView::BuildFigure()
{
    const std::string path = _hero->HeroCardTemplatePath;
    try
    {
        engine::SceneObject& root = Assets::HeroAssetsLoader.CreateGameObject(path, true);
        auto* graphic = root.GetComponentInChildren<engine::SkeletonGraphic>(true);
        if (graphic == nullptr)
        {
            throw std::runtime_error("no rig in it");
        }
        root.SetParent(CardRoot.Get() != nullptr ? CardRoot.Get() : &Object(), false);
        root.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        root.SetSiblingIndex(1);
        _figureRoot = root;
        _figurePath = path;
        HeroAnimation = graphic;
        ShowIdleAnimation();
    }
    catch (const std::exception& error)
    {
        engine::Log::Error("Failed to log animation " + path + ": " + error.what());
    }
}

void HeroCardView::Sync()
{
    Hero* hero = Data() == _hero ? _hero : nullptr;
    if (hero == nullptr)
    {
        return;
    }
    if (game::HeartView* heart = HeartView.Get())
    {
        heart->Sync();
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    int attack = 0;
    try
    {
        attack = BattleCalculator::CalculateDamageDoneByHero(
            hero, BattleMonster(), dungeon != nullptr ? dungeon->Belt.get() : nullptr);
    }
    catch (const std::exception&)
    {
        attack = BattleCalculator::CalculateDamageDoneByHero(hero, nullptr, nullptr);
    }
    ViewArt::SetText(AttackText.Get(), std::to_string(attack));
    if (dungeon != nullptr && HeroUtil::EquippedArmorAmount(hero->Provider) > 0)
    {
        ShowArmorText();
    }
    else
    {
        HideArmorText();
    }
    const int thorns = hero->GetThornsAmount();
    if (!ViewArt::IsShown(Thorns.Get()) && thorns > 0)
    {
        ViewArt::Show(Thorns.Get(), true);
        Sounds::PlaySound(Sounds::COMBAT_THORNS_DEPLOYED);
    }
    else if (thorns == 0)
    {
        ViewArt::Show(Thorns.Get(), false);
    }
    ViewArt::Show(corruptionShader.Get(), hero->CurrentHp() > 0 && IsShadowForm());
    if (HeroAnimation.Get() == nullptr)
    {
        BuildFigure();
    }
    if (engine::SkeletonGraphic* figure = HeroAnimation.Get())
    {
        if (!IsBlack(figure->GetColor()) && !_isSilhouette)
        {
            figure->SetColor(engine::Color::White());
        }
        const auto buffs = hero->SafeBuffList();
        const bool isHidden =
            std::any_of(buffs.begin(), buffs.end(),
                        [](const auto& buff) { return buff != nullptr && buff->HasStealth(); });
        if (isHidden && !_isSilhouette)
        {
            figure->SetColor(STEALTH_GREY);
        }
    }
    if (engine::SceneObject* bandage = WoundedBandaid.Get())
    {
        const bool wasShown = bandage->IsActiveSelf();
        const bool isWounded = hero->HasBuff("Wounded");
        bandage->SetActive(isWounded);
        if (isWounded)
        {
            bandage->SetAsLastSibling();
            if (!wasShown)
            {
                bandage->GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
                engine::ScaleTo(Scenes().GetEngine().GetTweens(), *bandage, {2.0f, 2.0f, 1.0f},
                                0.15);
            }
        }
    }
    if (engine::SceneObject* icon = AttackIcon.Get())
    {
        icon->GetTransform().SetLocalPosition(_attackIconPosition);
    }
    if (game::BuffListView* buffs = BuffListView.Get())
    {
        buffs->Sync();
    }
}

void HeroCardView::ShowArmorText()
{
    engine::SceneObject* badge = ArmorIcon.Get();
    if (badge == nullptr || _hero == nullptr)
    {
        return;
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    if (!badge->IsActiveSelf())
    {
        tweens.Kill(*badge, false);
        badge->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::ScaleTo(tweens, *badge, 1.0f, 0.3).SetEase(engine::Ease::OutBack);
    }
    _isShowingParry = ParryUtil::WillParryTrigger();
    if (auto* image = badge->GetComponentInChildren<engine::Image>(true))
    {
        ViewArt::SetSprite(image, Assets::ASSET_BUNDLE_CORE_UI,
                           _isShowingParry ? CoreUiAssetsLoader::ICON_GOLD_BLOCK
                                           : CoreUiAssetsLoader::ICON_ARMOR);
    }
    badge->SetActive(true);
    ViewArt::SetText(ArmorText.Get(), std::to_string(HeroUtil::CalculateArmorAfterBuffs(
                                          HeroUtil::EquippedArmorAmount(_hero->Provider), *_hero)));
    if (engine::SceneObject* mark = BlockProhibited.Get())
    {
        Monster* monster = BattleMonster();
        mark->SetActive(monster != nullptr && monster->CurrentAttack != nullptr &&
                        monster->CurrentAttack->IsPiercing());
    }
}

void HeroCardView::HideArmorText()
{
    _isShowingParry = false;
    engine::Handle<engine::SceneObject> badge = ArmorIcon;
    if (badge.Get() == nullptr || !badge->IsActiveSelf())
    {
        return;
    }
    engine::ScaleTo(Scenes().GetEngine().GetTweens(), *badge, 0.0f, 0.2)
        .OnComplete([badge] { ViewArt::Show(badge.Get(), false); });
}

void HeroCardView::ShowDeathIndicator(bool shouldShow)
{
    engine::SceneObject* indicator = _deathIndicator.Get();
    if (shouldShow)
    {
        if (indicator != nullptr)
        {
            indicator->SetActive(true);
            indicator->SetAsLastSibling();
            indicator->GetTransform().SetLocalScale({2.5f, 2.5f, 1.0f});
        }
        if (engine::SceneObject* overlay = DeathOverlay.Get())
        {
            overlay->SetActive(true);
            overlay->SetAsLastSibling();
        }
        if (indicator != nullptr)
        {
            indicator->SetAsLastSibling();
        }
        return;
    }
    if (indicator != nullptr)
    {
        indicator->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    ViewArt::Show(DeathOverlay.Get(), false);
}

void HeroCardView::ShowSilhouette()
{
    _isSilhouette = true;
    ViewArt::Show(AttackIcon.Get(), false);
    if (game::HeartView* heart = HeartView.Get())
    {
        heart->Object().SetActive(false);
    }
    if (engine::SkeletonGraphic* figure = HeroAnimation.Get())
    {
        figure->SetColor(engine::Color::Black());
    }
}

void HeroCardView::HighlightParry()
{
    Sounds::PlaySound(Sounds::PARRY_WILL_OCCUR);
    engine::SceneObject* badge = ArmorIcon.Get();
    StylizedPing* ping = badge != nullptr ? StylizedPing::Create() : nullptr;
    if (ping == nullptr)
    {
        return;
    }
    ping->SetScale(PARRY_PING_SCALE).ShowOver(*badge, true);
    // Kept on the badge's picture, so that the ring follows the badge wherever the card goes.
    const std::vector<engine::SceneObject*> parts = badge->Children();
    if (!parts.empty())
    {
        ping->Object().SetParent(parts.front(), true);
        ping->Object().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void HeroCardView::PlayThreatenVo()
{
    if (_hero == nullptr || _hero->ThreatenVo.empty() || !AudioHost::IsInstalled())
    {
        return;
    }
    engine::AudioSystem& audio = AudioHost::Get();
    if (audio.IsValid(_threatenVo))
    {
        const engine::PlaybackState state = audio.GetPlaybackState(_threatenVo);
        if (state == engine::PlaybackState::Playing || state == engine::PlaybackState::Starting)
        {
            return;
        }
        audio.Release(_threatenVo);
    }
    _threatenVo = audio.CreateInstance(_hero->ThreatenVo);
    audio.Start(_threatenVo);
}

void HeroCardView::StopThreatenVo()
{
    if (!AudioHost::IsInstalled())
    {
        return;
    }
    engine::AudioSystem& audio = AudioHost::Get();
    if (audio.IsValid(_threatenVo))
    {
        audio.Stop(_threatenVo, engine::StopMode::AllowFadeOut);
        audio.Release(_threatenVo);
    }
    _threatenVo = {};
}

bool HeroCardView::IsThreatening() const
{
    if (!AudioHost::IsInstalled() || !AudioHost::Get().IsValid(_threatenVo))
    {
        return false;
    }
    const engine::PlaybackState state = AudioHost::Get().GetPlaybackState(_threatenVo);
    return state == engine::PlaybackState::Playing || state == engine::PlaybackState::Starting;
}

void HeroCardView::PlayVoice(const std::string& path) const
{
    // The priest in her shadow form speaks with her queen's voice.
    if (!IsShadowForm() || path.empty() || !AudioHost::IsInstalled())
    {
        Sounds::PlaySound(path);
        return;
    }
    engine::AudioSystem& audio = AudioHost::Get();
    const engine::EventInstance voice = audio.CreateInstance(path);
    audio.SetParameter(voice, SHADOW_FORM_PARAMETER, 1.0f);
    audio.Start(voice);
    audio.Release(voice);
}

void HeroCardView::ShowIdleAnimation()
{
    StopThreatenVo();
    if (engine::SkeletonGraphic* figure = HeroAnimation.Get())
    {
        figure->SetAnimation(0, Animations::passive_idle, true);
    }
}

void HeroCardView::ShowActiveAnimation()
{
    PlayThreatenVo();
    if (engine::SkeletonGraphic* figure = HeroAnimation.Get())
    {
        figure->SetAnimation(0, Animations::active_start, false);
        figure->AddAnimation(0, Animations::active_idle, true, 0.0f);
    }
}

void HeroCardView::ShowHit(int /*amount*/)
{
    if (_hero != nullptr)
    {
        PlayVoice(_hero->HurtVo);
    }
    if (engine::SkeletonGraphic* figure = HeroAnimation.Get())
    {
        figure->SetAnimation(0, Animations::active_hit, false);
        figure->AddAnimation(0, Animations::active_idle, true, 0.0f);
    }
}

void HeroCardView::PlayAttackAnimation()
{
    if (_hero != nullptr)
    {
        if (IsShadowForm())
        {
            PlayVoice(_hero->AttackVo);
            PlayVoice(_hero->AttackSfx);
        }
        else
        {
            Sounds::PlaySound(_hero->AttackSfx);
            Sounds::PlaySound(_hero->AttackVo);
        }
    }
    ShowActiveAnimation();
    if (engine::SkeletonGraphic* figure = HeroAnimation.Get())
    {
        figure->SetAnimation(0, Animations::active_attack, false);
        figure->AddAnimation(0, Animations::active_idle, true, 0.0f);
    }
}

engine::Routine HeroCardView::StartPlayAttackAnimation()
{
    PlayAttackAnimation();
    co_await engine::NextFrame{};
}

engine::Routine HeroCardView::StartAttackAnimationSequence(engine::Vec3 destination)
{
    return UnitMotion::FlyAttackIcon(AttackIcon.Get(), destination);
}

engine::SceneObject* HeroCardView::GetHeartView() const
{
    game::HeartView* heart = HeartView.Get();
    return heart != nullptr ? &heart->Object() : nullptr;
}

void HeroCardView::DropFigure()
{
    if (engine::SceneObject* root = _figureRoot.Get())
    {
        root->SetActive(false);
    }
    _figureRoot = nullptr;
    _figurePath.clear();
    HeroAnimation = nullptr;
}

void HeroCardView::ForceSkeletonResync()
{
    DropFigure();
    Sync();
}

void HeroCardView::Dissolve()
{
    CoroutineHandler::Instance().StartRoutine(StartDissolve(engine::Handle<HeroCardView>(this)));
}

engine::Routine HeroCardView::StartDissolve(engine::Handle<HeroCardView> self)
{
    HeroCardView* card = self.Get();
    if (card == nullptr)
    {
        co_return;
    }
    // The card's body, outline and foot crumble away together, in embers.
    std::vector<engine::Handle<engine::Dissolve>> effects;
    engine::Tweens& tweens = card->Scenes().GetEngine().GetTweens();
    for (const auto& part : {card->CardRoot, card->CardOutline, card->BottomEdge})
    {
        engine::SceneObject* object = part.Get();
        if (object == nullptr)
        {
            continue;
        }
        auto& effect = object->AddComponent<engine::Dissolve>();
        effect.SetCellPixels(DISSOLVE_CELL_PIXELS);
        effects.emplace_back(&effect);
        engine::DissolveTo(tweens, effect, 1.0f, DISSOLVE_SECONDS);
    }
    ViewArt::Show(card->HeartView.Get() != nullptr ? &card->HeartView->Object() : nullptr, false);
    ViewArt::Show(card->AttackIcon.Get(), false);
    co_await engine::WaitSeconds(DISSOLVE_SECONDS);
    for (const auto& effect : effects)
    {
        if (engine::Dissolve* live = effect.Get())
        {
            live->Object().Manager().Destroy(*live);
        }
    }
    card = self.Get();
    if (card == nullptr)
    {
        co_return;
    }
    ViewArt::Show(card->HeartView.Get() != nullptr ? &card->HeartView->Object() : nullptr, true);
    ViewArt::Show(card->AttackIcon.Get(), true);
    card->Object().SetActive(false);
}

void HeroCardView::Recycle()
{
    Detach();
    ViewArt::Show(AttackIcon.Get(), true);
    engine::Log::Info("removing hero animation from hero card view so that it can be reused");
    DropFigure();
    _isSilhouette = false;
    if (game::HeartView* heart = HeartView.Get())
    {
        heart->Object().SetActive(true);
    }
    ShowDeathIndicator(false);
}

} // namespace game

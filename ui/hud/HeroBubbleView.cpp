#include "ui/hud/HeroBubbleView.h"

#include "core/Stat.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "rules/BattleCalculator.h"
#include "rules/HeroUtil.h"
#include "rules/TileUtil.h"
#include "text/Colors.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/StylizedPing.h"
#include "ui/views/HeartView.h"
#include "ui/views/HeroCardView.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace game
{
namespace
{

constexpr engine::Color STEALTH_GREY{0.5f, 0.5f, 0.5f, 1.0f};

Hero* DungeonHero()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

// Where an object of the interface canvas lies in the world: the canvas places it in screen
// pixels, which the main camera turns into the point of the world under them.
engine::Vec3 WorldPointOf(const engine::SceneObject& object)
{
    const engine::Vec3 position = object.GetTransform().Position();
    const ViewLocator* directory = ViewLocator::Instance();
    const engine::Camera* camera = directory != nullptr ? directory->MainCamera.Get() : nullptr;
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    if (camera == nullptr || canvas == nullptr ||
        canvas->GetRenderMode() != engine::RenderMode::ScreenSpace)
    {
        return position;
    }
    engine::Vec3 world = camera->ScreenToWorldPoint({position.x, position.y, -GameScene::CAMERA_Z});
    world.z = 0.0f;
    return world;
}

} // namespace

HeroBubbleView* HeroBubbleView::Create()
{
    return ChromeTemplates::Take<HeroBubbleView>(Assets::HeroAssetsLoader, HeroAssets::HERO_BUBBLE,
                                                 "hero bubble");
}

Hero* HeroBubbleView::GetHero() const
{
    return Data() != nullptr && Data() == _hero ? _hero : nullptr;
}

void HeroBubbleView::Attach(ViewModel* data)
{
    Unsubscribe();
    _hero = dynamic_cast<Hero*>(data);
    View::Attach(data);
    Invalidate();
    Sync();
    if (_hero == nullptr)
    {
        return;
    }
    if (_hero->Hp != nullptr)
    {
        _hpToken = _hero->Hp->Updated.Subscribe([this](int) { OnHpUpdated(); });
    }
    if (_hero->Attack != nullptr)
    {
        _attackToken = _hero->Attack->Updated.Subscribe([this](int) { OnAttackUpdated(); });
    }
    _syncToken = _hero->SyncRequested.Subscribe([this] { Sync(); });
    if (HeartView* heart = HealthView.Get())
    {
        heart->Attach(_hero, this);
    }
}

void HeroBubbleView::Detach()
{
    Unsubscribe();
    if (HeartView* heart = HealthView.Get())
    {
        heart->Detach();
    }
    _hero = nullptr;
    View::Detach();
}

void HeroBubbleView::Unsubscribe()
{
    if (_hero != nullptr && Data() == _hero)
    {
        if (_hero->Hp != nullptr)
        {
            _hero->Hp->Updated.Unsubscribe(_hpToken);
        }
        if (_hero->Attack != nullptr)
        {
            _hero->Attack->Updated.Unsubscribe(_attackToken);
        }
        _hero->SyncRequested.Unsubscribe(_syncToken);
    }
    _hpToken = {};
    _attackToken = {};
    _syncToken = {};
}

void HeroBubbleView::Sync()
{
    Hero* hero = DungeonHero();
    if (hero == nullptr)
    {
        return;
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (engine::TextGraphic* text = AttackText.Get())
    {
        text->SetText(std::to_string(
            BattleCalculator::CalculateDamageDoneByHero(hero, nullptr, dungeon->Belt.get())));
    }
    if (HeartView* heart = HealthView.Get())
    {
        heart->Sync();
    }
    if (HeroFigure.Get() == nullptr)
    {
        BuildFigure();
    }
    if (engine::SkeletonGraphic* figure = HeroFigure.Get())
    {
        figure->SetColor(HeroUtil::HasStealth(hero) ? STEALTH_GREY : engine::Color::White());
    }
}

void HeroBubbleView::BuildFigure()
{
    const Hero* hero = DungeonHero();
    if (hero == nullptr || hero->HeroBubbleTemplatePath.empty() ||
        hero->HeroBubbleTemplatePath == _failedFigure)
    {
        return;
    }
    const std::string path = hero->HeroBubbleTemplatePath;
    try
    {
        engine::SceneObject& root = Assets::HeroAssetsLoader.CreateGameObject(path, true);
        auto* graphic = root.GetComponentInChildren<engine::SkeletonGraphic>(true);
        if (graphic == nullptr)
        {
            root.SetActive(false);
            throw std::runtime_error("it carries no figure");
        }
        engine::SceneObject& holder =
            graphic->Object().Parent() != nullptr ? *graphic->Object().Parent() : graphic->Object();
        engine::SceneObject* bubble = Bubble.Get() != nullptr ? &Bubble->Object() : &Object();
        holder.SetParent(bubble, false);
        holder.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        holder.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        HeroFigure = graphic;
        _figureRoot = holder;
        graphic->SetAnimation(0, HeroCardView::Animations::passive_idle, true);
        _failedFigure.clear();
    }
    catch (const std::exception& error)
    {
        _failedFigure = path;
        engine::Log::Error("hero bubble figure \"" + path + "\": " + error.what());
    }
}

void HeroBubbleView::Invalidate()
{
    // A figure already going with the bubble's own tree is left to it: it can no longer be moved.
    engine::SceneObject* root = _figureRoot.Get();
    if (root != nullptr && !root->IsBeingDestroyed())
    {
        root->SetActive(false);
        root->SetParent(nullptr, false);
        Scenes().Destroy(*root);
    }
    _figureRoot = nullptr;
    HeroFigure = nullptr;
    _failedFigure.clear();
    Sync();
}

void HeroBubbleView::Show()
{
    if (engine::SceneObject* icon = AttackIcon.Get())
    {
        icon->SetActive(true);
    }
    if (HeartView* heart = HealthView.Get())
    {
        heart->Object().SetActive(true);
    }
}

void HeroBubbleView::ShowHit()
{
    if (engine::SkeletonGraphic* figure = HeroFigure.Get())
    {
        figure->SetAnimation(0, HeroCardView::Animations::active_hit, false);
        figure->AddAnimation(0, HeroCardView::Animations::passive_idle, true, 0.0f);
    }
}

engine::Vec3 HeroBubbleView::WorldPoint() const
{
    return WorldPointOf(Object());
}

void HeroBubbleView::OnHpUpdated()
{
    if (HeartView* heart = HealthView.Get())
    {
        if (StylizedPing* ping = StylizedPing::Create())
        {
            ping->SetColor(Colors::Misc::HealthPing).ShowOver(heart->Object(), true);
        }
    }
    Sync();
}

void HeroBubbleView::OnAttackUpdated()
{
    if (engine::SceneObject* icon = AttackIcon.Get())
    {
        TileUtil::ShowFx(WorldPointOf(*icon), EffectsAssets::AttackUp);
    }
    Sync();
}

} // namespace game

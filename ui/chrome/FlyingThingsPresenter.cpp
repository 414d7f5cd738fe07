#include "ui/chrome/FlyingThingsPresenter.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/EngineHost.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Tile.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/SmallEffects.h"

#include <cmath>
#include <exception>

namespace game
{
namespace
{

engine::Tweens& Tweens()
{
    return EngineHost::Get().GetTweens();
}

engine::SceneObject* Layer(bool aboveDungeon)
{
    const ViewLocator* directory = ViewLocator::Instance();
    if (directory == nullptr)
    {
        return nullptr;
    }
    return aboveDungeon ? directory->AboveDungeon.Get() : directory->MainUi.Get();
}

const engine::Sprite* FindSprite(const std::string& bundle, const std::string& name)
{
    try
    {
        if (const engine::Sprite* sprite = AssetManager::Instance().Asset(bundle).FindSprite(name))
        {
            return sprite;
        }
    }
    catch (const std::exception&)
    {
    }
    engine::Log::Error("flying sprite: no sprite \"" + name + "\" in asset pack \"" + bundle +
                       "\"");
    return nullptr;
}

// The picture of a small flying object, whether its template draws with an image or a sprite.
void SetPicture(engine::SceneObject& object, const engine::Sprite* sprite)
{
    if (auto* image = object.GetComponentInChildren<engine::Image>())
    {
        image->SetSprite(sprite);
        image->SetColor(engine::Color::White());
    }
    else if (auto* renderer = object.GetComponentInChildren<engine::SpriteRenderer>())
    {
        renderer->SetSprite(sprite);
        renderer->SetColor(engine::Color::White());
    }
}

void FadeOut(engine::SceneObject& object, double delay, double seconds, std::function<void()> done)
{
    engine::Tweens& tweens = Tweens();
    if (auto* image = object.GetComponentInChildren<engine::Image>())
    {
        engine::FadeTo(tweens, *image, 0.0f, seconds).SetDelay(delay).OnComplete(std::move(done));
    }
    else if (auto* renderer = object.GetComponentInChildren<engine::SpriteRenderer>())
    {
        engine::FadeTo(tweens, *renderer, 0.0f, seconds)
            .SetDelay(delay)
            .OnComplete(std::move(done));
    }
    else
    {
        tweens.DelayedCall(delay + seconds, std::move(done)).SetTarget(object);
    }
}

// Where an object is in the world: things on the interface canvas are placed in screen pixels,
// which the main camera turns into the point of the world under them.
engine::Vec3 WorldPointOf(const engine::SceneObject& object)
{
    const engine::Vec3 position = object.GetTransform().Position();
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    while (canvas != nullptr && canvas->Object().Parent() != nullptr &&
           canvas->Object().Parent()->GetComponentInParent<engine::Canvas>() != nullptr)
    {
        canvas = canvas->Object().Parent()->GetComponentInParent<engine::Canvas>();
    }
    const ViewLocator* directory = ViewLocator::Instance();
    const engine::Camera* camera = directory != nullptr ? directory->MainCamera.Get() : nullptr;
    if (canvas == nullptr || canvas->GetRenderMode() != engine::RenderMode::ScreenSpace ||
        camera == nullptr)
    {
        return position;
    }
    engine::Vec3 world = camera->ScreenToWorldPoint({position.x, position.y, -GameScene::CAMERA_Z});
    world.z = 0.0f;
    return world;
}

engine::SceneObject* ViewObject(const Tile* tile)
{
    View* view = tile != nullptr ? tile->GetView() : nullptr;
    return view != nullptr ? &view->Object() : nullptr;
}

void RemoveShadow(engine::SceneObject& view)
{
    if (auto* shadow = view.GetComponent<DepthDependentShadow>())
    {
        view.Manager().DestroyImmediate(*shadow);
    }
}

void Hide(const engine::Handle<engine::SceneObject>& object)
{
    if (engine::SceneObject* live = object.Get())
    {
        live->SetActive(false);
    }
}

} // namespace

void FlyingThingsPresenter::FlySprite(const std::string& bundle, const std::string& spritePath,
                                      const engine::SceneObject* source, engine::Vec3 destination,
                                      float delaySeconds, const std::function<void()>& arrived)
{
    engine::SceneObject* flyer = ChromeTemplates::TakeObject(
        Assets::CoreUiAssets, CoreUiAssetsLoader::FLYING_SPRITE, "flying sprite");
    const engine::Vec3 from = source != nullptr ? ::game::WorldPointOf(*source) : destination;
    if (flyer == nullptr)
    {
        // Nothing to see, but the reward still lands, after the flight it would have taken.
        Tweens().DelayedCall(delaySeconds, arrived);
        return;
    }
    SetPicture(*flyer, FindSprite(bundle, spritePath));
    if (engine::SceneObject* layer = Layer(false))
    {
        flyer->SetParent(layer, false);
    }
    flyer->GetTransform().SetPosition(from);
    const engine::Vec3 way = destination - from;
    const float distance = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    const engine::Handle<engine::SceneObject> handle(flyer);
    engine::MoveTo(Tweens(), *flyer, destination, distance / SPRITE_SPEED)
        .SetDelay(delaySeconds)
        .OnComplete(
            [handle, arrived]
            {
                if (arrived)
                {
                    arrived();
                }
                Hide(handle);
            });
}

engine::Vec3 FlyingThingsPresenter::WorldPointOf(const engine::SceneObject& object) const
{
    return ::game::WorldPointOf(object);
}

void FlyingThingsPresenter::FlyCard(Tile& tile, const engine::SceneObject* start,
                                    const engine::SceneObject* destination,
                                    const std::function<void()>& departed)
{
    engine::Tweens& tweens = Tweens();
    tweens.DelayedCall(CARD_NEXT_SECONDS, departed);
    engine::SceneObject* view = ViewObject(&tile);
    if (view == nullptr)
    {
        return;
    }
    if (engine::SceneObject* layer = Layer(false))
    {
        view->SetParent(layer, false);
    }
    view->SetAsLastSibling();
    const engine::Vec3 from = start != nullptr ? WorldPointOf(*start) : engine::Vec3{};
    const engine::Vec3 to = destination != nullptr ? WorldPointOf(*destination) : from;
    view->GetTransform().SetPosition(from);
    view->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::ScaleTo(tweens, *view, 1.0f, CARD_GROW_SECONDS).SetEase(engine::Ease::OutBack);
    TrailHost* trail = TrailHost::Create(*view);
    const engine::Handle<engine::SceneObject> card(view);
    const engine::Handle<engine::SceneObject> glow(trail != nullptr ? &trail->Object() : nullptr);
    engine::MoveTo(tweens, *view, to, CARD_FLIGHT_SECONDS)
        .OnComplete(
            [card, glow]
            {
                Hide(glow);
                Hide(card);
            });
    engine::ScaleTo(tweens, *view, 0.0f, CARD_SHRINK_SECONDS).SetDelay(CARD_SHRINK_DELAY_SECONDS);
}

void FlyingThingsPresenter::BeginGems()
{
    if (!AudioHost::IsInstalled())
    {
        return;
    }
    engine::AudioSystem& audio = AudioHost::Get();
    _snapshot = Sounds::LoopSound(Sounds::DUNGEON_CLEAR_SNAPSHOT);
    audio.Start(_snapshot);
    _gemSound = audio.CreateInstance(Sounds::ACQUIRED_GEM);
}

void FlyingThingsPresenter::FlyGem(GemSource source, const Tile* tile, int gemNumber,
                                   const std::function<void()>& arrived,
                                   const std::function<void()>& next)
{
    engine::Tweens& tweens = Tweens();
    if (AudioHost::IsInstalled())
    {
        engine::AudioSystem& audio = AudioHost::Get();
        audio.SetParameter(_gemSound, "gemNumber", static_cast<float>(gemNumber));
        audio.Start(_gemSound);
    }
    engine::SceneObject* from = nullptr;
    float scale = 1.0f;
    engine::SceneObject* parent = Layer(true);
    engine::Handle<engine::SceneObject> hideAfter;
    switch (source)
    {
    case GemSource::DeckCounter:
        // The deck counter lives in the top bar; without it the gems leave from the top.
        scale = DECK_GEM_SCALE;
        break;
    case GemSource::BoardTile:
        from = ViewObject(tile);
        if (from != nullptr)
        {
            RemoveShadow(*from);
            engine::ScaleTo(tweens, *from, 1.1f, 0.2);
            hideAfter = from;
        }
        break;
    case GemSource::BeltTile:
        from = ViewObject(tile);
        if (from != nullptr)
        {
            RemoveShadow(*from);
            engine::PunchScale(tweens, *from, {1.2f, 1.2f, 1.2f}, 0.2, 10, 1.0f);
        }
        break;
    }
    tweens.DelayedCall(GEM_NEXT_SECONDS,
                       [hideAfter, next]
                       {
                           Hide(hideAfter);
                           next();
                       });
    const bool hasPlace = from != nullptr || source == GemSource::DeckCounter;
    engine::SceneObject* gem =
        hasPlace ? ChromeTemplates::TakeObject(Assets::CoreUiAssets, CoreUiAssetsLoader::GEM, "gem")
                 : nullptr;
    if (gem == nullptr)
    {
        // No gem to show, but the run still gains it.
        arrived();
        return;
    }
    if (parent != nullptr)
    {
        gem->SetParent(parent, false);
    }
    gem->SetAsLastSibling();
    const engine::Vec3 at = from != nullptr
                                ? from->GetTransform().Position()
                                : GameScene::BOX_CENTRE + engine::Vec3{0.0f, 900.0f, 0.0f};
    gem->GetTransform().SetPosition(at);
    gem->GetTransform().SetLocalScale({scale, scale, scale});
    if (auto* image = gem->GetComponentInChildren<engine::Image>())
    {
        image->SetColor(engine::Color::White());
    }
    else if (auto* renderer = gem->GetComponentInChildren<engine::SpriteRenderer>())
    {
        renderer->SetColor(engine::Color::White());
    }
    const engine::Handle<engine::SceneObject> handle(gem);
    engine::MoveBy(tweens, *gem, {0.0f, GEM_RISE * scale, 0.0f}, GEM_RISE_SECONDS)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(arrived);
    FadeOut(*gem, GEM_FADE_DELAY_SECONDS, GEM_FADE_SECONDS, [handle] { Hide(handle); });
}

void FlyingThingsPresenter::EndGems(const std::function<void()>& done)
{
    if (AudioHost::IsInstalled())
    {
        engine::AudioSystem& audio = AudioHost::Get();
        audio.Release(_gemSound);
        audio.Stop(_snapshot, engine::StopMode::Immediate);
    }
    _gemSound = {};
    _snapshot = {};
    Tweens().DelayedCall(GEMS_END_SECONDS, done);
}

} // namespace game

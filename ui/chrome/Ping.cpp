#include "ui/chrome/Ping.h"

#include "core/EngineHost.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/chrome/ChromeTemplates.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 RING_SIZE{120.0f, 120.0f};

} // namespace

Ping* Ping::Create()
{
    Ping* ping = nullptr;
    try
    {
        ping = Assets::CoreUiAssets.CreateComponent<Ping>(CoreUiAssetsLoader::PING, true);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("ping \"") + CoreUiAssetsLoader::PING + "\": " +
                           error.what());
        return nullptr;
    }
    if (ping == nullptr)
    {
        engine::Log::Error(std::string("ping: the template \"") + CoreUiAssetsLoader::PING +
                           "\" carries no Ping");
    }
    return ping;
}

engine::SceneObject& Ping::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::PING);
    root.AddComponent<engine::RectTransform>().SetSizeDelta(RING_SIZE);
    engine::SceneObject& ring = scenes.CreateObject("ring", root);
    auto& image = ring.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite("ping_icon"));
    image.SetRaycastTarget(false);
    image.GetRectTransform().SetSizeDelta(RING_SIZE);
    auto& ping = root.AddComponent<Ping>();
    ping._image = &image;
    auto& reusable = root.AddComponent<ReusableAsset>();
    const engine::Handle<Ping> handle(ping);
    reusable.DoReuse().Subscribe(
        [handle]
        {
            if (Ping* live = handle.Get())
            {
                live->Recycle();
            }
        });
    return root;
}

Ping& Ping::SetColor(engine::Color color)
{
    if (engine::Image* image = _image.Get())
    {
        image->SetColor(color);
    }
    return *this;
}

void Ping::Recycle()
{
    SetColor(engine::Color::White());
}

engine::Image* Ping::GetImage() const
{
    return _image.Get();
}

void Ping::StartLoop()
{
    engine::Image* image = _image.Get();
    if (image == nullptr)
    {
        return;
    }
    engine::SceneObject& ring = image->Object();
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(ring);
    ring.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Color color = image->GetColor();
    color.a = 1.0f;
    image->SetColor(color);
    engine::Sequence& loop = tweens.CreateSequence();
    loop.Append(engine::ScaleTo(tweens, ring, GROW_TO, GROW_SECONDS))
        .Insert(FADE_AT_SECONDS, engine::FadeTo(tweens, *image, 0.0f, FADE_SECONDS));
    loop.SetLoops(-1, engine::LoopType::Restart);
}

void Ping::OnDisable()
{
    if (engine::Image* image = _image.Get())
    {
        Scenes().GetEngine().GetTweens().Kill(image->Object());
    }
}

Pinger& Pinger::Instance()
{
    if (Pinger* live = _instance.Get())
    {
        return *live;
    }
    Pinger& pinger = EngineHost::Get().Scenes().CreateObject("Pinger").AddComponent<Pinger>();
    _instance = &pinger;
    return pinger;
}

Ping* Pinger::PingObject(engine::SceneObject& object, float pingScale)
{
    Ping* ping = Ping::Create();
    if (ping == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& pingObject = ping->Object();
    pingObject.SetParent(&object, false);
    pingObject.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    pingObject.GetTransform().SetLocalScale({pingScale, pingScale, 1.0f});
    _pings.emplace_back(ping);
    return ping;
}

void Pinger::ClearAllPings()
{
    for (const engine::Handle<Ping>& ping : _pings)
    {
        if (Ping* live = ping.Get())
        {
            live->Object().SetActive(false);
        }
    }
    _pings.clear();
}

} // namespace game

#include "ui/chrome/StylizedPing.h"

#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "ui/chrome/ChromeTemplates.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 RING_SIZE{160.0f, 160.0f};

} // namespace

StylizedPing* StylizedPing::Create()
{
    StylizedPing* ping = nullptr;
    try
    {
        ping = Assets::CoreUiAssets.CreateComponent<StylizedPing>(CoreUiAssetsLoader::StylizedPing,
                                                                  true);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("ping \"") + CoreUiAssetsLoader::StylizedPing + "\": " +
                           error.what());
        return nullptr;
    }
    if (ping == nullptr)
    {
        engine::Log::Error(std::string("ping: the template \"") + CoreUiAssetsLoader::StylizedPing +
                           "\" carries no StylizedPing");
        return nullptr;
    }
    ping->TargetScale = DEFAULT_SCALE_UP;
    ping->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return ping;
}

engine::SceneObject& StylizedPing::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::StylizedPing);
    auto& image = root.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite("ping_icon"));
    image.SetRaycastTarget(false);
    image.GetRectTransform().SetSizeDelta(RING_SIZE);
    auto& ping = root.AddComponent<StylizedPing>();
    ping._sprite = &image;
    auto& reusable = root.AddComponent<ReusableAsset>();
    const engine::Handle<StylizedPing> handle(ping);
    reusable.DoReuse().Subscribe(
        [handle]
        {
            if (StylizedPing* live = handle.Get())
            {
                live->Recycle();
            }
        });
    return root;
}

StylizedPing& StylizedPing::SetColor(engine::Color color)
{
    if (engine::Image* sprite = _sprite.Get())
    {
        sprite->SetColor(color);
    }
    return *this;
}

StylizedPing& StylizedPing::SetScale(float scale)
{
    TargetScale = scale;
    return *this;
}

StylizedPing& StylizedPing::ShowOver(engine::SceneObject& go, bool attachToObjectsParent)
{
    engine::SceneObject& object = Object();
    if (attachToObjectsParent && go.Parent() != nullptr)
    {
        object.SetParent(go.Parent(), false);
        object.SetAsLastSibling();
        object.GetTransform().SetPosition(go.GetTransform().Position());
    }
    else
    {
        object.SetParent(&go, false);
        object.SetAsLastSibling();
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(object);
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    const engine::Handle<engine::SceneObject> self(object);
    engine::ScaleTo(tweens, object, TargetScale, POP_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(
            [self]
            {
                if (engine::SceneObject* live = self.Get())
                {
                    live->SetActive(false);
                }
            });
    return *this;
}

void StylizedPing::Recycle()
{
    Scenes().GetEngine().GetTweens().Kill(Object(), false);
    Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetColor(engine::Color::White());
}

engine::Image* StylizedPing::Sprite() const
{
    return _sprite.Get();
}

} // namespace game

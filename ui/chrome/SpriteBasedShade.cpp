#include "ui/chrome/SpriteBasedShade.h"

#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "ui/chrome/ChromeTemplates.h"

#include <string>

namespace game
{
namespace
{

// The sheet is a panel drawn far larger than the view, so that its edges never show.
constexpr float SHEET_SCALE = 40.0f;
constexpr engine::Vec3 START{0.0f, 0.0f, 100.0f};

} // namespace

SpriteBasedShade* SpriteBasedShade::Create()
{
    SpriteBasedShade* shade = ChromeTemplates::Take<SpriteBasedShade>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::SPRITE_BASED_SHADE, "shade", true, START);
    if (shade == nullptr)
    {
        return nullptr;
    }
    shade->Object().GetTransform().SetPosition(START);
    return shade;
}

SpriteBasedShade* SpriteBasedShade::ShowBehind(engine::SceneObject& someObject)
{
    SpriteBasedShade* shade = Create();
    if (shade == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = shade->Object();
    engine::SceneObject* parent = someObject.Parent();
    const float z = parent != nullptr ? parent->GetTransform().Position().z : 0.0f;
    object.SetParent(parent, true);
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.GetTransform().SetPosition({0.0f, 0.0f, z + BEHIND});
    return shade;
}

engine::SceneObject& SpriteBasedShade::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::SPRITE_BASED_SHADE);
    engine::SceneObject& sheet = scenes.CreateObject("sheet", root);
    sheet.GetTransform().SetLocalScale({SHEET_SCALE, SHEET_SCALE, 1.0f});
    auto& renderer = sheet.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(ChromeTemplates::CoreSprite("panel"));
    renderer.SetColor(SHEET_COLOR);
    auto& shade = root.AddComponent<SpriteBasedShade>();
    shade._shade = &renderer;
    ChromeTemplates::RecycleOnReuse(root, shade);
    return root;
}

void SpriteBasedShade::Dismiss()
{
    engine::SpriteRenderer* sheet = _shade.Get();
    const engine::Handle<engine::SceneObject> object(Object());
    if (sheet == nullptr)
    {
        Object().SetActive(false);
        return;
    }
    engine::FadeTo(Scenes().GetEngine().GetTweens(), *sheet, 0.0f, FADE_SECONDS)
        .OnComplete(
            [object]
            {
                if (engine::SceneObject* live = object.Get())
                {
                    live->SetActive(false);
                }
            });
}

void SpriteBasedShade::Recycle()
{
    if (auto* renderer = Object().GetComponentInChildren<engine::SpriteRenderer>(true))
    {
        renderer->SetColor(SHEET_COLOR);
    }
}

engine::SpriteRenderer* SpriteBasedShade::Shade() const
{
    return _shade.Get();
}

} // namespace game

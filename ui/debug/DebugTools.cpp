#include "ui/debug/DebugTools.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "ui/debug/DebugDialog.h"
#include "ui/debug/DebugKeyboardListener.h"
#include "ui/debug/DebugListener.h"
#include "ui/debug/UnopenedScreens.h"

namespace game
{
namespace
{

// The hidden spot: a square of the canvas's bottom-left corner, clear of every bar and button.
constexpr engine::Vec2 SPOT_SIZE{90.0f, 90.0f};

// Brings the hidden spot over the interface once the game scene has been built, so that taps on
// the corner reach it.
class DebugSpotKeeper final : public engine::Component
{
public:
    engine::Handle<engine::SceneObject> spot;

protected:
    void OnUpdate() override
    {
        if (engine::SceneObject* live = spot.Get(); live != nullptr && !live->IsActiveSelf())
        {
            live->SetActive(true);
            live->SetAsLastSibling();
        }
    }
};

} // namespace

void DebugTools::Build(ViewLocator& directory)
{
    engine::SceneObject& host = directory.Object();
    host.AddComponent<DebugKeyboardListener>();
    engine::SceneObject* canvas = directory.UiSpaceCanvasObject();
    if (canvas == nullptr)
    {
        return;
    }
    engine::SceneObject& spot = directory.Scenes().CreateObject("DebugListener", *canvas);
    auto& rect = spot.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(SPOT_SIZE);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& face = spot.AddComponent<engine::Image>();
    face.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    face.SetRaycastTarget(true);
    spot.AddComponent<DebugListener>();
    spot.SetActive(false);
    host.AddComponent<DebugSpotKeeper>().spot = spot;
}

void DebugTools::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(
        Assets::ASSET_BUNDLE_DEBUG, DebugAssetLoader::DEBUG_DIALOG,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return DebugDialog::BuildTemplate(scenes); });
    UnopenedScreens::Register(catalog);
}

} // namespace game

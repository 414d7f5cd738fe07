#include "ui/encyclopedia/EncyclopediaScreens.h"

#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "ui/encyclopedia/Encyclopedia.h"
#include "ui/frontend/FrontendRoutes.h"

#include <functional>
#include <memory>
#include <utility>

namespace game
{
namespace
{

// Adds the book to the routes installed before it.
class EncyclopediaRoutes final : public ForwardingRoutes
{
public:
    using ForwardingRoutes::ForwardingRoutes;

    bool HasEncyclopedia() const override { return true; }
    void ShowEncyclopedia(std::function<void()> onClosed) override
    {
        Encyclopedia* book = Encyclopedia::Create();
        if (book == nullptr)
        {
            if (onClosed)
            {
                onClosed();
            }
            return;
        }
        book->onDismiss = std::move(onClosed);
        book->Show();
    }
};

} // namespace

void EncyclopediaScreens::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(
        Assets::PreDungeonAssetsLoader.BUNDLE_KEY(), PreDungeonAssets::Encyclopedia,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return Encyclopedia::BuildTemplate(scenes); });
}

void EncyclopediaScreens::Install()
{
    ForwardingRoutes::InstallOver<EncyclopediaRoutes>();
}

void EncyclopediaScreens::Uninstall()
{
    ForwardingRoutes::Uninstall<EncyclopediaRoutes>();
}

} // namespace game

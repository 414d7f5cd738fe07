#include "ui/modes/ModeScreens.h"

#include "core/assets/Assets.h"
#include "engine/assets/AssetCatalog.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/modes/ChooseModeDialog.h"
#include "ui/modes/ExplorerDialog.h"
#include "ui/modes/MutationDialog.h"

#include <functional>
#include <string_view>
#include <utility>

namespace game
{
namespace
{

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

} // namespace

void ModeScreens::Register(engine::AssetCatalog& catalog)
{
    const std::string_view pack = Assets::PreDungeonAssetsLoader.BUNDLE_KEY();
    catalog.AddTemplate(pack, PreDungeonAssets::ChooseModeDialog,
                        Builder<&ChooseModeDialog::BuildTemplate>());
    catalog.AddTemplate(pack, PreDungeonAssets::MutationDialog,
                        Builder<&MutationDialog::BuildTemplate>());
    catalog.AddTemplate(pack, PreDungeonAssets::ExplorerDialog,
                        Builder<&ExplorerDialog::BuildTemplate>());
}

void ModeScreens::Install()
{
    FrontendRoutes::SetGameModeOpener(
        [](std::function<void()> onClosed)
        {
            if (ChooseModeDialog* chooser = ChooseModeDialog::Create())
            {
                chooser->Show(std::move(onClosed));
            }
            else if (onClosed)
            {
                onClosed();
            }
        });
}

void ModeScreens::Uninstall()
{
    FrontendRoutes::SetGameModeOpener(nullptr);
}

} // namespace game

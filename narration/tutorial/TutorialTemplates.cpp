#include "narration/tutorial/TutorialTemplates.h"

#include "core/assets/Assets.h"
#include "engine/assets/AssetCatalog.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/UnmaskFocuser.h"

namespace game
{

void TutorialTemplates::Register(engine::AssetCatalog& catalog)
{
    const std::string_view core = Assets::ASSET_BUNDLE_CORE_UI;
    catalog.AddTemplate(
        core, CoreUiAssetsLoader::TUTORIAL_MESSAGE_UI,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return TutorialMessageView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        core, CoreUiAssetsLoader::UnmaskFocuser,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return UnmaskFocuser::BuildTemplate(scenes); });
}

} // namespace game

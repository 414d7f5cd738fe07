#include "ui/between/BetweenScreens.h"

#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "presenters/BetweenDungeonScreens.h"
#include "ui/between/TraitSelection.h"

#include <memory>
#include <string_view>

namespace game
{
namespace
{

class DrawnBetweenDungeonScreens final : public BetweenDungeonScreens
{
public:
    void ShowPerkSelection(const std::function<void()>& finished) override
    {
        if (TraitSelectionScreen* screen = TraitSelectionScreen::Create(finished))
        {
            screen->Show();
            return;
        }
        // No screen to show: the choice cannot be made, and the run must not wait on it.
        if (finished)
        {
            finished();
        }
    }
};

} // namespace

void BetweenScreens::Register(engine::AssetCatalog& catalog)
{
    const std::string_view traits = Assets::TraitAssetLoader.BUNDLE_KEY();
    catalog.AddTemplate(
        traits, TraitAssets::TraitRow,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return TraitSelectionRow::BuildTemplate(scenes); });
    catalog.AddTemplate(
        traits, TraitAssets::TraitScreen,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return TraitSelectionScreen::BuildTemplate(scenes); });
}

void BetweenScreens::Install()
{
    BetweenDungeonScreens::Slot::Install(std::make_unique<DrawnBetweenDungeonScreens>());
}

} // namespace game

#include "tests/support/SourcePacks.h"

#include "content/CardPools.h"
#include "core/assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "ui/art/GameAssetCatalog.h"

#include <fstream>
#include <iterator>

namespace game::testing
{
namespace
{

class PackHost final : public engine::Component
{
};

// Packs stay held for the whole program once loaded.
bool IsHeld(const AssetManager& assets, const std::string& key)
{
    try
    {
        assets.Asset(key);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace

void LoadSourcePacks(engine::Engine& engine, std::initializer_list<std::string> packs)
{
    AssetManager::InstallCatalogFiller(&GameAssetCatalog::Register);
    AssetManager& assets = AssetManager::Instance();
    assets.SetDataFolder(NINECELL_SOURCE_ASSETS);
    auto& host = engine.Scenes().CreateObject("pack loader").AddComponent<PackHost>();
    for (const std::string& pack : packs)
    {
        if (IsHeld(assets, pack))
        {
            continue;
        }
        const engine::RoutineHandle load = host.StartRoutine(assets.Load(pack, pack));
        for (int frame = 0; frame < 20 && !load.HasFinished(); ++frame)
        {
            engine.Step(1.0 / 60.0);
        }
    }
}

bool LoadShippedCardPools()
{
    std::ifstream pools(std::string(NINECELL_SOURCE_ASSETS) +
                        "/AssetBundles/Android/texts/data/card-pools.csv");
    if (!pools.good())
    {
        return false;
    }
    CardPools::LoadFromText(
        std::string(std::istreambuf_iterator<char>(pools), std::istreambuf_iterator<char>()));
    return true;
}

} // namespace game::testing

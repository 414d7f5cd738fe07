// Feeds outside text to the run loader, as a cloud copy, an import or a damaged disk could bring
// it: truncated and malformed JSON, wrong value types, deep nesting, huge numbers, "$ref" cycles,
// unknown "$type" tags and ids that no builder knows. A load either fails with a mapping error
// or gives a run, re-bound to a small catalogue, that can be written again.

#include "content/ContentCatalogue.h"
#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Attack.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/RunSave.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace
{

using namespace game;

// A catalogue that knows "Sword", "Goblin", the perk "Tough", the warrior and the dungeon
// "Crypt", so that loads reach the re-binding steps as well as their failures.
void InstallCatalogue()
{
    ContentCatalogue::Install();
    TileFactory::SetBuilderLookup(
        [](const std::string& id) -> TileFactory::Builder
        {
            if (id == "Sword")
            {
                return []() -> std::shared_ptr<Tile>
                {
                    auto sword = std::make_shared<Item>();
                    sword->Durability = std::make_unique<Stat>(3);
                    sword->AddEffect(std::make_shared<ApplyNTimes>(2, std::make_shared<Effect>()));
                    return sword;
                };
            }
            if (id == "Goblin")
            {
                return []() -> std::shared_ptr<Tile>
                {
                    auto goblin = std::make_shared<Monster>();
                    goblin->Hp = std::make_unique<Stat>(12);
                    goblin->Attacks = {std::make_shared<Attack>(), std::make_shared<Attack>()};
                    return goblin;
                };
            }
            return {};
        });
    TileFactory::SetPerkBuilderLookup(
        [](const std::string& id) -> TileFactory::PerkBuilder
        {
            if (id != "Tough")
            {
                return {};
            }
            return []
            {
                auto perk = std::make_shared<Trait>();
                perk->Name = "Tough";
                perk->EffectGenerator = [] { return std::make_shared<Effect>(); };
                perk->ProcessorGenerator = [] { return std::make_shared<Processor>(); };
                return perk;
            };
        });
    HeroFactory::SetBuilderLookup(
        [](HeroClass) -> HeroFactory::Builder
        {
            return []
            {
                auto hero = std::make_unique<Hero>();
                hero->Hp = std::make_unique<Stat>(30);
                return hero;
            };
        });
    Dungeons::SetBuilderLookup(
        [](const std::string& id) -> Dungeons::Builder
        {
            if (id != "Crypt")
            {
                return {};
            }
            return [] { return std::make_unique<SubDungeon>(); };
        });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    engine::Log::SetConsoleEnabled(false);
    InstallCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<CurrentRun> run;
    try
    {
        engine::FromJsonText(text, run);
    }
    catch (const engine::JsonMappingError&)
    {
        return 0;
    }
    if (run != nullptr)
    {
        // A run that was read can always be written: whatever the file held fits the format.
        const std::string written = RunSave::AsJson(*run);
        std::unique_ptr<CurrentRun> again;
        try
        {
            engine::FromJsonText(written, again);
        }
        catch (const engine::JsonMappingError&)
        {
            // What the loader wrote is only refused for ids the catalogue lost meanwhile,
            // which cannot happen here.
            std::abort();
        }
    }
    return 0;
}

// Feeds outside text to the profile loader, as a cloud copy or an import could bring it:
// truncated and malformed JSON, wrong value types, deep nesting, huge numbers, "$ref" cycles and
// unknown "$type" tags. A load either fails with a mapping error or gives a profile that writes
// and reads back to the same text. The same input also goes through a small graph of shared,
// polymorphic objects, which the profile itself does not have, so that "$id", "$ref" and
// "$type" are exercised on every run.

#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "profile/SaveData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzgraph
{

struct Part
{
    virtual ~Part() = default;
    std::string Name;
    std::vector<std::shared_ptr<Part>> Children;
    std::map<int, std::shared_ptr<Part>> Numbered;
    void Describe(engine::ObjectMapper& m)
    {
        m.Field("Name", Name);
        m.Field("Children", Children);
        m.Field("Numbered", Numbered);
    }
};

struct Heavy : Part
{
    std::int64_t Weight = 0;
    std::vector<std::uint8_t> Bytes;
    void Describe(engine::ObjectMapper& m)
    {
        Part::Describe(m);
        m.Field("Weight", Weight);
        m.Field("Bytes", Bytes);
    }
};

struct Light : Part
{
    float Lift = 0.0f;
    void Describe(engine::ObjectMapper& m)
    {
        Part::Describe(m);
        m.Field("Lift", Lift);
    }
};

const engine::TypeRegistry<Part>& SavedTypes(const Part*)
{
    using Registry = engine::TypeRegistry<Part>;
    static const Registry registry{Registry::Of<Heavy>("Heavy"), Registry::Of<Light>("Light")};
    return registry;
}

struct Root
{
    std::shared_ptr<Part> First;
    std::vector<std::shared_ptr<Part>> All;
    std::shared_ptr<Light> OnlyLight;
    void Describe(engine::ObjectMapper& m)
    {
        m.Field("First", First);
        m.Field("All", All);
        m.Field("OnlyLight", OnlyLight);
    }
};

} // namespace fuzzgraph

namespace
{

bool Setup()
{
    engine::Log::SetConsoleEnabled(false);
    return true;
}

void LoadProfile(std::string_view text)
{
    std::unique_ptr<game::SaveData> save;
    try
    {
        save = game::SaveData::FromJson(text);
    }
    catch (const engine::JsonMappingError&)
    {
        return;
    }
    if (!save)
    {
        return;
    }
    const std::string first = save->AsJson();
    const std::unique_ptr<game::SaveData> again = game::SaveData::FromJson(first);
    if (!again || again->AsJson() != first)
    {
        std::abort();
    }
}

void LoadGraph(std::string_view text)
{
    fuzzgraph::Root root;
    try
    {
        engine::FromJsonText(text, root, engine::JsonLimits{64});
    }
    catch (const engine::JsonMappingError&)
    {
        return;
    }
    const std::string first = engine::ToJsonText(root, engine::JsonLayout::Compact);
    fuzzgraph::Root again;
    // Writing may add an empty list below the deepest object, one level more than was read.
    engine::FromJsonText(first, again, engine::JsonLimits{128});
    if (engine::ToJsonText(again, engine::JsonLayout::Compact) != first)
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = Setup();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadProfile(text);
    LoadGraph(text);
    return 0;
}

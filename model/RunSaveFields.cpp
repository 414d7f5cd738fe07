#include "model/RunSaveFields.h"

#include "core/Stat.h"
#include "engine/json/ColorMapping.h"
#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/Campaign.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/Journey.h"
#include "model/Processor.h"
#include "model/Reward.h"
#include "model/ShopViewModel.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "profile/HeroClassNames.h"
#include "rules/RunModifiers.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace game
{
namespace
{

constexpr std::string_view TEXT_TAG = "String";

struct SavedStat
{
    int current = 0;
    int max = 0;
    int bonusMax = 0;

    void Describe(engine::ObjectMapper& mapper)
    {
        mapper.Field("_current", current);
        mapper.Field("_max", max);
        mapper.Field("BonusMax", bonusMax);
    }
};

// Writes a unit's buffs in map order, each under its id.
struct OrderedBuffs
{
    BuffMap* buffs = nullptr;

    void Describe(engine::ObjectMapper& mapper)
    {
        for (const std::string& id : buffs->Keys())
        {
            std::shared_ptr<Buff> buff = buffs->Find(id);
            mapper.Field(id, buff);
        }
    }
};

struct TaggedText
{
    std::string tag;
    std::string content;

    void Describe(engine::ObjectMapper& mapper)
    {
        mapper.Field("$type", tag);
        mapper.Field("$content", content);
    }
};

struct SavedDialog
{
    std::vector<std::string> lines;

    void Describe(engine::ObjectMapper& mapper) { mapper.Field("Lines", lines); }
};

[[noreturn]] void FailField(std::string_view key, const std::string& problem)
{
    throw engine::JsonMappingError(std::string(key) + ": " + problem);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

// The classes a perk is offered to, written as one text of names joined by ",". Saves of
// earlier builds hold a list of class names, which reads as the same text.
void IncludedClassesField(engine::ObjectMapper& mapper, std::string& classes)
{
    constexpr std::string_view KEY = "IncludedClasses";
    if (mapper.IsWriting())
    {
        mapper.Field(KEY, classes);
        return;
    }
    engine::JsonValue read;
    if (!mapper.Field(KEY, read))
    {
        return;
    }
    if (read.is_string())
    {
        classes = read.get<std::string>();
        return;
    }
    if (!read.is_array())
    {
        FailField(KEY, "expected a text of class names");
    }
    std::string joined;
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        const auto names = EnumNames(HeroClass{});
        const bool isClass =
            read[i].is_string() &&
            std::any_of(names.begin(), names.end(),
                        [&](const auto& name)
                        { return name.name == read[i].get_ref<const std::string&>(); });
        if (!isClass)
        {
            FailField(std::string(KEY) + "[" + std::to_string(i) + "]", "expected a class name");
        }
        joined += (joined.empty() ? "" : ",") + read[i].get<std::string>();
    }
    classes = std::move(joined);
}

} // namespace

void StatField(engine::ObjectMapper& mapper, std::string_view key, std::unique_ptr<Stat>& stat,
               bool isRequired)
{
    std::optional<SavedStat> saved;
    if (mapper.IsWriting())
    {
        if (stat != nullptr)
        {
            saved = SavedStat{stat->Current(), stat->Max() - stat->BonusMax, stat->BonusMax};
        }
        mapper.Field(key, saved);
        return;
    }
    // Engaged before the read, so that an absent key (left alone) differs from null (reset).
    saved.emplace();
    if (!mapper.Field(key, saved))
    {
        if (saved.has_value())
        {
            return;
        }
        if (isRequired)
        {
            FailField(key, "the stat may not be null");
        }
        stat = nullptr;
        return;
    }
    if (saved.has_value())
    {
        // A stat built at its own current value keeps it exactly; the maximum and the bonus
        // are then set without clamping.
        auto restored = std::make_unique<Stat>(saved->current, saved->current);
        restored->SetMax(saved->max);
        restored->BonusMax = saved->bonusMax;
        stat = std::move(restored);
    }
}

void BuffsField(engine::ObjectMapper& mapper, std::string_view key, std::string_view orderKey,
                BuffMap& buffs)
{
    if (mapper.IsWriting())
    {
        OrderedBuffs ordered{&buffs};
        mapper.Field(key, ordered);
        std::vector<std::string> order = buffs.Keys();
        mapper.Field(orderKey, order);
        return;
    }
    std::map<std::string, std::shared_ptr<Buff>> read;
    if (!mapper.Field(key, read))
    {
        return;
    }
    std::vector<std::string> order;
    mapper.Field(orderKey, order);
    for (const auto& [id, buff] : read)
    {
        if (buff == nullptr)
        {
            FailField(key, "the buff under " + engine::mapping::Quote(id) + " is null");
        }
        if (buff->Id != id)
        {
            FailField(key, "the buff under " + engine::mapping::Quote(id) + " has the id " +
                               engine::mapping::Quote(buff->Id));
        }
    }
    BuffMap restored;
    for (const std::string& id : order)
    {
        const auto found = read.find(id);
        if (found != read.end() && !restored.Contains(id))
        {
            restored.Set(id, found->second);
        }
    }
    // Buffs the order does not name follow in id order.
    for (const auto& [id, buff] : read)
    {
        if (!restored.Contains(id))
        {
            restored.Set(id, buff);
        }
    }
    buffs = std::move(restored);
}

void DescriptionArgsField(engine::ObjectMapper& mapper, std::string_view key,
                          std::optional<std::vector<std::string>>& args)
{
    if (mapper.IsWriting())
    {
        std::optional<std::vector<TaggedText>> tagged;
        if (args.has_value())
        {
            tagged.emplace();
            tagged->reserve(args->size());
            for (const std::string& text : *args)
            {
                tagged->push_back(TaggedText{std::string(TEXT_TAG), text});
            }
        }
        mapper.Field(key, tagged);
        return;
    }
    // The reader refuses "$type" in objects held by value, so the wrappers are read as they
    // stand and opened here.
    // Engaged before the read, so that an absent key (left alone) differs from null (reset).
    std::optional<std::vector<engine::JsonValue>> read;
    read.emplace();
    if (!mapper.Field(key, read))
    {
        if (!read.has_value())
        {
            args.reset();
        }
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(read->size());
    for (std::size_t i = 0; i < read->size(); ++i)
    {
        const engine::JsonValue& element = (*read)[i];
        const std::string place = std::string(key) + "[" + std::to_string(i) + "]";
        if (!element.is_object())
        {
            FailField(place, "expected a tagged value {\"$type\", \"$content\"}");
        }
        const auto type = element.find("$type");
        const auto content = element.find("$content");
        if (type == element.end() || !type->is_string() || content == element.end())
        {
            FailField(place, "expected a tagged value {\"$type\", \"$content\"}");
        }
        if (type->get_ref<const std::string&>() != TEXT_TAG)
        {
            FailField(place, "unknown class " +
                                 engine::mapping::Quote(type->get_ref<const std::string&>()) +
                                 ": description arguments are texts");
        }
        if (!content->is_string())
        {
            FailField(place, "the content of a text is not a text");
        }
        texts.push_back(content->get_ref<const std::string&>());
    }
    args = std::move(texts);
}

void OptionalSoundField(engine::ObjectMapper& mapper, std::string_view key,
                        std::optional<std::string>& sound)
{
    if (mapper.IsWriting())
    {
        if (sound.has_value() && sound->empty())
        {
            std::optional<std::string> silence;
            mapper.Field(key, silence);
            return;
        }
        std::string written = sound.value_or(std::string());
        mapper.Field(key, written);
        return;
    }
    // A value no save can hold, left in place when the key is absent.
    engine::JsonValue read(engine::JsonValue::value_t::discarded);
    mapper.Field(key, read);
    if (read.is_discarded())
    {
        return;
    }
    if (read.is_null())
    {
        sound = std::string();
        return;
    }
    if (!read.is_string())
    {
        FailField(key, "expected a sound path, the empty text or null");
    }
    const std::string& path = read.get_ref<const std::string&>();
    sound = path.empty() ? std::nullopt : std::optional<std::string>(path);
}

void HexBytesField(engine::ObjectMapper& mapper, std::string_view key,
                   std::vector<std::uint8_t>& bytes, std::size_t maxBytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    if (mapper.IsWriting())
    {
        text.reserve(bytes.size() * 2);
        for (const std::uint8_t byte : bytes)
        {
            text.push_back(DIGITS[byte >> 4]);
            text.push_back(DIGITS[byte & 0x0F]);
        }
        mapper.Field(key, text);
        return;
    }
    if (!mapper.Field(key, text))
    {
        return;
    }
    if (text.size() % 2 != 0 || text.size() / 2 > maxBytes)
    {
        FailField(key, "expected at most " + std::to_string(maxBytes) +
                           " bytes as pairs of hexadecimal digits");
    }
    std::vector<std::uint8_t> read;
    read.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
        {
            FailField(key, "expected hexadecimal digits, found " + engine::mapping::Quote(text));
        }
        read.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    bytes = std::move(read);
}

void Describe(engine::ObjectMapper& mapper, GameMode& mode)
{
    mapper.Field("Id", mode.Id);
}

void Describe(engine::ObjectMapper& mapper, DailyChallenge& modifiers)
{
    mapper.Field("Name", modifiers.Name);
    mapper.Field("Description", modifiers.Description);
    mapper.Field("AvailableClasses", modifiers.AvailableClasses);
    mapper.Field("IsDeckModifiable", modifiers.IsDeckModifiable);
    mapper.Field("IsDeckViewable", modifiers.IsDeckViewable);
    mapper.Field("IsShopAvailable", modifiers.IsShopAvailable);
    mapper.Field("HasSpecialScoring", modifiers.HasSpecialScoring);
    mapper.Field("SupportsBossMode", modifiers.SupportsBossMode);
    mapper.Field("UseBossMode", modifiers.UseBossMode);
    mapper.Field("IsExplicitSeed", modifiers.IsExplicitSeed);
    mapper.Field("PerkIdBlacklist", modifiers.PerkIdBlacklist);
    mapper.Field("tileBlackList", modifiers.tileBlackList);
    mapper.Field("CanViewVelkinsNotes", modifiers.CanViewVelkinsNotes);
    mapper.Field("AdditionalMods", modifiers.AdditionalMods);
    mapper.Field("SecondClass", modifiers.SecondClass);
}

void Describe(engine::ObjectMapper& mapper, CustomChallenge& modifiers)
{
    Describe(mapper, static_cast<DailyChallenge&>(modifiers));
    mapper.Field("Mods", modifiers.Mods);
}

void Describe(engine::ObjectMapper& mapper, Reward& reward)
{
    mapper.Field("Id", reward.Id);
    mapper.Field("IconPath", reward.IconPath);
    mapper.Field("IsCompleted", reward.IsCompleted);
}

void Describe(engine::ObjectMapper& mapper, LocationTreasure& treasure)
{
    Describe(mapper, static_cast<Reward&>(treasure));
    mapper.Field("_rngOffset", treasure._rngOffset);
}

void Describe(engine::ObjectMapper& mapper, Trait& perk)
{
    mapper.Field("Id", perk.Id);
    mapper.Field("Name", perk.Name);
    mapper.Field("Description", perk.Description);
    mapper.Field("TraitAssetPath", perk.TraitAssetPath);
    IncludedClassesField(mapper, perk.IncludedClasses);
    mapper.Field("IsStartingPerk", perk.IsStartingPerk);
    mapper.Field("Color", perk.Color);
    mapper.Field("Processor", perk.Processor);
    mapper.Field("Effect", perk.Effect);
}

void Describe(engine::ObjectMapper& mapper, ShopViewModel& shop)
{
    // A bought slot holds null.
    mapper.Field("Items", shop.Items);
}

void Describe(engine::ObjectMapper& mapper, Campaign& campaign)
{
    mapper.Field("Id", campaign.Id);
    mapper.Field("Name", campaign.Name);
    mapper.Field("Description", campaign.Description);
    mapper.Field("HeroClass", campaign.HeroClass);
    // The journey under way is taken out of its place in the list, which then holds null;
    // nothing walks the list past its size and a check of each place.
    mapper.Field("Dungeons", campaign.Dungeons);
    std::vector<SavedDialog> dialogs;
    if (mapper.IsWriting())
    {
        for (const Campaign::TravelDialog& dialog : campaign.Dialogs)
        {
            dialogs.push_back(SavedDialog{dialog.Lines});
        }
        mapper.Field("Dialogs", dialogs);
        return;
    }
    if (mapper.Field("Dialogs", dialogs))
    {
        campaign.Dialogs.clear();
        for (SavedDialog& dialog : dialogs)
        {
            campaign.Dialogs.push_back(Campaign::TravelDialog{std::move(dialog.lines)});
        }
    }
}

const engine::TypeRegistry<GameMode>& SavedTypes(const GameMode*)
{
    using Registry = engine::TypeRegistry<GameMode>;
    static const Registry registry{
        Registry::Of<GameModeZozedirudu>("GameModeZozedirudu"),
        Registry::Of<GameModeCampaign>("GameModeCampaign"),
    };
    return registry;
}

} // namespace game

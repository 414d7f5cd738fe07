#pragma once

#include "effects/base/composites/MultiEffect.h"
#include "engine/Math.h"
#include "profile/HeroClass.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game
{

class Effect;
class Processor;
class Trait;

// Fills one perk row. Every perk carries a processor generator, the plain processor unless
// the row names its own; the effect generator is set only for perks that have an effect. The
// generators build a new, independent object tree on every call.
class PerkBuilder
{
public:
    using EffectMaker = std::function<std::shared_ptr<Effect>()>;
    using ProcessorMaker = std::function<std::shared_ptr<Processor>()>;

    explicit PerkBuilder(std::string id);

    // The description is formatted with the arguments once, here, when there are any.
    PerkBuilder& Texts(const std::string& name, const std::string& description,
                       std::initializer_list<int> arguments = {});
    PerkBuilder& PerkColor(engine::Color color);
    PerkBuilder& Sticker(const char* assetName);
    // The classes' saved names joined by "," in the order given.
    PerkBuilder& Classes(const std::vector<HeroClass>& classes);
    // The class text as it is, even one that names no class.
    PerkBuilder& ClassesText(std::string classes);
    PerkBuilder& Starting();
    PerkBuilder& MakesProcessor(ProcessorMaker maker);
    PerkBuilder& MakesEffect(EffectMaker maker);
    template <class T> PerkBuilder& ProcessorOf()
    {
        return MakesProcessor([] { return std::make_shared<T>(); });
    }
    template <class T> PerkBuilder& EffectOf()
    {
        return MakesEffect([] { return std::make_shared<T>(); });
    }

    std::shared_ptr<Trait> Build();

private:
    std::shared_ptr<Trait> _perk;
};

// The pieces the rows compose their effect trees of.
namespace perkparts
{

template <class T, class... Args> std::shared_ptr<game::Effect> Make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

inline std::shared_ptr<game::Effect> Many(std::vector<std::shared_ptr<game::Effect>> effects)
{
    return std::make_shared<MultiEffect>(std::move(effects));
}

} // namespace perkparts
} // namespace game

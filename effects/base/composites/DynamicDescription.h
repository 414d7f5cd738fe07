#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game
{

// A description whose numbers are read each time it is shown: the text's numbered placeholders
// take the arguments, numbers as decimals and number providers as their current value.
class DynamicDescription final : public Effect
{
public:
    // One argument: a number, a text, or a number provider read at every use.
    struct Arg
    {
        Arg() = default;
        Arg(int number) : Number(number) {}
        Arg(std::string text) : Text(std::move(text)) {}
        Arg(const char* text) : Text(text) {}
        template <class P>
        requires std::is_base_of_v<IProvidesValue<int>, P> Arg(std::shared_ptr<P> provider)
            : Provider(std::move(provider))
        {
        }

        void Describe(engine::ObjectMapper& mapper);
        std::string ToString() const;

        std::optional<int> Number;
        std::string Text;
        std::shared_ptr<IProvidesValue<int>> Provider;
    };

    DynamicDescription();
    DynamicDescription(std::string baseDescription, std::vector<Arg> args);
    ~DynamicDescription() override;

    void Describe(engine::ObjectMapper& mapper);
    std::string Description() const override;

    std::string BaseDescription;
    std::vector<Arg> Args;
};

} // namespace game

#include "core/RunGenerator.h"

#include <utility>

namespace game
{
namespace
{

std::function<engine::Random*()>& Source()
{
    static std::function<engine::Random*()> source;
    return source;
}

} // namespace

engine::Random* RunGenerator()
{
    const auto& source = Source();
    return source ? source() : nullptr;
}

void SetRunGeneratorSource(std::function<engine::Random*()> source)
{
    Source() = std::move(source);
}

} // namespace game

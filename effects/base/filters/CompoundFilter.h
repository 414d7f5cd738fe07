#pragma once

#include "model/TileFilter.h"

#include <memory>
#include <optional>
#include <vector>

namespace game
{

// Passes a tile when every member passes it, asked in order and stopping at the first refusal. It
// is built either from an array of filters or empty, in which form plain predicates are added; an
// empty array or an empty form passes everything, and only a compound built from no array at all
// fails everything.
class CompoundFilter final : public TileFilter
{
public:
    // The empty form.
    CompoundFilter();
    explicit CompoundFilter(std::optional<std::vector<std::shared_ptr<TileFilter>>> filters);
    ~CompoundFilter() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;
    // Adds a predicate to the empty form; an absent predicate is ignored.
    void AddFilter(TilePredicate predicate);

    std::optional<std::vector<std::shared_ptr<TileFilter>>> Filters;

private:
    // Predicates are not saved: a loaded empty form starts again from nothing added.
    std::optional<std::vector<TilePredicate>> _filters;
};

} // namespace game

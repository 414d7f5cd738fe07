#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Puts a new tile into its target's cell in place of the target, without a fall from the deck:
// the provider's tile, or a fresh tile of the provider's id. When the provider yields nothing
// the next deck card falls into the emptied cell instead.
class ReplaceTileWith final : public Effect, public IRequiresTarget
{
public:
    ReplaceTileWith();
    explicit ReplaceTileWith(
        std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> tileProvider);
    explicit ReplaceTileWith(std::shared_ptr<IProvidesValue<std::string>> tileProvider);
    ~ReplaceTileWith() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;

private:
    std::shared_ptr<game::Tile> NewTile(Provider* context) const;

    std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> _tileProvider;
    std::shared_ptr<IProvidesValue<std::string>> _tileIdProvider;
};

} // namespace game

#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Makes a board tile go into the belt as a fresh tile of another id: the provider's id when it
// gives one, else the fixed id.
class WhenAcquiredReplaceWithNew final : public Effect
{
public:
    WhenAcquiredReplaceWithNew();
    explicit WhenAcquiredReplaceWithNew(std::string tileId);
    explicit WhenAcquiredReplaceWithNew(std::shared_ptr<IProvidesValue<std::string>> valueProvider);
    ~WhenAcquiredReplaceWithNew() override;

    void Describe(engine::ObjectMapper& mapper);
    // A new tile under the global locator on every read; none for an id the catalogue lacks.
    std::shared_ptr<game::Tile> ReplacementTileWhenAcquired() const override;

private:
    std::string _tileId;
    std::shared_ptr<IProvidesValue<std::string>> _valueProvider;
};

} // namespace game

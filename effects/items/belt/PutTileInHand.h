#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Gives the hero a fresh tile of the provider's id in the belt, free. Nothing is given to a dead
// hero, once the dungeon is over, or when the belt is four tiles that cannot be replaced.
class PutTileInHand final : public Effect
{
public:
    PutTileInHand();
    explicit PutTileInHand(std::string tileId);
    explicit PutTileInHand(std::shared_ptr<IProvidesValue<std::string>> value);
    ~PutTileInHand() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    std::shared_ptr<IProvidesValue<std::string>> _value;
};

} // namespace game

#pragma once

#include "model/Effect.h"

#include <string>
#include <vector>

namespace game
{

// The run begins with this deck in place of the hero's own.
class SetStartingDeck final : public Effect
{
public:
    SetStartingDeck();
    explicit SetStartingDeck(std::vector<std::string> tileIds);
    ~SetStartingDeck() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnBeginRun(Provider* context) override;

    std::vector<std::string> TileIds;
};

} // namespace game

#pragma once

#include "model/Effect.h"

#include <memory>
#include <vector>

namespace game
{

// Turns the priest into her shadow form, with the perk "Queen".
class TransformIntoQueen final : public Effect
{
public:
    // Makes the steps of the change; a loaded effect gets its saved ones over them.
    TransformIntoQueen();
    ~TransformIntoQueen() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    void OnBeforeAcquired(Provider* context, game::Tile* tile) override;

private:
    std::vector<std::shared_ptr<Effect>> _effects;
};

} // namespace game

#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// A condition for taking its tile from the board, with its own refusal text. Without a
// condition the tile cannot be taken.
class CanAcquireThisTile final : public Effect
{
public:
    CanAcquireThisTile();
    CanAcquireThisTile(std::shared_ptr<IProvidesValue<bool>> condition,
                       std::string cantAcquireReason);
    ~CanAcquireThisTile() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanAcquire() const override;
    std::string CantAcquireReason() const override;

    std::shared_ptr<IProvidesValue<bool>> Condition;
    std::string Reason;
};

} // namespace game

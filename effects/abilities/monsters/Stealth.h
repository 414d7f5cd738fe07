#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A monster that starts hidden: targeted abilities cannot reach it until it has struck once in
// a battle that goes on. Once revealed it stays revealed.
class Stealth final : public Effect
{
public:
    Stealth();
    ~Stealth() override;

    void Describe(engine::ObjectMapper& mapper);
    bool IsTargetable() const override { return !_isActive; }
    void OnCreated() override;
    void OnAfterMonsterAttackResolved(Attack* attack) override;
    std::string GetCantActivateReason() const override;

private:
    bool _isActive = true;
};

} // namespace game

#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Only notes each resolved monster attack in the log.
class OlafsBucketHelm final : public Effect
{
public:
    OlafsBucketHelm();
    ~OlafsBucketHelm() override;

    void OnAfterMonsterAttackResolved(Attack* attack) override;
};

} // namespace game

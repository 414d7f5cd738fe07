#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Fleeing with the glove selected earns a gold piece.
class ThiefGlove final : public Effect
{
public:
    ThiefGlove();
    ~ThiefGlove() override;
};

} // namespace game

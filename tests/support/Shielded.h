#pragma once

#include "model/Buff.h"

namespace game::testing
{

// A status that gives the unit holding it a block the test chooses, so a battle test sets the
// hero's block without building the items and perks that would give it.
class Shielded final : public Buff
{
public:
    explicit Shielded(int block) : _block(block) { Id = "Shielded"; }
    int BlockAdded() const override { return _block; }

private:
    int _block;
};

} // namespace game::testing

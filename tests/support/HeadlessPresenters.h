#pragma once

namespace game::testing
{

// Empties every dungeon and between-dungeon presenter slot, so that a run plays on no screen and
// nothing one test showed reaches the next.
void InstallHeadlessPresenters();

} // namespace game::testing

#pragma once

namespace game
{

class Monster;

// What a monster's board view does for the battle when the player acts on it: selecting the
// monster opens the battle, deselecting it ends the battle, and its fight action strikes once.
// The selection tasks call these for a monster tile whether or not it has a view, so that a
// headless run fights the same way a drawn one does.
struct MonsterViewActions
{
    // Puts the battle start at the head of "main", to play as soon as the running task ends.
    static void OnSelected(Monster& monster);
    // Queues the battle end on "main".
    static void OnDeselected(Monster& monster);
    // Queues one exchange of blows on "main" for the dungeon hero against the monster.
    static void RightActionSelected(Monster& monster);
    // Deselects whatever the board has selected, putting it back on its cell.
    static void DeselectBoardTile();
};

} // namespace game

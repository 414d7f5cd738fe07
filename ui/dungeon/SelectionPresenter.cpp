#include "ui/dungeon/SelectionPresenter.h"

#include "model/Monster.h"
#include "model/Tile.h"
#include "ui/battle/MonsterViewActions.h"

namespace game
{

void SelectionPresenter::BeginSelected(Tile& tile)
{
    if (Monster* monster = tile.AsMonster())
    {
        MonsterViewActions::OnSelected(*monster);
    }
}

void SelectionPresenter::ShowDeselected(Tile& tile)
{
    if (Monster* monster = tile.AsMonster())
    {
        MonsterViewActions::OnDeselected(*monster);
    }
}

} // namespace game

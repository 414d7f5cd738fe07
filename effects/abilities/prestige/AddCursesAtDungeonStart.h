#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: when the journey's given dungeon starts, random curses join both the
// hero's deck and the dungeon deck, once.
class AddCursesAtDungeonStart final : public Effect
{
public:
    AddCursesAtDungeonStart();
    AddCursesAtDungeonStart(int dungeonIndex, int quantity);
    ~AddCursesAtDungeonStart() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    void OnDungeonStart();

    int _dungeonIndex = 0;
    int _quantity = 0;
    bool _isCompleted = false;
};

} // namespace game

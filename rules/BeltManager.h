#pragma once

namespace game
{

class Belt;

// Knows the belt in use: the hero's dungeon belt or a companion's. The belt is owned by its
// unit; this only points at it. None until set.
class BeltManager
{
public:
    static BeltManager& Instance();

    Belt* CurrentBelt() const { return _currentBelt; }
    void SetCurrentBelt(Belt* belt) { _currentBelt = belt; }

private:
    Belt* _currentBelt = nullptr;
};

} // namespace game

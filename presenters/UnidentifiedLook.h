#pragma once

namespace game
{

// A tile view that can show its tile as not yet identified: a hidden picture in place of the
// tile's own, and none of the numbers that would give it away. The run-wide effect that hides
// the board's loot asks the views for it when they re-sync.
class UnidentifiedLook
{
public:
    virtual ~UnidentifiedLook() = default;
    virtual void ShowUnidentified() = 0;
};

} // namespace game

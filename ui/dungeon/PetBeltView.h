#pragma once

#include "ui/dungeon/DungeonBeltView.h"

namespace engine
{
class SceneManager;
} // namespace engine

namespace game
{

class Minion;

// The belt of the hunter's companion on screen, shown in place of the hero's belt while the
// companion is selected. It is made once per companion belt and shown again afterwards; its
// slide away ends with it turned off.
class PetBeltView final : public DungeonBeltView
{
public:
    // The view of the companion's belt, made on first use under the parent at the hero belt's
    // place, attached to the belt and synced.
    static PetBeltView& Create(Minion& companion, Belt& belt, engine::SceneObject& parent);

    Minion* Companion() const { return _companion; }
    void SetCompanion(Minion* companion) { _companion = companion; }

    // Rebuilds the slots from the companion's belt, then goes on top of the dungeon.
    void Sync() override;
    engine::Tween& Hide() override;
    void MoveAboveUi() override;
    // Keys act only while the companion's belt is the one in use.
    void HandleInput() override;
    void Dismiss() { Hide(); }

private:
    Minion* _companion = nullptr;
};

} // namespace game

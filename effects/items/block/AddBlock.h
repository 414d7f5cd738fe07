#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Armour block: what a selected tile adds to the hero's block. Selecting or deselecting it
// asks the hero's view to re-draw while the hero himself fights, so the shown block follows.
class AddBlock : public Effect
{
public:
    AddBlock();
    explicit AddBlock(int amount);
    ~AddBlock() override;

    void Describe(engine::ObjectMapper& mapper);
    int BlockAdded() const override;
    std::string PrimaryAttributeString() const override;
    std::string NumericRepresentation() const override;
    std::string Icon() const override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Raises the block for good.
    void UpdateBlockAmount(int addBlockAmount);

protected:
    int _armorAmount = 0;
};

} // namespace game

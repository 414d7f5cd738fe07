#pragma once

#include "model/Buff.h"

#include <string>

namespace game
{

// A corrupted monster that dies heals the hero by its stacks, once, and leaves a random curse in
// its place.
class Corrupted final : public Buff
{
public:
    static constexpr const char* REPLACEMENT_TAG = "Corrupted";

    Corrupted();

    // On the first attach of this buff only, gives a monster the effect that leaves a curse in
    // its place (unless it has one from an earlier corruption).
    void Attach(Unit* unit) override;
    std::string GetNumericRepresentation() const override { return NumberRepresentation(); }
    std::string NumberRepresentation() const override { return std::to_string(Level() + 1); }
    void AfterLeaveBattle() override;
    void AfterTakeDamage(int damage) override;

    // Queues the hero's heal, at most once per buff.
    void Trigger();
    bool HasBeenAttached() const { return _hasBeenAttached; }
    void SetHasBeenAttached(bool value) { _hasBeenAttached = value; }
    // Whether the curse effect was given is saved, so a loaded corruption does not give it again.
    void Describe(engine::ObjectMapper& mapper);

private:
    bool _hasBeenAttached = false;
    bool _isTriggered = false;
};

} // namespace game

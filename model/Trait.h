#pragma once

#include "core/ViewModel.h"
#include "engine/Math.h"
#include "profile/HeroClass.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Effect;
class Processor;
class Provider;
class Tile;

// A perk the hero holds: texts, the classes it is offered to, and an optional effect and rule
// processor that carry its behaviour. The generators rebuild both for a copy, and after a load
// they are taken again from the catalogue perk of the same id.
class Trait : public ViewModel
{
public:
    Trait();
    ~Trait() override;

    // An independent perk: same texts and flags, a fresh effect and processor from the
    // generators (none where a generator is missing). A fresh effect is put on a blank tile of
    // its own, under the global locator and with the perk's id, so that it finds its services.
    std::shared_ptr<Trait> Copy() const;
    // The effect's description when it has one, else the perk's own.
    std::string GetDescription() const;
    // Puts the effect on a new blank tile of the perk's own; a loaded perk needs this too.
    void GiveEffectATile();

    std::string Id;
    std::string Name;
    std::string Description;
    std::string TraitAssetPath;
    // The saved names of the hero classes the perk is offered to, joined by ","; empty offers it
    // to every class. A class is offered the perk when its name is part of the text.
    std::string IncludedClasses;
    bool IsStartingPerk = false;
    engine::Color Color = engine::Color::White();
    std::shared_ptr<game::Processor> Processor;
    std::shared_ptr<game::Effect> Effect;
    std::function<std::shared_ptr<game::Processor>()> ProcessorGenerator;
    std::function<std::shared_ptr<game::Effect>()> EffectGenerator;
    Provider* Context = nullptr;

private:
    // The blank tile the effect lives on; the perk owns it.
    std::shared_ptr<Tile> _effectTile;
};

} // namespace game

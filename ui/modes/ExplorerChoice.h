#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace engine
{
struct RawJson;
} // namespace engine

namespace game
{

class CustomChallenge;

// The explorer dialog's eight switches of help, apart from their views. Each switch adds one
// run-wide effect under its own id, which is how a remembered choice turns its switches back on.
class ExplorerChoice
{
public:
    static constexpr int EXTRA_HEALTH_BONUS = 10;
    static constexpr int EXTRA_GEM_BONUS = 40;
    static constexpr int STARTING_GOLD_AMOUNT = 4;
    static constexpr int EXTRA_MAX_DECK_SIZE = 10;
    static constexpr std::size_t SWITCH_COUNT = 8;
    enum Switch : std::size_t
    {
        ExtraAttack,
        ExtraHealth,
        ExtraGems,
        StartingGold,
        FewerEnemies,
        LessBossHp,
        EnemiesDropMoreGold,
        MaxDeckSizeIncrease,
    };

    // All switches off, or on exactly where the remembered choice holds that switch's effect.
    explicit ExplorerChoice(const CustomChallenge* remembered = nullptr);

    // The choice the profile remembers; all switches off when it remembers none, or when what it
    // holds cannot be read as a choice.
    static ExplorerChoice FromProfile(const engine::RawJson& prefs);
    // Writes the choice into the profile's field, for its next save.
    void Remember(engine::RawJson& prefs) const;

    static const std::string& IdOf(Switch which);
    // The switch's label with its number filled in.
    static std::string LabelOf(Switch which);

    bool IsOn(Switch which) const { return _on[which]; }
    void Set(Switch which, bool on) { _on[which] = on; }

    // A new modifier with the effect of every switch that is on, in switch order, named for the
    // run history.
    std::unique_ptr<CustomChallenge> BuildCustomChallenge() const;

private:
    std::array<bool, SWITCH_COUNT> _on{};
};

} // namespace game

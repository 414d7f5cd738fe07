#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Tile;

// A reward offered after a journey dungeon: an interaction the between-dungeon screens resolve
// once. The run save keeps Id, IconPath and IsCompleted; a completed reward is never offered
// again.
class Reward
{
public:
    virtual ~Reward() = default;

    // Starts the reward's interaction; the base has none.
    virtual void Resolve() {}
    // Runs whenDone once the interaction has ended; the base has none to wait for.
    virtual void WaitForCompletion(const std::function<void()>& whenDone);
    virtual void OnFinish() { IsCompleted = true; }

    std::string Id;
    std::string IconPath;
    bool IsCompleted = false;
};

// The treasure of a journey dungeon: one of three cards of the hero's pool for the deck. The
// cards are drawn from the run seed, the dungeons completed and the treasure's offset only, so
// the overview's preview, the box and a box opened again after it was put back show the same.
class LocationTreasure final : public Reward
{
public:
    static constexpr const char* ID = "LocationTreasure";
    static constexpr int CARD_COUNT = 3;

    LocationTreasure() : LocationTreasure(0) {}
    explicit LocationTreasure(int rngOffset);

    int RngOffset() const { return _rngOffset; }
    // The generator's seed of the draw: the run seed plus the dungeons completed plus the
    // offset, wrapping as 32-bit integers do.
    std::int32_t Seed() const;
    // Up to three different new cards; reads the run and changes nothing in it. None without a
    // run or a hero.
    std::vector<std::shared_ptr<Tile>> GenerateRewards() const;

    // Opens the box. An empty draw says so in a notice and completes the treasure, as there is
    // nothing it could ever offer. Nothing while the box is open or the treasure completed.
    void Resolve() override;
    void WaitForCompletion(const std::function<void()>& whenDone) override;
    void OnFinish() override;
    // What the box's end reaches with the slot taken (-1: put back, the treasure stays
    // pending); only its first report counts.
    void Closed(const std::vector<std::shared_ptr<Tile>>& contents, int slot);

private:
    friend void Describe(engine::ObjectMapper& mapper, LocationTreasure& treasure);

    int _rngOffset = 0;
    bool _isScreenOpen = false;
    std::function<void()> _whenDone;
};

// The perk choice of a journey dungeon: it opens the perk selection and is completed once a
// perk was chosen, saving the profile. Its wait ends whenever the selection closes.
class Academy final : public Reward
{
public:
    static constexpr const char* ID = "Academy";

    Academy();

    void Resolve() override;
    void WaitForCompletion(const std::function<void()>& whenDone) override;
    void OnFinish() override;
    // What the selection's end reaches; only its first report counts.
    void Finished();
    // The selection closed without a perk taken: the wait ends and the choice stays pending, so
    // the overview may offer it (or another reward) again. Nothing once a report has counted.
    void Closed();

private:
    bool _isScreenOpen = false;
    std::function<void()> _whenDone;
};

// The closed list of reward classes a run save may hold.
const engine::TypeRegistry<Reward>& SavedTypes(const Reward*);

} // namespace game

#pragma once

#include <functional>
#include <string>

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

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

// The treasure of a journey dungeon, drawn from the run seed plus its offset.
// TODO: the treasure screen resolves it once the between-dungeon screens exist.
class LocationTreasure final : public Reward
{
public:
    static constexpr const char* ID = "LocationTreasure";

    LocationTreasure() : LocationTreasure(0) {}
    explicit LocationTreasure(int rngOffset);

    int RngOffset() const { return _rngOffset; }

private:
    friend void Describe(engine::ObjectMapper& mapper, LocationTreasure& treasure);

    int _rngOffset = 0;
};

// The perk choice of a journey dungeon: it opens the perk selection and is completed once a
// perk was chosen, saving the profile.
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

private:
    bool _isScreenOpen = false;
    std::function<void()> _whenDone;
};

// The closed list of reward classes a run save may hold.
const engine::TypeRegistry<Reward>& SavedTypes(const Reward*);

} // namespace game

#pragma once

#include <memory>
#include <utility>

namespace game
{

// One lazily created instance of T, made by T's parameterless constructor on the first call of
// Instance(). The instance lives until the process ends unless its owner replaces or clears it:
// the run installs the run it restored, a screen installs itself while it is up, tests start
// from a clean slate. Creation takes no lock; the first use is on the main thread.
template <class T> class Singleton
{
public:
    static T& Instance()
    {
        if (!_instance)
        {
            _instance = std::make_unique<T>();
        }
        return *_instance;
    }

    static bool HasInstance() { return _instance != nullptr; }

    // Puts another instance in place; null clears it, so the next Instance() makes a new one.
    static void SetInstance(std::unique_ptr<T> instance) { _instance = std::move(instance); }
    static void ClearInstance() { _instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace game

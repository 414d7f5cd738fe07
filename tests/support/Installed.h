#pragma once

#include <memory>

namespace game::testing
{

// Installs a recorder into a presenter slot for its lifetime and keeps a pointer to it.
template <class Seam, class Recorder> class Installed
{
public:
    Installed()
    {
        auto recorder = std::make_unique<Recorder>();
        _recorder = recorder.get();
        Seam::Slot::Install(std::move(recorder));
    }
    ~Installed() { Seam::Slot::Install(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    Recorder* operator->() const { return _recorder; }

private:
    Recorder* _recorder;
};

} // namespace game::testing

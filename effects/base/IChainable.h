#pragma once

namespace game
{

class Provider;

// One step of a chain: it takes a service locator and a value and answers a value of the same
// kind.
template <class T> class IChainable
{
public:
    virtual ~IChainable() = default;

    virtual T Invoke(Provider* context, T param) = 0;
};

} // namespace game

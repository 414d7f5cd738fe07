#pragma once

#include <span>

namespace engine
{

// What sounds for one playing instance: it renders the instance's mono signal block by block
// on the mixing thread, reading the instance's parameter values as they are at that block.
class Voice
{
public:
    virtual ~Voice() = default;

    // Writes out.size() samples over what out holds; answers false once the voice has
    // finished, the rest of the block then being silent. Never allocates.
    virtual bool Render(std::span<float> out, std::span<const float> parameters) = 0;
    // Goes back to the first sample, so that an instance started again plays anew without a
    // new voice; false when this kind of voice cannot.
    virtual bool Rewind() { return false; }
};

} // namespace engine

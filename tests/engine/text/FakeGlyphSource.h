#pragma once

#include "engine/text/TextLayout.h"

namespace texttest
{

// Made-up font measures that make layout arithmetic easy to follow: every character is half
// an em wide and ideographs a whole em, "AV" kerns by a tenth of an em, and lines have an
// ascent of 0.8, a descent of 0.2 and 1.25 ems between baselines.
class FakeGlyphSource final : public engine::GlyphSource
{
public:
    engine::FontLineMetrics LineMetrics() const override { return {0.8f, 0.2f, 1.25f}; }

    engine::GlyphChoice Choose(char32_t codePoint) const override
    {
        const bool isWide = codePoint >= 0x3000 && codePoint <= 0x9FFF;
        return {nullptr, isWide ? 1.0f : 0.5f};
    }

    float Kerning(const engine::Font*, char32_t left, char32_t right) const override
    {
        return left == U'A' && right == U'V' ? -0.1f : 0.0f;
    }
};

} // namespace texttest

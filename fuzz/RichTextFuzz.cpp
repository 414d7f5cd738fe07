// Feeds arbitrary markup to the rich-text parser and the layout: first with made-up font
// measures and settings taken from the input (widths, sizes, alignment, wrapping, probes of
// the link hit test), then, for some inputs, through a real label with the installed fonts, the
// glyph cache and the draw list. The first four bytes pick the settings; the rest is the text.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace
{

class FuzzGlyphSource final : public engine::GlyphSource
{
public:
    engine::FontLineMetrics LineMetrics() const override { return {0.8f, 0.2f, 1.2f}; }
    engine::GlyphChoice Choose(char32_t codePoint) const override
    {
        return {nullptr, static_cast<float>(codePoint % 7) * 0.2f};
    }
    float Kerning(const engine::Font*, char32_t left, char32_t right) const override
    {
        return (left + right) % 5 == 0 ? -0.05f : 0.0f;
    }
};

struct RealLabel
{
    engine::Engine engine;
    engine::RichTextLabel* label = nullptr;

    RealLabel()
    {
        engine.GetScreen().SetSize(640, 360);
        auto& canvas = engine.Scenes().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        label =
            &engine.Scenes().CreateObject("Label", canvas).AddComponent<engine::RichTextLabel>();
        label->SetFont("DejaVu Sans");
    }
};

RealLabel& Real()
{
    static const bool quiet = []
    {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    static auto real = std::make_unique<RealLabel>();
    return *real;
}

} // namespace

// fontconfig keeps a little of what it allocates when it starts for the life of the process;
// that is the library's, not a leak of ours (the tests suppress it the same way).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
    {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
    const bool isRich = (data[0] & 1) == 0;
    engine::ParsedText parsed;
    engine::RichTextParser::Parse(text, isRich, parsed);

    engine::TextLayoutSettings settings;
    settings.fontSize = static_cast<float>(data[1] % 64);
    settings.width = static_cast<float>(data[2]) * 2.0f;
    settings.height = static_cast<float>(data[3]);
    settings.wraps = (data[0] & 2) == 0;
    settings.horizontal = static_cast<engine::HorizontalAlignment>((data[0] >> 2) % 3);
    settings.vertical = static_cast<engine::VerticalAlignment>((data[0] >> 4) % 3);
    settings.lineSpacing = (data[0] & 64) != 0 ? 0.0f : 1.5f;
    engine::TextLayout layout;
    layout.Build(parsed, FuzzGlyphSource(), settings);
    for (const engine::LinkArea& area : layout.LinkAreas())
    {
        const int link = layout.LinkAt(area.area.Center());
        if (link < 0 || static_cast<std::size_t>(link) >= parsed.links.size())
        {
            __builtin_trap();
        }
    }

    if ((data[0] & 128) != 0)
    {
        RealLabel& real = Real();
        real.label->SetRichText(isRich);
        real.label->SetFontSize(static_cast<float>(data[1]));
        real.label->GetRectTransform().SetSizeDelta({settings.width, settings.height});
        real.label->SetText(text);
        real.engine.Step(1.0 / 60.0);
        real.label->FindLinkAt({static_cast<float>(data[2]), static_cast<float>(data[3])}, nullptr);
    }
    return 0;
}

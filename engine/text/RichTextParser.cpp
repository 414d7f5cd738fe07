/*
 * Turns a label's text into a flat list of styled elements plus a list of links, in one pass from
 * left to right. Parser walks the text; at a '<' it looks for the end of the tag, splits the
 * inside into parts and applies them, which either changes the open-tag state or appends an
 * element. When any of those steps refuses, the '<' goes on as an ordinary character and reading
 * resumes right behind it. Each drawn element takes a snapshot of the open-tag state, so later
 * tags never alter earlier elements. Elements refer to links by index, so the link list only grows
 * during a parse.
 */
#include "engine/text/RichTextParser.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>

namespace engine
{
namespace
{

// Longer than any tag the game writes; a '<' with no '>' this close is just a character.
constexpr std::size_t MAX_TAG_LENGTH = 256;

struct NamedColor
{
    std::string_view name;
    Color color;
};

// Does not clamp, so callers keep value within 0 to 255; the largest hex results, 15 * 17 and 15 *
// 16 + 15, are both 255.
constexpr float Channel(int value)
{
    return static_cast<float>(value) / 255.0f;
}

constexpr std::array<NamedColor, 8> NAMED_COLORS = {{
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, Channel(128), 0.0f, 1.0f}},
    {"purple", {Channel(160), Channel(32), Channel(240), 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
}};

// Folds ASCII letters only and ignores the locale, so the bytes of multi-byte UTF-8 characters
// pass through unchanged.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (Lower(a[i]) != Lower(b[i]))
        {
            return false;
        }
    }
    return true;
}

// Gives -1 for anything that is not a hex digit, which ParseColor takes as a reason to refuse the
// whole value.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    return -1;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// A tag's value: quoted with either quote, or bare up to the next blank. The rest of the tag
// after it goes to rest; false when a quote is left open.
bool TakeValue(std::string_view text, std::string_view& value, std::string_view& rest)
{
    if (!text.empty() && (text[0] == '"' || text[0] == '\''))
    {
        // Only the same kind of quote closes the value, so the other kind may stand inside it.
        const std::size_t close = text.find(text[0], 1);
        if (close == std::string_view::npos)
        {
            return false;
        }
        value = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        return true;
    }
    // A bare value stops at a blank and nowhere else, so a slash belongs to it: "sprite=3/" has
    // the value "3/", which is then refused as a number.
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end]))
    {
        ++end;
    }
    value = text.substr(0, end);
    rest = text.substr(end);
    return true;
}

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
    {
        text.remove_prefix(1);
    }
    return text;
}

// The inside of a tag split into its name, the value after "name=" and one optional
// attribute ("u color=...").
struct TagParts
{
    bool isCloser = false;
    std::string_view name;
    bool hasValue = false;
    std::string_view value;
    std::string_view attribute;
    std::string_view attributeValue;
};

// For "u color='#FF0000'" the name is "u", there is no value, the attribute is "color" and its
// value "#FF0000". For "sprite=12" the name is "sprite" and the value "12". The views point into
// the parsed text, so parts must not outlive it.
bool SplitTag(std::string_view body, TagParts& parts)
{
    if (!body.empty() && body.front() == '/')
    {
        parts.isCloser = true;
        body.remove_prefix(1);
    }
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && ((body[nameEnd] >= 'a' && body[nameEnd] <= 'z') ||
                                     (body[nameEnd] >= 'A' && body[nameEnd] <= 'Z')))
    {
        ++nameEnd;
    }
    parts.name = body.substr(0, nameEnd);
    std::string_view rest = body.substr(nameEnd);
    // Text such as "<3" or "< b>" ends here, since a name has to start right after the bracket or
    // the slash.
    if (parts.name.empty())
    {
        return false;
    }
    // A closer may carry trailing blanks but nothing else: "</u >" is accepted, "</color=red>" is
    // not.
    if (parts.isCloser)
    {
        return TrimLeft(rest).empty();
    }
    if (!rest.empty() && rest.front() == '=')
    {
        parts.hasValue = true;
        if (!TakeValue(rest.substr(1), parts.value, rest))
        {
            return false;
        }
    }
    rest = TrimLeft(rest);
    if (rest.empty())
    {
        return true;
    }
    if (rest == "/")
    {
        // A self-closing form such as <br/>.
        return !parts.hasValue;
    }
    const std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos)
    {
        return false;
    }
    // The attribute name is not trimmed on the right, so with a blank before the '=' it matches no
    // known attribute.
    parts.attribute = rest.substr(0, equals);
    std::string_view after;
    if (!TakeValue(rest.substr(equals + 1), parts.attributeValue, after))
    {
        return false;
    }
    return TrimLeft(after).empty();
}

// Digits only, so signs and blanks are refused. The limit of six characters keeps the result at
// 999999 or below, which cannot overflow.
std::optional<int> ParseSpriteIndex(std::string_view text)
{
    if (text.empty() || text.size() > 6)
    {
        return std::nullopt;
    }
    int index = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            return std::nullopt;
        }
        index = index * 10 + (c - '0');
    }
    return index;
}

// The state the open tags leave for the next element.
struct StyleState
{
    // The stacks hold the outermost open tag first; back() is the innermost.
    std::vector<Color> colors;
    // One entry per open <u>; colourless ones hold none.
    std::vector<std::optional<Color>> underlines;
    // Indices into the output's links rather than pointers, which would dangle when that vector
    // reallocates.
    std::vector<int> links;
    int italicDepth = 0;
};

// Good for one Run. It keeps a view of the text and a reference to the output, so both must
// outlive it.
class Parser
{
public:
    Parser(std::string_view text, ParsedText& out) : _text(text), _out(out) {}

    void Run(bool isRich)
    {
        std::size_t offset = 0;
        while (offset < _text.size())
        {
            if (isRich && _text[offset] == '<')
            {
                // In "a<br>b" the tag opens at 1 and ends at 4, so the body is the two characters
                // "br" and reading goes on at 5. The npos test has to come first, because the
                // body's length is computed from end.
                const std::size_t end = FindTagEnd(offset);
                if (end != std::string_view::npos &&
                    ApplyTag(_text.substr(offset + 1, end - offset - 1)))
                {
                    offset = end + 1;
                    continue;
                }
            }
            // Only the '<' of a refused tag is consumed here; what follows is scanned again, so in
            // "a < b <i>" the second tag still works.
            AddCharacter(Utf8::Next(_text, offset));
        }
    }

private:
    // The '>' that ends the tag opening at offset, with quoted values skipped over; npos when
    // the tag does not close on its line.
    std::size_t FindTagEnd(std::size_t offset) const
    {
        char quote = 0;
        // The '>' has to lie within 255 bytes after the '<', so a stray '<' costs a bounded search
        // however long the text is.
        const std::size_t limit = std::min(_text.size(), offset + MAX_TAG_LENGTH);
        for (std::size_t i = offset + 1; i < limit; ++i)
        {
            const char c = _text[i];
            // Tested before the quotes, so a line break ends the search even inside a quoted
            // value.
            if (c == '\n')
            {
                return std::string_view::npos;
            }
            if (quote != 0)
            {
                quote = c == quote ? 0 : quote;
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (c == '>')
            {
                return i;
            }
            else if (c == '<')
            {
                return std::string_view::npos;
            }
        }
        return std::string_view::npos;
    }

    // Returns whether the tag was consumed. A false result must leave the state and the output
    // untouched, because the tag is then shown as text; so every check comes before the first
    // change.
    bool ApplyTag(std::string_view body)
    {
        TagParts tag;
        if (!SplitTag(body, tag))
        {
            return false;
        }
        if (tag.isCloser)
        {
            return Close(tag.name);
        }
        const bool bare = !tag.hasValue && tag.attribute.empty();
        if (EqualsIgnoringCase(tag.name, "sprite"))
        {
            // A missing value needs no check of its own: it is empty, and an empty number is
            // refused.
            const auto index = tag.attribute.empty() ? ParseSpriteIndex(tag.value) : std::nullopt;
            if (!index)
            {
                return false;
            }
            // A sprite takes the surrounding style and link like a character, but adds nothing to
            // the link's text.
            TextElement element = Styled();
            element.kind = TextElementKind::Sprite;
            element.sprite = *index;
            _out.elements.push_back(element);
            return true;
        }
        if (EqualsIgnoringCase(tag.name, "color"))
        {
            const auto color =
                tag.attribute.empty() ? RichTextParser::ParseColor(tag.value) : std::nullopt;
            if (!color)
            {
                return false;
            }
            _state.colors.push_back(*color);
            return true;
        }
        if (EqualsIgnoringCase(tag.name, "u"))
        {
            if (bare)
            {
                // The empty entry keeps openers and closers paired, so </u> removes this underline
                // and not a coloured one around it.
                _state.underlines.emplace_back();
                return true;
            }
            if (tag.hasValue || !EqualsIgnoringCase(tag.attribute, "color"))
            {
                return false;
            }
            const auto color = RichTextParser::ParseColor(tag.attributeValue);
            if (!color)
            {
                return false;
            }
            _state.underlines.emplace_back(*color);
            return true;
        }
        if (EqualsIgnoringCase(tag.name, "link"))
        {
            if (!tag.hasValue || !tag.attribute.empty())
            {
                return false;
            }
            // The index is taken before the entry is added, so the first link gets 0. Repeated ids
            // get separate entries.
            _state.links.push_back(static_cast<int>(_out.links.size()));
            _out.links.push_back({std::string(tag.value), {}});
            return true;
        }
        if (bare && EqualsIgnoringCase(tag.name, "i"))
        {
            ++_state.italicDepth;
            return true;
        }
        if (bare && EqualsIgnoringCase(tag.name, "br"))
        {
            TextElement element;
            element.kind = TextElementKind::LineBreak;
            _out.elements.push_back(element);
            return true;
        }
        return false;
    }

    // Each kind has its own stack, so closers need not mirror the order of the openers: after
    // "<color=red><u></color>" the underline is still open.
    bool Close(std::string_view name)
    {
        auto pop = [](auto& stack)
        {
            if (stack.empty())
            {
                return false;
            }
            stack.pop_back();
            return true;
        };
        if (EqualsIgnoringCase(name, "color"))
        {
            return pop(_state.colors);
        }
        if (EqualsIgnoringCase(name, "u"))
        {
            return pop(_state.underlines);
        }
        if (EqualsIgnoringCase(name, "link"))
        {
            return pop(_state.links);
        }
        if (EqualsIgnoringCase(name, "i") && _state.italicDepth > 0)
        {
            --_state.italicDepth;
            return true;
        }
        return false;
    }

    // In "<color=red><color=blue>x" the character is blue, and after one </color> the next is red
    // again.
    TextElement Styled() const
    {
        TextElement element;
        element.isItalic = _state.italicDepth > 0;
        if (!_state.colors.empty())
        {
            element.hasColor = true;
            element.color = _state.colors.back();
        }
        element.isUnderlined = !_state.underlines.empty();
        // The innermost underline that names a colour decides it.
        for (auto it = _state.underlines.rbegin(); it != _state.underlines.rend(); ++it)
        {
            if (*it)
            {
                element.hasUnderlineColor = true;
                element.underlineColor = **it;
                break;
            }
        }
        element.link = _state.links.empty() ? -1 : _state.links.back();
        return element;
    }

    // A line break carries no style and no link, and adds nothing to a link's text: a link around
    // "ab", a break and "cd" has the text "abcd".
    void AddCharacter(char32_t codePoint)
    {
        if (codePoint == U'\n')
        {
            TextElement element;
            element.kind = TextElementKind::LineBreak;
            _out.elements.push_back(element);
            return;
        }
        // Carriage returns and other control characters are not drawn; tabs are.
        if ((codePoint < 0x20 && codePoint != U'\t') || codePoint == 0x7F)
        {
            return;
        }
        TextElement element = Styled();
        element.codePoint = codePoint;
        _out.elements.push_back(element);
        if (element.link >= 0)
        {
            // With nested links only the innermost one receives the character.
            Utf8::Encode(codePoint, _out.links[static_cast<std::size_t>(element.link)].text);
        }
    }

    std::string_view _text;
    ParsedText& _out;
    StyleState _state;
};

} // namespace

void RichTextParser::Parse(std::string_view text, bool isRich, ParsedText& out)
{
    // Clearing comes before reading, so text must not be a view of a string held in out.
    out.Clear();
    Parser(text, out).Run(isRich);
}

ParsedText RichTextParser::Parse(std::string_view text, bool isRich)
{
    ParsedText parsed;
    Parse(text, isRich, parsed);
    return parsed;
}

std::optional<Color> RichTextParser::ParseColor(std::string_view value)
{
    // Names are tried before the '#' is dropped, so "red" is a colour but "#red" is not. The '#'
    // itself is optional for hex values.
    for (const NamedColor& named : NAMED_COLORS)
    {
        if (EqualsIgnoringCase(value, named.name))
        {
            return named.color;
        }
    }
    if (!value.empty() && value.front() == '#')
    {
        value.remove_prefix(1);
    }
    int digits[8];
    // Checking the length first also keeps the loop below within the eight digits.
    if (value.size() != 3 && value.size() != 4 && value.size() != 6 && value.size() != 8)
    {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        digits[i] = HexDigit(value[i]);
        if (digits[i] < 0)
        {
            return std::nullopt;
        }
    }
    const bool isShort = value.size() <= 4;
    auto channel = [&](int index)
    {
        if (isShort)
        {
            // Multiplying by 17 doubles the digit: A is 10, and 170 is AA. In the long form "80"
            // gives 8 * 16 + 0 = 128.
            return Channel(digits[index] * 17);
        }
        return Channel(digits[2 * index] * 16 + digits[2 * index + 1]);
    };
    const bool hasAlpha = value.size() == 4 || value.size() == 8;
    // The fourth channel is read only when its digits were given; otherwise those array slots were
    // never filled.
    return Color{channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
}

} // namespace engine

/*
 * Checks that C++ objects survive being written to JSON and read back, and that unusable values or
 * text are refused with a telling message. The types in maptest hand their members to an
 * ObjectMapper through Describe, one function that drives both directions. Data flows from an
 * object through Compact or ToJsonText to text, then through Read or FromJsonText into a freshly
 * constructed object. Shapes also need the tag table in SavedTypes, and shared ones are tied
 * together by "$id" and "$ref". CallbackLog outlives a single test, so a test that inspects it
 * clears it first.
 */
#include "engine/json/ObjectMapping.h"

#include "engine/json/ColorMapping.h"
#include "engine/json/TypeRegistry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace maptest
{

// The enumerators count from 0, so unnamed is 2, the number the write-failure test expects in its
// message. Inserting an enumerator ahead of it changes that message.
enum class Suit
{
    hearts,
    spades,
    // Deliberately missing from the name table.
    unnamed,
};

// The argument's value is ignored; its type alone selects this overload for Suit.
std::span<const engine::EnumName<Suit>> EnumNames(Suit)
{
    // A span does not own its elements, so the table has to be static: a local array would be gone
    // by the time the caller looks at it.
    static constexpr engine::EnumName<Suit> NAMES[] = {{Suit::hearts, "hearts"},
                                                       {Suit::spades, "spades"}};
    return NAMES;
}

// Holds a member for each kind of plain value the mapping is tested with. A member added here must
// also go into Describe, or a filled one comes back as its default and ValuesReadBackEqual fails.
struct Scalars
{
    bool flag = false;
    std::int8_t small = 0;
    int number = 0;
    std::int64_t big = 0;
    std::uint32_t count = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Suit suit = Suit::hearts;
    std::optional<int> maybe;
    std::optional<std::string> label;
    std::vector<std::uint8_t> bytes;
    std::array<int, 3> fixed{};
    std::vector<bool> switches;
    engine::Color colour;
    engine::RawJson kept;

    // Takes the members by reference because the same calls write them or overwrite them,
    // depending on the mapper's direction.
    void Describe(engine::ObjectMapper& m)
    {
        m.Field("flag", flag);
        m.Field("small", small);
        m.Field("number", number);
        m.Field("big", big);
        m.Field("count", count);
        m.Field("ratio", ratio);
        m.Field("precise", precise);
        m.Field("text", text);
        m.Field("suit", suit);
        m.Field("maybe", maybe);
        m.Field("label", label);
        m.Field("bytes", bytes);
        m.Field("fixed", fixed);
        m.Field("switches", switches);
        m.Field("colour", colour);
        m.Field("kept", kept);
    }
    // The defaulted comparison covers all members, so the type of a new member must itself be
    // comparable with ==.
    friend bool operator==(const Scalars&, const Scalars&) = default;
};

// Text and enum keys become the keys of a JSON object, while number keys are saved as an array of
// entries: {3: ["x"]} in byNumber is written as [{"Key":3,"Value":["x"]}].
struct Maps
{
    std::map<std::string, int> byText;
    std::map<Suit, std::string> bySuit;
    std::map<int, std::vector<std::string>> byNumber;

    void Describe(engine::ObjectMapper& m)
    {
        m.Field("byText", byText);
        m.Field("bySuit", bySuit);
        m.Field("byNumber", byNumber);
    }
    friend bool operator==(const Maps&, const Maps&) = default;
};

// A polymorphic family saved through its registry. The base is abstract, so every object of it
// in a file needs its "$type".
struct Shape
{
    // Owned objects are deleted through a pointer to Shape, which needs a virtual destructor.
    // Having a virtual function is also what lets the tests use dynamic casts.
    virtual ~Shape() = default;
    // Being pure virtual, this makes Shape impossible to construct, so a JSON object for a Shape
    // pointer without a "$type" has to be an error.
    virtual int Corners() const = 0;

    std::string Name;

    // Not virtual: a derived class hides it with its own Describe and has to call this one itself,
    // or the name is lost.
    void Describe(engine::ObjectMapper& m) { m.Field("Name", Name); }
};

struct Circle : Shape
{
    int Corners() const override { return 0; }
    float Radius = 1.0f;

    void Describe(engine::ObjectMapper& m)
    {
        // The base goes first, so "Name" comes before "Radius" in the text; the expected strings
        // below depend on that order.
        Shape::Describe(m);
        m.Field("Radius", Radius);
    }
};

struct Square : Shape
{
    int Corners() const override { return 4; }
    int Side = 1;

    // A class nested in another is tagged with its enclosing class's name.
    struct Dot : Shape
    {
        // Dot adds no Describe, so it uses the one inherited from Shape and saves just its name.
        // It derives from Shape, not from the Square that encloses it.
        int Corners() const override { return 0; }
    };

    void Describe(engine::ObjectMapper& m)
    {
        Shape::Describe(m);
        m.Field("Side", Side);
    }
};

struct Group : Shape
{
    int Corners() const override { return 0; }
    // Shared pointers to the base let a group hold objects that are also held elsewhere, and even
    // itself, which the cycle tests rely on.
    std::vector<std::shared_ptr<Shape>> Members;

    void Describe(engine::ObjectMapper& m)
    {
        Shape::Describe(m);
        m.Field("Members", Members);
    }
};

// Derives from the base but was never registered.
struct Stray : Shape
{
    // Overriding this makes Stray a concrete class, so a test can create one and find out at run
    // time that it has no tag.
    int Corners() const override { return 1; }
};

// The pointer is never read; its type picks the registry of the Shape family.
const engine::TypeRegistry<Shape>& SavedTypes(const Shape*)
{
    using Registry = engine::TypeRegistry<Shape>;
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // new shape that is to be saved needs a line here; without one, writing it fails as it does
    // for Stray.
    static const Registry registry{
        Registry::Of<Circle>("Circle"),
        Registry::Of<Square>("Square"),
        Registry::Of<Square::Dot>("Square+Dot"),
        Registry::Of<Group>("Group"),
    };
    return registry;
}

// Has no virtual functions and no registry, so a "$type" in its JSON is refused even though it is
// held through a shared pointer.
struct Plain
{
    int Value = 0;
    void Describe(engine::ObjectMapper& m) { m.Field("Value", Value); }
};

// Gathers the ways an object can be held by pointer: in a list, alone, as a derived type, with a
// single owner, in a map, and without a class family.
struct Gallery
{
    std::vector<std::shared_ptr<Shape>> Shapes;
    std::shared_ptr<Shape> Favourite;
    // Declared as the derived class, so a "$type" of "Square" or a "$ref" to a square is refused
    // here, although both are Shapes.
    std::shared_ptr<Circle> Round;
    // A single owner cannot share, so a "$ref" in this place is an error.
    std::unique_ptr<Shape> Owned;
    std::map<std::string, std::shared_ptr<Shape>> Named;
    std::shared_ptr<Plain> Note;

    // The order decides where a shared object is written in full. Shapes comes first, so an object
    // also held by Favourite or Round is spelled out in the list and becomes a "$ref" in those
    // later members.
    void Describe(engine::ObjectMapper& m)
    {
        m.Field("Shapes", Shapes);
        m.Field("Favourite", Favourite);
        m.Field("Round", Round);
        m.Field("Owned", Owned);
        m.Field("Named", Named);
        m.Field("Note", Note);
    }
};

// Records the order in which the callbacks run.
std::vector<std::string>& CallbackLog()
{
    // One log for the whole test program: saving or loading any Logged object adds to it,
    // including the round trips of other tests.
    static std::vector<std::string> log;
    return log;
}

struct Logged
{
    std::string Name;
    std::vector<Logged> Children;

    void Describe(engine::ObjectMapper& m)
    {
        m.Field("Name", Name);
        m.Field("Children", Children);
    }
    // Runs before the children are visited, so a parent is logged ahead of them when writing.
    void OnBeforeSerialize() { CallbackLog().push_back("before " + Name); }
    // Uses Name, so it gives a useful entry only because the members have been filled by the time
    // it is called.
    void OnAfterDeserialize() { CallbackLog().push_back("after " + Name); }
};

// The initial values differ from zero and empty on purpose for the checks: a member left alone can
// then be told from one that was reset.
struct WithDefaults
{
    int Kept = 7;
    std::string Name = "constructor";
    std::vector<int> List{1, 2, 3};
    std::optional<int> Maybe = 5;
    Plain Inner{42};

    void Describe(engine::ObjectMapper& m)
    {
        m.Field("Kept", Kept);
        m.Field("Name", Name);
        m.Field("List", List);
        m.Field("Maybe", Maybe);
        m.Field("Inner", Inner);
    }
};

// A tree with nothing but nesting. One step down costs two JSON levels, the "Children" array and
// the object inside it.
struct Node
{
    std::vector<Node> Children;
    void Describe(engine::ObjectMapper& m) { m.Field("Children", Children); }
};

struct OneFloat
{
    float Value = 0.0f;
    void Describe(engine::ObjectMapper& m) { m.Field("Value", Value); }
};

struct OneDouble
{
    double Value = 0.0;
    void Describe(engine::ObjectMapper& m) { m.Field("Value", Value); }
};

// Throws a plain runtime_error for a negative value. The test expects it to reach the caller as a
// JsonMappingError that still carries this text.
struct FailingAfterLoad
{
    int Value = 0;
    void Describe(engine::ObjectMapper& m) { m.Field("Value", Value); }
    void OnAfterDeserialize()
    {
        if (Value < 0)
        {
            throw std::runtime_error("negative values are refused");
        }
    }
};

struct DescribedTwice
{
    int Value = 0;
    void Describe(engine::ObjectMapper& m)
    {
        // The same key twice would give an ambiguous object, so the second call is expected to
        // make the write fail.
        m.Field("Value", Value);
        m.Field("Value", Value);
    }
};

// Keys its map by Suit so that an enumerator without a name can be tried as a key, apart from the
// case where it is a value.
struct SuitKeys
{
    std::map<Suit, int> Counts;
    void Describe(engine::ObjectMapper& m) { m.Field("Counts", Counts); }
};

} // namespace maptest

namespace
{

using namespace maptest;
using engine::JsonLayout;
using engine::JsonMappingError;

// Takes a non-const reference because Describe is not const and a callback before writing may
// change the object. A temporary cannot be passed.
template <class T> std::string Compact(T& value)
{
    return engine::ToJsonText(value, JsonLayout::Compact);
}

// The object is default-constructed before the text is applied, so T needs a default constructor
// and members missing from the text keep their initial values. A failed read leaves by exception,
// and no half-filled object is returned.
template <class T> T Read(const std::string& text)
{
    T value;
    engine::FromJsonText(text, value);
    return value;
}

// Saving, loading and saving again must give the same bytes; answers the first text.
template <class T> std::string ExpectStableRoundTrip(T& original)
{
    // Comparing two texts would not notice a member that both writes leave out;
    // ValuesReadBackEqual covers that by comparing the members themselves.
    const std::string first = engine::ToJsonText(original);
    T loaded;
    engine::FromJsonText(first, loaded);
    const std::string second = engine::ToJsonText(loaded);
    EXPECT_EQ(first, second);
    return first;
}

// Picks values at the edges of their types and ones that are easy to lose, so that a narrowing or
// an escaping mistake shows up in the comparison.
Scalars FilledScalars()
{
    Scalars s;
    s.flag = true;
    s.small = -128;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
    // literal would not be an int expression.
    s.number = -2147483647 - 1;
    s.big = std::numeric_limits<std::int64_t>::max();
    s.count = 4294967295u;
    s.ratio = 1.3f;
    s.precise = 0.1;
    // Mixes characters that JSON must escape with two- and three-byte UTF-8 sequences.
    s.text = "quotes \" backslash \\ line\nbreak \xC3\xBC \xE4\xB8\xAD";
    s.suit = Suit::spades;
    // A present zero, and the empty label below, must stay distinct from an optional that holds
    // nothing, which is written as null.
    s.maybe = 0;
    s.label = "";
    s.bytes = {0, 127, 255};
    s.fixed = {1, -2, 3};
    s.switches = {true, false, true};
    s.colour = {0.25f, 0.5f, 0.75f, 1.0f};
    // The "$id" inside is part of the kept JSON and must come back as it stands, not be taken for
    // the number of a mapped object.
    s.kept.text = R"({"deep":[1,{"$id":"3","x":null}],"n":2.5})";
    return s;
}

// The circle is reachable in four ways: the first list entry, the group's members, Round and the
// map entry "also sun". The square is held twice, and the list ends in a null, so sharing and
// empty places are tested together.
Gallery SharedGallery()
{
    Gallery g;
    auto circle = std::make_shared<Circle>();
    circle->Name = "sun";
    circle->Radius = 2.5f;
    auto square = std::make_shared<Square>();
    square->Name = "box";
    square->Side = 3;
    auto group = std::make_shared<Group>();
    group->Name = "pair";
    // The group repeats the circle that already stands ahead of it in Shapes, so this inner use is
    // saved as a reference.
    group->Members = {circle, std::make_shared<Square::Dot>()};
    g.Shapes = {circle, square, group, nullptr};
    g.Favourite = square;
    g.Round = circle;
    g.Owned = std::make_unique<Square::Dot>();
    g.Named = {{"also sun", circle}, {"lonely", std::make_shared<Circle>()}};
    g.Note = std::make_shared<Plain>(Plain{9});
    return g;
}

TEST(ObjectMappingTest, SaveLoadSaveGivesIdenticalBytes)
{
    struct Case
    {
        const char* name;
        // The cases work on different types, so each one hides its type behind a function that
        // does the whole round trip and returns the text.
        std::function<std::string()> roundTrip;
    };
    const std::vector<Case> cases = {
        {"scalars, enums, optionals and containers",
         []
         {
             Scalars s = FilledScalars();
             return ExpectStableRoundTrip(s);
         }},
        {"default scalars",
         []
         {
             Scalars s;
             return ExpectStableRoundTrip(s);
         }},
        {"maps with text, enum and number keys",
         []
         {
             Maps m;
             m.byText = {{"b", 2}, {"a", 1}};
             m.bySuit = {{Suit::spades, "s"}, {Suit::hearts, "h"}};
             // The second entry has an empty list, which must be saved as an entry with an empty
             // "Value", not dropped.
             m.byNumber = {{-3, {"x"}}, {7, {}}};
             return ExpectStableRoundTrip(m);
         }},
        {"shared, derived and owned objects",
         []
         {
             Gallery g = SharedGallery();
             return ExpectStableRoundTrip(g);
         }},
        {"callbacks on nested objects",
         []
         {
             Logged l{"root", {{"a", {}}, {"b", {{"c", {}}}}}};
             return ExpectStableRoundTrip(l);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string text = c.roundTrip();
        EXPECT_FALSE(text.empty());
    }
}

TEST(ObjectMappingTest, ValuesReadBackEqual)
{
    Scalars scalars = FilledScalars();
    EXPECT_EQ(Read<Scalars>(Compact(scalars)), scalars);

    Maps maps;
    // An empty text is a valid JSON key, so the entry under it must survive as well.
    maps.byText = {{"", 0}, {"x", -1}};
    maps.bySuit = {{Suit::hearts, "h"}};
    maps.byNumber = {{1, {"a", "b"}}};
    EXPECT_EQ(Read<Maps>(Compact(maps)), maps);
}

TEST(ObjectMappingTest, WritesTheDocumentedForms)
{
    Maps maps;
    maps.byText = {{"a", 1}};
    maps.bySuit = {{Suit::spades, "s"}};
    maps.byNumber = {{3, {"x"}}};
    EXPECT_EQ(Compact(maps), R"({"byText":{"a":1},"bySuit":{"spades":"s"},)"
                             R"("byNumber":[{"Key":3,"Value":["x"]}]})");

    Scalars scalars;
    scalars.suit = Suit::spades;
    scalars.bytes = {1, 255};
    // Looking keys up in the tree keeps these checks independent of the order in which Scalars
    // describes its members.
    const engine::JsonTree tree = engine::ToJsonTree(scalars);
    EXPECT_EQ(tree.at("suit"), "spades");
    EXPECT_EQ(tree.at("bytes").dump(), "[1,255]");
    EXPECT_EQ(tree.at("maybe"), nullptr);
    EXPECT_EQ(tree.at("colour").dump(), R"({"r":1.0,"g":1.0,"b":1.0,"a":1.0})");
    // Kept JSON that was never filled in is written as null, so the key is still present in the
    // object.
    EXPECT_EQ(tree.at("kept"), nullptr);

    Plain plain{1};
    // Without a layout argument the text is indented by four spaces and spread over lines, unlike
    // the output of Compact.
    EXPECT_EQ(engine::ToJsonText(plain), "{\n    \"Value\": 1\n}");
}

// A float must not be printed as a widened double: 1.3f would then appear as 1.2999999523162842.
// Whole numbers keep ".0", so 2.0f gives "2.0" and not "2".
TEST(ObjectMappingTest, FloatsAreWrittenInTheirShortestFormWithADecimalPoint)
{
    struct Case
    {
        float value;
        const char* expected;
    };
    for (const Case& c :
         {Case{1.3f, "1.3"}, Case{2.0f, "2.0"}, Case{0.1f, "0.1"}, Case{-0.5f, "-0.5"},
          Case{0.0f, "0.0"}, Case{16777216.0f, "16777216.0"}, Case{0.75f, "0.75"}})
    {
        SCOPED_TRACE(c.expected);
        OneFloat f{c.value};
        EXPECT_EQ(Compact(f), std::string(R"({"Value":)") + c.expected + "}");
        // The short form must still identify the exact float, hence the comparison without a
        // tolerance.
        EXPECT_EQ(Read<OneFloat>(Compact(f)).Value, c.value);
    }
    OneDouble d{0.1};
    EXPECT_EQ(Compact(d), R"({"Value":0.1})");
    d.Value = 10.0;
    EXPECT_EQ(Compact(d), R"({"Value":10.0})");
}

// The circle needs an "$id" where it is first written because Favourite and Round refer back to
// it; the other one is held once and gets none. Note has its declared class, so it carries no
// "$type".
TEST(ObjectMappingTest, SharedObjectsGetAnIdOnlyWhenReferencedAndTypesOnlyWhenDerived)
{
    Gallery g;
    auto circle = std::make_shared<Circle>();
    circle->Name = "sun";
    auto alone = std::make_shared<Circle>();
    alone->Name = "moon";
    g.Shapes = {circle, alone};
    g.Round = circle;
    g.Favourite = circle;
    g.Note = std::make_shared<Plain>(Plain{1});
    // Objects are numbered in the order writing reaches them: the gallery 0, the circle 1.
    EXPECT_EQ(Compact(g), R"({"Shapes":[{"$id":"1","$type":"Circle","Name":"sun","Radius":1.0},)"
                          R"({"$type":"Circle","Name":"moon","Radius":1.0}],)"
                          R"("Favourite":{"$ref":"1"},"Round":{"$ref":"1"},"Owned":null,)"
                          R"("Named":{},"Note":{"Value":1}})");
}

TEST(ObjectMappingTest, ReadingRestoresSharingAndClasses)
{
    Gallery original = SharedGallery();
    const Gallery g = Read<Gallery>(Compact(original));

    // Stops the test here on a wrong size, because the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(g.Shapes.size(), 4u);
    auto circle = std::dynamic_pointer_cast<Circle>(g.Shapes[0]);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->Name, "sun");
    EXPECT_EQ(circle->Radius, 2.5f);
    // Compares pointers, not contents: both must lead to the same object, as they did before
    // saving. A second circle with equal values would fail.
    EXPECT_EQ(g.Round, circle);
    EXPECT_EQ(g.Named.at("also sun"), g.Shapes[0]);
    // The reverse check: separate objects must not be merged while reading.
    EXPECT_NE(g.Named.at("lonely"), g.Shapes[0]);
    EXPECT_EQ(g.Favourite, g.Shapes[1]);
    EXPECT_EQ(std::dynamic_pointer_cast<Square>(g.Favourite)->Side, 3);
    auto group = std::dynamic_pointer_cast<Group>(g.Shapes[2]);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Members.size(), 2u);
    EXPECT_EQ(group->Members[0], g.Shapes[0]);
    EXPECT_TRUE(std::dynamic_pointer_cast<Square::Dot>(group->Members[1]));
    EXPECT_EQ(g.Shapes[3], nullptr);
    EXPECT_TRUE(dynamic_cast<Square::Dot*>(g.Owned.get()));
    ASSERT_TRUE(g.Note);
    EXPECT_EQ(g.Note->Value, 9);
}

TEST(ObjectMappingTest, CallbacksRunBeforeWritingAndAfterReadingInnerObjectsFirst)
{
    Logged tree{"root", {{"a", {}}, {"b", {{"c", {}}}}}};
    // Drops entries that other tests may have left, and the clearing before the read drops those
    // of the write.
    CallbackLog().clear();
    const std::string text = Compact(tree);
    // Writing logs a parent before its children. Reading logs children first, so c comes before b
    // and root is last; a callback can therefore rely on inner objects being finished.
    EXPECT_EQ(CallbackLog(),
              (std::vector<std::string>{"before root", "before a", "before b", "before c"}));
    CallbackLog().clear();
    Read<Logged>(text);
    EXPECT_EQ(CallbackLog(),
              (std::vector<std::string>{"after a", "after c", "after b", "after root"}));
}

TEST(ObjectMappingTest, MissingKeysKeepConstructorValuesAndUnknownKeysAreIgnored)
{
    struct Case
    {
        const char* name;
        const char* json;
        int kept;
        std::string text;
        std::vector<int> list;
        std::optional<int> maybe;
        int inner;
    };
    // Absent keys and null differ: without "List" the constructor's 1, 2, 3 stay, with null the
    // list is emptied, and with [9] it becomes just 9, not 1, 2, 3, 9. Keys are case-sensitive, so
    // "kept":1 counts as unknown and Kept stays 7.
    const Case cases[] = {
        {"empty object", "{}", 7, "constructor", {1, 2, 3}, 5, 42},
        {"unknown keys",
         R"({"Unknown":[1,{"x":2}],"$comment":"hi","kept":1})",
         7,
         "constructor",
         {1, 2, 3},
         5,
         42},
        {"a list replaces the constructor's", R"({"List":[9]})", 7, "constructor", {9}, 5, 42},
        {"null clears containers, texts and optionals",
         R"({"List":null,"Name":null,"Maybe":null})",
         7,
         "",
         {},
         std::nullopt,
         42},
        {"null keeps an object held by value",
         R"({"Inner":null})",
         7,
         "constructor",
         {1, 2, 3},
         5,
         42},
        {"an inner object keeps its own missing members",
         R"({"Inner":{}})",
         7,
         "constructor",
         {1, 2, 3},
         5,
         42},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const WithDefaults read = Read<WithDefaults>(c.json);
        EXPECT_EQ(read.Kept, c.kept);
        EXPECT_EQ(read.Name, c.text);
        EXPECT_EQ(read.List, c.list);
        EXPECT_EQ(read.Maybe, c.maybe);
        EXPECT_EQ(read.Inner.Value, c.inner);
    }
}

TEST(ObjectMappingTest, FieldTellsWhetherTheKeyHeldAValue)
{
    struct Probe
    {
        std::vector<int> List;
        bool found = false;
        void Describe(engine::ObjectMapper& m)
        {
            // Gives false both for a missing key and for null, but true for an empty list, so a
            // type can tell "nothing given" from "given as empty".
            const bool present = m.Field("List", List);
            // Describe also runs when writing, where the answer says nothing about loaded data.
            if (m.IsReading())
            {
                found = present;
            }
        }
    };
    EXPECT_FALSE(Read<Probe>("{}").found);
    EXPECT_FALSE(Read<Probe>(R"({"List":null})").found);
    EXPECT_TRUE(Read<Probe>(R"({"List":[]})").found);
}

struct BadInput
{
    const char* name;
    std::function<void()> read;
    // A fragment of the message, not the whole of it, so the surrounding wording can change
    // without breaking the case.
    const char* expected;
};

template <class T> std::function<void()> Reading(std::string text)
{
    // Captures the text by value because the function is called after the argument is gone.
    // Delaying the read also makes its exception appear inside the loop's try block.
    return [text] { Read<T>(text); };
}

TEST(ObjectMappingTest, BadInputFailsTheWholeReadWithAClearError)
{
    // The 200 brackets match up and are valid JSON, so it is the depth limit of 128 that must
    // refuse them, not the syntax check.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The number cases sit just past a limit: 2147483648 is one above the largest int and 256 one
    // above a byte. 1e39 fits a double but not a float, so it is "out of range", while 1e400 fits
    // neither and is already refused as invalid JSON. Paths count from 0, so the bad byte in
    // [1,256] is "$.bytes[1]". A "$ref" to an object still being read is reported as a cycle,
    // unlike one to an object not yet seen.
    const std::vector<BadInput> cases = {
        {"not JSON", Reading<Scalars>(R"({"number": 1,)"), "not valid JSON"},
        {"empty text", Reading<Scalars>(""), "not valid JSON"},
        {"invalid UTF-8", Reading<Scalars>("{\"text\":\"\xff\"}"), "not valid JSON"},
        {"a number too large for any type", Reading<Scalars>(R"({"big":1e400})"), "not valid JSON"},
        {"nesting beyond the limit", Reading<Scalars>(R"({"kept":)" + deep + "}"),
         "deeper than 128"},
        {"a text for a number", Reading<Scalars>(R"({"number":"7"})"),
         "$.number: expected a whole number, found the text \"7\""},
        {"a number for a flag", Reading<Scalars>(R"({"flag":1})"), "expected true or false"},
        {"a number for a text", Reading<Scalars>(R"({"text":5})"), "expected a text, found 5"},
        {"null for a number", Reading<Scalars>(R"({"number":null})"), "found null"},
        {"an object for a list", Reading<Scalars>(R"({"bytes":{}})"), "expected an array"},
        {"a fraction for a whole number", Reading<Scalars>(R"({"number":2.5})"),
         "expected a whole number, found 2.5"},
        {"too large for 8 bits", Reading<Scalars>(R"({"small":300})"), "out of range"},
        {"too large for 32 bits", Reading<Scalars>(R"({"number":2147483648})"), "out of range"},
        {"too large for 64 bits", Reading<Scalars>(R"({"big":99999999999999999999})"),
         "out of range"},
        {"negative for unsigned", Reading<Scalars>(R"({"count":-1})"), "out of range"},
        {"a byte above 255", Reading<Scalars>(R"({"bytes":[1,256]})"), "$.bytes[1]"},
        {"too large for a float", Reading<Scalars>(R"({"ratio":1e39})"), "out of range"},
        {"an unknown enum name", Reading<Scalars>(R"({"suit":"diamonds"})"),
         "\"diamonds\" is not a name of maptest::Suit"},
        {"an enum as a number", Reading<Scalars>(R"({"suit":1})"), "expected the name of"},
        {"a fixed array of the wrong size", Reading<Scalars>(R"({"fixed":[1,2]})"),
         "expected an array of 3 elements, found 2"},
        {"a map entry without a value", Reading<Maps>(R"({"byNumber":[{"Key":1}]})"),
         "needs both \"Key\" and \"Value\""},
        {"a map key given twice",
         Reading<Maps>(R"({"byNumber":[{"Key":1,"Value":[]},{"Key":1,"Value":[]}]})"),
         "same key twice"},
        {"an unknown enum key", Reading<Maps>(R"({"bySuit":{"diamonds":"x"}})"),
         "the key \"diamonds\" is not a name"},
        {"an unknown $type", Reading<Gallery>(R"({"Favourite":{"$type":"Triangle"}})"),
         "unknown class \"Triangle\": it is not a registered kind of maptest::Shape"},
        {"a $type that is not text", Reading<Gallery>(R"({"Favourite":{"$type":7}})"),
         "expected a class tag"},
        {"a $type the declared type cannot hold",
         Reading<Gallery>(R"({"Round":{"$type":"Square"}})"),
         "\"Square\" cannot be held here: it is not a kind of maptest::Circle"},
        {"an abstract type without $type", Reading<Gallery>(R"({"Favourite":{"Name":"x"}})"),
         "needs a \"$type\""},
        {"a $type on a class without kinds",
         Reading<Gallery>(R"({"Note":{"$type":"Circle","Value":1}})"), "has no registered kinds"},
        {"a $type on an object held by value", Reading<Scalars>(R"({"colour":{"$type":"x"}})"),
         "held by value"},
        {"a $ref to no earlier object", Reading<Gallery>(R"({"Favourite":{"$ref":"5"}})"),
         "names no object read before it"},
        {"a $ref ahead of its object",
         Reading<Gallery>(R"({"Shapes":[{"$ref":"1"},{"$id":"1","$type":"Circle"}]})"),
         "names no object read before it"},
        {"a $ref cycle",
         Reading<Gallery>(R"({"Favourite":{"$id":"1","$type":"Group","Members":[{"$ref":"1"}]}})"),
         "a cycle"},
        {"a $ref to an object of another class",
         Reading<Gallery>(R"({"Shapes":[{"$id":"1","$type":"Square"}],"Round":{"$ref":"1"}})"),
         "not a maptest::Circle"},
        {"a $ref to an object of another family",
         Reading<Gallery>(R"({"Shapes":[{"$id":"1","$type":"Circle"}],"Note":{"$ref":"1"}})"),
         "not a maptest::Plain"},
        {"an $id given twice",
         Reading<Gallery>(
             R"({"Shapes":[{"$id":"1","$type":"Circle"},{"$id":"1","$type":"Circle"}]})"),
         "given twice"},
        {"an $id that is not text", Reading<Gallery>(R"({"Favourite":{"$id":1,"$type":"Circle"}})"),
         "expected an object number as text"},
        {"a $ref for an owned object",
         Reading<Gallery>(R"({"Shapes":[{"$id":"1","$type":"Circle"}],)"
                          R"("Owned":{"$ref":"1"}})"),
         "has one owner"},
        {"a $ref for a value", Reading<Scalars>(R"({"colour":{"$ref":"0"}})"),
         "cannot stand for an object held by value"},
        {"a text where an object belongs", Reading<Gallery>(R"({"Favourite":"sun"})"),
         "expected an object or null"},
        {"a failing after-load step", Reading<FailingAfterLoad>(R"({"Value":-1})"),
         "the after-load step failed: negative values are refused"},
        {"not an object at the top", Reading<Scalars>("[1]"), "expected an object, found an array"},
    };
    for (const BadInput& c : cases)
    {
        SCOPED_TRACE(c.name);
        try
        {
            c.read();
            // Reached when nothing was thrown; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "the read succeeded";
        }
        catch (const JsonMappingError& error)
        {
            // An exception of another type is not caught here and ends the test, so the cases also
            // pin down the error's type.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
}

TEST(ObjectMappingTest, NestingLimitHoldsForTreesBuiltInMemoryToo)
{
    engine::JsonValue tree = engine::JsonValue::object();
    engine::JsonValue* level = &tree;
    // Twenty rounds add an array and an object each, which with the root makes 41 nested levels:
    // within the limit of 64 and past the limit of 16.
    for (int i = 0; i < 20; ++i)
    {
        (*level)["Children"] = engine::JsonValue::array({engine::JsonValue::object()});
        // Moves on to the object just added. The pointer stays valid because later rounds change
        // only what lies inside that object.
        level = &(*level)["Children"][0];
    }
    Node node;
    EXPECT_NO_THROW(engine::FromJsonValue(tree, node, engine::JsonLimits{64}));
    try
    {
        engine::FromJsonValue(tree, node, engine::JsonLimits{16});
        ADD_FAILURE() << "the read succeeded";
    }
    catch (const JsonMappingError& error)
    {
        EXPECT_NE(std::string(error.what()).find("deeper than 16"), std::string::npos)
            << error.what();
    }
}

TEST(ObjectMappingTest, ValuesJsonCannotHoldFailTheWrite)
{
    struct Case
    {
        const char* name;
        std::function<void()> write;
        const char* expected;
    };
    // The functions discard the text, since the write is expected to throw before giving any. The
    // failures come from different steps: a NaN is reported with its path, while text that is not
    // UTF-8 is reported as a failure to write the JSON text.
    const std::vector<Case> cases = {
        {"a float that is not finite",
         []
         {
             OneFloat f{std::numeric_limits<float>::quiet_NaN()};
             Compact(f);
         },
         "$.Value: a number that is not finite"},
        {"an infinite double",
         []
         {
             OneDouble d{std::numeric_limits<double>::infinity()};
             Compact(d);
         },
         "not finite"},
        {"an enum value without a name",
         []
         {
             Scalars s;
             s.suit = Suit::unnamed;
             Compact(s);
         },
         "$.suit: the value 2 of maptest::Suit has no name"},
        {"an enum key without a name",
         []
         {
             SuitKeys k;
             k.Counts = {{Suit::unnamed, 1}};
             Compact(k);
         },
         "has no name"},
        {"a class missing from its registry",
         []
         {
             Gallery g;
             // The compiler accepts this because Stray is a Shape; the missing tag can be noticed
             // only when the object is written.
             g.Favourite = std::make_shared<Stray>();
             Compact(g);
         },
         "maptest::Stray is not registered as a kind of maptest::Shape"},
        {"a text that is not UTF-8",
         []
         {
             Scalars s;
             s.text = "\xff\xfe";
             Compact(s);
         },
         "Cannot write the JSON text"},
        {"a member described twice",
         []
         {
             DescribedTwice d;
             Compact(d);
         },
         "described twice"},
        {"kept JSON that is not JSON",
         []
         {
             Scalars s;
             s.kept.text = "{oops";
             Compact(s);
         },
         "the kept value is not JSON"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        try
        {
            c.write();
            ADD_FAILURE() << "the write succeeded";
        }
        catch (const JsonMappingError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
}

TEST(ObjectMappingTest, ACycleOfSharedObjectsFailsTheWrite)
{
    auto group = std::make_shared<Group>();
    // The group now owns itself, so its count would never drop to zero without the clearing at the
    // end.
    group->Members.push_back(group);
    Gallery g;
    g.Favourite = group;
    EXPECT_THROW(Compact(g), JsonMappingError);
    // Break the cycle so the objects are freed.
    group->Members.clear();
}

TEST(ObjectMappingTest, ARegistryRefusesATagOrClassListedTwice)
{
    using Registry = engine::TypeRegistry<Shape>;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Tags and classes must pair up one to one: this refuses one tag for two classes,
    // and the next check one class under two tags.
    EXPECT_THROW((Registry{Registry::Of<Circle>("Circle"), Registry::Of<Square>("Circle")}),
                 std::logic_error);
    EXPECT_THROW((Registry{Registry::Of<Circle>("Circle"), Registry::Of<Circle>("Round")}),
                 std::logic_error);
    // An empty tag is refused even when nothing else uses it.
    EXPECT_THROW((Registry{Registry::Of<Circle>("")}), std::logic_error);
}

} // namespace

#pragma once

#include "engine/Math.h"
#include "engine/json/ObjectMapping.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game
{

class SaveData;
class StackableUi;

// Small functions many parts of the game share: platform and screen checks, the camera and
// interface sizes that depend on the screen's shape, colours from 0-255 values, path joining,
// and the tap-beside-a-dialog dismissal.
struct MiscUtil
{
    static bool IsMobile();
    static bool IsLandscape();
    // Only an authoring tool runs outside the game; the running game never is in edit mode.
    static constexpr bool IsEditMode() { return false; }

    // Very tall screens (width / height below 0.5) get a larger camera and interface.
    static float CameraOrthoSize();
    static float UiReferenceHeight();
    static constexpr float UI_REFERENCE_WIDTH = 1920.0f;

    // The active profile's settings; without a profile, the defaults a new one gets. Defined
    // beside the profile (profile/ProfileChecks.cpp).
    static bool IsFastAnimation();
    static bool IsRussian(const SaveData& save);
    static bool IsCurrentLanguageChinese();

    // +1 or -1 with equal chance, from the game's own unseeded source (not the run's).
    static int CoinFlip();

    static engine::Color NormalizedColor(int r, int g, int b);
    static engine::Color NormalizedColor(int r, int g, int b, int a);

    // Joins left to right; a later rooted part replaces what came before.
    static std::string CombinePaths(std::initializer_list<std::string_view> paths);

    // The action for the shade behind a dialog: on phones and tablets a tap beside the dialog
    // pops the top screen of "main" (at most once a second per dialog), but not while the
    // dungeon shows a tutorial step. On the desktop it does nothing.
    static std::function<void()> DismissUi(const StackableUi* ui);

    // The object as pretty JSON in the save mapping, written as a T (so a derived object
    // carries its "$type"). Throws engine::JsonMappingError when it cannot be written.
    template <class T> static std::string Serialize(const std::shared_ptr<T>& object)
    {
        std::shared_ptr<T> copy = object;
        return engine::ToJsonText(copy, engine::JsonLayout::Pretty);
    }

    // Nothing for empty text or for JSON that does not map onto a T; text that is not JSON at
    // all throws engine::JsonMappingError, so a caller can tell a broken reply from an empty one.
    template <class T> static std::shared_ptr<T> Deserialize(std::string_view json)
    {
        if (json.empty())
        {
            return nullptr;
        }
        const engine::JsonValue document = engine::ParseJson(json);
        std::shared_ptr<T> object;
        try
        {
            engine::FromJsonValue(document, object);
        }
        catch (const engine::JsonMappingError&)
        {
            return nullptr;
        }
        return object;
    }

    // A deep copy through the save mapping: nothing is shared with the source. Throws
    // engine::JsonMappingError when either direction fails.
    template <class T> static std::shared_ptr<T> Clone(const std::shared_ptr<T>& object)
    {
        std::shared_ptr<T> source = object;
        const engine::JsonTree tree = engine::ToJsonTree(source);
        std::shared_ptr<T> copy;
        engine::FromJsonValue(engine::JsonValue(tree), copy);
        return copy;
    }
};

} // namespace game

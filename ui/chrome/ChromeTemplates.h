#pragma once

#include "core/assets/BaseAssetLoader.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <optional>
#include <string_view>

namespace engine
{
class AssetCatalog;
class Button;
class SceneManager;
class SceneObject;
class Sprite;
} // namespace engine

namespace game
{

// The templates of the screen chrome (shades, toasts, floating texts, bars, the confirmation
// dialog, coins, pings, the title banner, the spider and the small effects), each built with
// the children its view needs, put in place of the generic shapes of the same names.
struct ChromeTemplates
{
    static void Register(engine::AssetCatalog& catalog);
    // A picture of the core interface pack, or none while the pack is not loaded; an image
    // without a sprite draws a plain rectangle of its colour, so a template never fails for
    // want of its art.
    static const engine::Sprite* CoreSprite(std::string_view name);

    // An object of the loader's template (reused when allowed), at the world position when one
    // is given; none, with an error naming the template and what it is for, when the pack or
    // the template is missing.
    static engine::SceneObject* TakeObject(BaseAssetLoader& loader, std::string_view path,
                                           std::string_view what, bool allowReuse = true,
                                           std::optional<engine::Vec3> position = std::nullopt);
    // The view on the root of such an object; none, with the error logged, when the template
    // does not carry it (the object is turned off again).
    template <class T>
    static T* Take(BaseAssetLoader& loader, std::string_view path, std::string_view what,
                   bool allowReuse = true, std::optional<engine::Vec3> position = std::nullopt)
    {
        engine::SceneObject* object = TakeObject(loader, path, what, allowReuse, position);
        if (object == nullptr)
        {
            return nullptr;
        }
        T* view = object->GetComponent<T>();
        if (view == nullptr)
        {
            ReportMissingView(*object, path, what);
        }
        return view;
    }
    // The view's Recycle runs each time the pool hands its object out again.
    template <class T> static void RecycleOnReuse(engine::SceneObject& root, T& view)
    {
        auto& reusable = root.AddComponent<ReusableAsset>();
        const engine::Handle<T> handle(view);
        reusable.DoReuse().Subscribe(
            [handle]
            {
                if (T* live = handle.Get())
                {
                    live->Recycle();
                }
            });
    }

    // What a bar's or dialog's button says: a caption from the catalogue where one exists, a
    // picture or a sign that needs no words otherwise.
    enum class ButtonWord
    {
        Ok,
        Cancel,
        Trash,
        Retry,
        Deck,
        Reroll,
    };
    static constexpr engine::Vec2 BUTTON_SIZE{260.0f, 96.0f};
    // A button face with its caption or picture, as the last child of parent.
    static engine::Button& AddButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                                     ButtonWord word, engine::Vec2 position);

    // Puts the object at the middle of the game scene's interface canvas at its own size
    // (without a game scene it stays where it is, at its own size).
    static void CentreOnCanvas(engine::SceneObject& object);

private:
    static void ReportMissingView(engine::SceneObject& object, std::string_view path,
                                  std::string_view what);
};

} // namespace game

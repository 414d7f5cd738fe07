#pragma once

#include <string_view>

namespace engine
{
class SceneObject;
}

namespace game
{

class ViewModel;

// Where the effects' drawing finds a model's card. A model may have no view to draw on: it
// stands in the deck or off the board, its view has been destroyed, or its view has gone back
// to the pool and shows no model any more (a copy still pointing at it). Then the drawing is
// skipped, and the first request of each kind that meets such a model is logged.
struct LiveViews
{
    // The view's object, or none as above. Null models have no view.
    static engine::SceneObject* ObjectOf(const ViewModel* model, std::string_view request);
    // A new game scene logs each kind of request afresh.
    static void ForgetLogged();
};

} // namespace game

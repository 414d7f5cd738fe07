#include "ui/chrome/FloatingTextPresenter.h"

#include "core/View.h"
#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "model/Unit.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/CombatText.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/ScrollingTextView.h"

namespace game
{
namespace
{

engine::SceneObject* Layer()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->MainUi.Get() : nullptr;
}

} // namespace

void FloatingTextPresenter::ShowNumber(Unit& unit, Kind kind, const std::string& text,
                                       std::optional<engine::Color> color)
{
    const View* view = unit.View();
    if (view == nullptr || text.empty())
    {
        return;
    }
    const engine::Vec3 at =
        view->Object().GetTransform().Position() + engine::Vec3{0.0f, NUMBER_RISE, 0.0f};
    CombatText* number = CombatText::Create(text, at);
    if (number == nullptr)
    {
        return;
    }
    if (engine::SceneObject* layer = Layer())
    {
        number->Object().SetParent(layer, true);
    }
    const engine::Color settle =
        color.value_or(kind == Kind::Heal ? ArtPalette::POISON : ArtPalette::BONE);
    number->Color(settle).Show();
}

void FloatingTextPresenter::ShowScrollingText(const std::string& text)
{
    if (text.empty())
    {
        return;
    }
    engine::SceneObject* layer = Layer();
    ScrollingTextView* word = layer != nullptr
                                  ? ScrollingTextView::Create(GameScene::BOX_CENTRE, *layer)
                                  : ScrollingTextView::Create(text, GameScene::BOX_CENTRE);
    if (word != nullptr)
    {
        word->Message(text);
    }
}

} // namespace game

#include "ui/dungeon/SelectionGroup.h"

#include "engine/SceneObject.h"

#include <stdexcept>

namespace game
{

void SelectionGroup::OnStart()
{
    engine::SceneObject* arrow = Arrow.Get();
    if (arrow == nullptr)
    {
        throw std::logic_error(NO_ARROW_MESSAGE);
    }
    arrow->SetActive(false);
}

void SelectionGroup::Sync()
{
    engine::SceneObject* arrow = Arrow.Get();
    if (arrow == nullptr || SelectedIndex < 0 ||
        static_cast<std::size_t>(SelectedIndex) >= Targets.size())
    {
        return;
    }
    const SelectionTarget* target = Targets[static_cast<std::size_t>(SelectedIndex)].Get();
    if (target == nullptr)
    {
        return;
    }
    arrow->SetActive(true);
    arrow->GetTransform().SetPosition(target->GetTransform().Position() + ArrowOffset);
}

} // namespace game

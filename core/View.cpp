#include "core/View.h"

#include "core/ViewModel.h"

namespace game
{

ViewModel::~ViewModel()
{
    if (_view != nullptr && _view->_data == this)
    {
        _view->_data = nullptr;
    }
}

View::~View()
{
    if (_data != nullptr && _data->GetView() == this)
    {
        _data->SetView(nullptr);
    }
}

void View::Attach(ViewModel* data)
{
    _data = data;
    if (data != nullptr)
    {
        data->SetView(this);
    }
    Sync();
}

void View::Detach()
{
    if (_data == nullptr)
    {
        return;
    }
    // A model shown by several views names the last one attached; that one keeps it.
    if (_data->GetView() == this)
    {
        _data->SetView(nullptr);
    }
    _data = nullptr;
}

} // namespace game

#include "game/Utils/Disposables/CompositeDisposable.h"

#include <utility>

namespace Orvelle::Utils::Disposables
{

CompositeDisposable::~CompositeDisposable()
{
    Dispose();
}

void CompositeDisposable::Retain(DisposablePtr handle)
{
    if (handle)
        _disposables.push_back(std::move(handle));
}

void CompositeDisposable::Dispose()
{
    // Handles retained while this pass runs wait for the next Dispose().
    auto held = std::exchange(_disposables, {});
    for (auto& handle : held)
        handle->Dispose();
}

} // namespace Orvelle::Utils::Disposables

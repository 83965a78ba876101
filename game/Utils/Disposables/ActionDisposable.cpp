#include "game/Utils/Disposables/ActionDisposable.h"

#include <utility>

namespace Orvelle::Utils::Disposables
{

ActionDisposable::ActionDisposable(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}

void ActionDisposable::Dispose()
{
    // Take the action out first so that a Dispose() from inside the action finds nothing to run.
    auto action = std::exchange(_onDispose, nullptr);
    if (action)
        action();
}

} // namespace Orvelle::Utils::Disposables

// A handle that runs one action when it is disposed, and only the first time.
#pragma once

#include "game/Utils/Disposables/IDisposable.h"

#include <functional>

namespace Orvelle::Utils::Disposables
{

class ActionDisposable final : public IDisposable
{
public:
    explicit ActionDisposable(std::function<void()> onDispose);

    // Runs the action if one is still held, then forgets it; later calls do nothing.
    void Dispose() override;

private:
    std::function<void()> _onDispose;
};

} // namespace Orvelle::Utils::Disposables

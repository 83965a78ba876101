// A handle that releases something it stands for (a subscription, a listener) when disposed.
#pragma once

#include <memory>

namespace Orvelle::Utils::Disposables
{

class IDisposable
{
public:
    virtual ~IDisposable() = default;
    // Releases what the handle stands for. Disposing twice is harmless.
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

} // namespace Orvelle::Utils::Disposables

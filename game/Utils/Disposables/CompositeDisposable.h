// A collection of handles released together: components retain their subscriptions here and dispose it
// when they end. Destroying the collection disposes what it still holds, so no handler outlives its owner.
#pragma once

#include "game/Utils/Disposables/IDisposable.h"

#include <vector>

namespace Orvelle::Utils::Disposables
{

class CompositeDisposable final : public IDisposable
{
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Appends a handle; an empty pointer is ignored.
    void Retain(DisposablePtr handle);
    // Disposes every held handle in the order they were retained, then empties the list. The collection
    // can be used again afterwards.
    void Dispose() override;
    size_t Count() const { return _disposables.size(); }

private:
    std::vector<DisposablePtr> _disposables;
};

} // namespace Orvelle::Utils::Disposables

// The confirmation dialog of the desktop store: asks the player to confirm a purchase and answers once.
// The interface layer draws it; without one (and without auto-confirm) purchases are cancelled.
#pragma once

#include "engine/services/IStore.h"

#include <functional>

namespace Orvelle::Engine
{

class IPurchaseDialog
{
public:
    virtual ~IPurchaseDialog() = default;
    virtual void Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer) = 0;
};

} // namespace Orvelle::Engine

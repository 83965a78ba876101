// The in-app purchase store: products by identifier, a purchase, then a completed event with the product's
// identifier and a receipt the game server can verify, or a failed event. Events arrive on the main loop.
#pragma once

#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{

struct StoreProduct
{
    std::string id;
    std::string title;
    std::string price; // as shown to the player
};

struct PurchasedProduct
{
    std::string productId;
    std::string receipt;
};

enum class PurchaseFailure
{
    ProductUnavailable,
    UserCancelled,
    StoreUnavailable,
    PurchaseInProgress
};

class IStore
{
public:
    virtual ~IStore() = default;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // nullptr for an unknown identifier.
    virtual const StoreProduct* Product(const std::string& id) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual Signal<const PurchasedProduct&>& PurchaseCompleted() = 0;
    virtual Signal<const std::string&, PurchaseFailure>& PurchaseFailed() = 0;
};

} // namespace Orvelle::Engine

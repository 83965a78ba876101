// The touching flag of its object's collider: refreshed while something stays in its trigger area and when
// something leaves it.
#pragma once

#include "engine/physics/IContactHandler.h"
#include "game/Components/LayerCheck.h"

namespace Orvelle::Components
{

class ColliderCheck : public LayerCheck, public Engine::IContactHandler
{
public:
    explicit ColliderCheck(Engine::LayerMask layer) : LayerCheck(layer) {}

    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void Refresh();
    Engine::Collider2D* _collider = nullptr;
};

} // namespace Orvelle::Components

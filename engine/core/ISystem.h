// A subsystem plugged into the World's frame (input, physics, drawing, audio): the core calls it at fixed
// points of every frame and knows nothing else about it.
#pragma once

namespace Orvelle::Engine
{

class World;

class ISystem
{
public:
    virtual ~ISystem() = default;
    // Before anything else in a frame: deliver input events.
    virtual void PreFrame(World& world) {}
    // Once per fixed step, after the components' FixedUpdate: step the physics.
    virtual void FixedStep(World& world, float dt) {}
    // After the tweens: draw the frame.
    virtual void Draw(World& world) {}
    // After the deferred destroys and any scene load.
    virtual void EndFrame(World& world) {}
};

} // namespace Orvelle::Engine

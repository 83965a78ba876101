/*
 * Reads the clocks from the current World, giving zero when there is none. FixedDelta is the
 * exception: it comes from the World class and needs no instance.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Orvelle::Engine
{

double Time::Now()
{
    return World::HasCurrent() ? World::Current().GameTime() : 0.0;
}
float Time::Delta()
{
    return World::HasCurrent() ? World::Current().DeltaTime() : 0.0f;
}
float Time::UnscaledDelta()
{
    return World::HasCurrent() ? World::Current().UnscaledDeltaTime() : 0.0f;
}
float Time::FixedDelta()
{
    return World::FixedDeltaTime;
}
uint64_t Time::Frame()
{
    return World::HasCurrent() ? World::Current().FrameCount() : 0;
}

} // namespace Orvelle::Engine

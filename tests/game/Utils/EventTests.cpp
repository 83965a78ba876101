// Interface-event subscriptions as disposable handles.
#include "engine/core/Signal.h"
#include "game/Utils/Disposables/CompositeDisposable.h"
#include "game/Utils/Disposables/EventExtensions.h"

#include <gtest/gtest.h>

using Orvelle::Utils::Disposables::CompositeDisposable;
using Orvelle::Utils::Disposables::EventExtensions;

// Checks that subscriptions held by one CompositeDisposable end together: each signal fires once
// before and once after Dispose, so the totals must stay at 1 and 4 instead of reaching 2 and 8,
// and no listener may remain on clicked.
TEST(EventExtensions, HandlesDisconnectListenersWithAndWithoutArguments)
{
    Orvelle::Engine::Signal<> clicked;
    Orvelle::Engine::Signal<int> changed;
    int clicks = 0, sum = 0;
    CompositeDisposable trash;
    trash.Retain(EventExtensions::Subscribe(clicked, [&] { ++clicks; }));
    trash.Retain(EventExtensions::Subscribe(changed, [&](int v) { sum += v; }));
    clicked.Emit();
    changed.Emit(4);
    trash.Dispose();
    clicked.Emit();
    changed.Emit(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sum, 4);
    EXPECT_EQ(clicked.Count(), 0u);
}

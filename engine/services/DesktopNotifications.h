// Local notifications on a desktop: a pending list, checked every frame (also while the game is paused in the
// background); due ones go to the sink. When the sink cannot show one, that is logged once and the
// notification stays pending, tried again a minute later.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/services/INotificationSink.h"
#include "engine/services/INotifications.h"

#include <functional>

namespace Orvelle::Engine
{

class DesktopNotifications final : public INotifications, public ISystem
{
public:
    static constexpr int64_t RetrySeconds = 60;
    // clock: Unix seconds (System::UnixTime when empty).
    explicit DesktopNotifications(INotificationSink* sink, std::function<int64_t()> clock = {});

    void CancelAll() override;
    int Schedule(const LocalNotification& notification) override;
    std::vector<PendingNotification> Pending() const override;

    // Shows the due notifications.
    void Update();
    void PreFrame(World& world) override { Update(); }

private:
    INotificationSink* _sink;
    std::function<int64_t()> _clock;
    std::vector<PendingNotification> _pending;
    int64_t _retryAt = 0;
    int _nextId = 1;
};

} // namespace Orvelle::Engine

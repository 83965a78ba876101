/*
 * Keeps scheduled notifications sorted by due time, earliest first, and hands them to the sink
 * once the clock reaches them. Schedule keeps the order, which lets Update look only at the front
 * of the list and stop at the first one not yet due.
 */
#include "engine/services/DesktopNotifications.h"

#include "engine/system/Log.h"
#include "engine/system/System.h"

#include <algorithm>

namespace Orvelle::Engine
{

DesktopNotifications::DesktopNotifications(INotificationSink* sink, std::function<int64_t()> clock)
    : _sink(sink),
      _clock(clock ? std::move(clock) : std::function<int64_t()>([] { return System::UnixTime(); }))
{
}

void DesktopNotifications::CancelAll()
{
    _pending.clear();
}

int DesktopNotifications::Schedule(const LocalNotification& notification)
{
    int id = _nextId++;
    // A negative delay counts as 0, so the notification is due at the next Update.
    PendingNotification p{id, _clock() + std::max<int64_t>(0, notification.delaySeconds), notification};
    // upper_bound places equal due times after existing ones: adding 100 to 100, 200 puts it
    // between them.
    auto at = std::upper_bound(_pending.begin(), _pending.end(), p.dueUnixTime,
                               [](int64_t due, const PendingNotification& q) { return due < q.dueUnixTime; });
    _pending.insert(at, std::move(p));
    return id;
}

std::vector<PendingNotification> DesktopNotifications::Pending() const
{
    return _pending;
}

void DesktopNotifications::Update()
{
    if (_pending.empty())
        return;
    int64_t now = _clock();
    if (now < _retryAt || _pending.front().dueUnixTime > now)
        return;
    while (!_pending.empty() && _pending.front().dueUnixTime <= now)
    {
        // An entry is erased only after the sink accepts it; a missing sink counts as a refusal.
        if (!_sink || !_sink->Show(_pending.front().notification))
        {
            Log::Once("notifications/unavailable",
                      "Desktop notifications cannot be shown (no notification service); they stay pending");
            _retryAt = now + RetrySeconds;
            return;
        }
        _pending.erase(_pending.begin());
    }
}

} // namespace Orvelle::Engine

// The hook for messages pushed by the second analytics client: the game does nothing with them yet.
#pragma once

namespace Orvelle::Components::Session::Notifications
{

class PushActionHandler
{
public:
    static void HandlePushAction() {}
};

} // namespace Orvelle::Components::Session::Notifications

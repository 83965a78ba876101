// The privacy-policy link of the settings window: opens the policy page (an address from the layout's
// settings) in the system's browser.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Orvelle::UI::Windows::Widgets
{

class PrivatePolicyWidget : public Engine::Component
{
public:
    explicit PrivatePolicyWidget(std::string url = {}) : _url(std::move(url)) {}
    void OnClick();
    const std::string& Url() const { return _url; }

private:
    std::string _url;
};

} // namespace Orvelle::UI::Windows::Widgets

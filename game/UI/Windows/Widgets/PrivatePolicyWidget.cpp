#include "game/UI/Windows/Widgets/PrivatePolicyWidget.h"

#include "engine/system/Log.h"
#include "engine/system/System.h"

namespace Orvelle::UI::Windows::Widgets
{

void PrivatePolicyWidget::OnClick()
{
    // The system layer only opens http(s) addresses; a bad setting is reported, not acted on.
    if (!Engine::System::OpenUrl(_url))
        Engine::Log::Once("privacy:" + _url, "the privacy policy address could not be opened: " + _url);
}

} // namespace Orvelle::UI::Windows::Widgets

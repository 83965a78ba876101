/*
 * Passes the confirmed choice straight to the engine's quit call.
 */
#include "game/UI/Windows/CloseGameWindow.h"

#include "engine/system/System.h"

namespace Orvelle::UI::Windows
{

void CloseGameWindow::CloseGame()
{
    Engine::System::Quit();
}

} // namespace Orvelle::UI::Windows

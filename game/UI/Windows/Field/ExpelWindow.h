// Sending the dragged animal away from the farm for good.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Windows/Field/FieldWindow.h"

namespace Orvelle::Engine
{
class Text;
}

namespace Orvelle::UI::Windows
{

class ExpelWindow : public FieldWindow
{
public:
    void SetQuestion(Engine::Text* text) { _question = text; }
    // Bound to the confirm button: the animal leaves the farm and the field, and the window closes.
    void OnExcludeAnimal();

protected:
    void Initialize() override;

private:
    Engine::Ref<Engine::Text> _question;
};

} // namespace Orvelle::UI::Windows

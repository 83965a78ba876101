// Shows hints in the farmer's bubble by their text keys. The same text asked for again while it is still on
// screen is ignored; another text, or any text once the bubble has faded, starts it over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Hints/HintWidget.h"

#include <string>

namespace Orvelle::UI::Hints
{

class HintsController : public Engine::Component
{
public:
    void SetHint(HintWidget* hint) { _hint = hint; }

    void ShowHint(const std::string& key);
    // No hint on screen.
    bool IsHidden() const;
    void TestShow();

protected:
    void Awake() override;

private:
    Engine::Ref<HintWidget> _hint;
    std::string _currentMessage;
};

} // namespace Orvelle::UI::Hints

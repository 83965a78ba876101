/*
 * Measures the text at its base size and lowers the font size in proportion when it is too wide,
 * remembering the last text and width so that an unchanged frame ends early.
 */
#include "game/UI/ShrinkToFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvelle::UI
{

void ShrinkToFit::Awake()
{
    _text = GetGameObject()->GetComponent<Engine::Text>();
    Fit();
}

void ShrinkToFit::Fit()
{
    if (!_text)
        return;
    Engine::RectTransform* rect = _text->GetRectTransform();
    if (!rect)
        return;
    const float width = rect->Size().x;
    if (_text->GetText() == _fittedText && width == _fittedWidth)
        return;
    _fittedText = _text->GetText();
    _fittedWidth = width;
    _text->SetFontSize(_baseSize);
    const float needed = _text->PreferredWidth();
    if (needed > width && needed > 0)
    {
        // A width of 150 for a needed 200 gives 0.75; for a needed 300 it gives 0.5, which is
        // raised to 0.6.
        float scale = width / needed;
        _text->SetFontSize(_baseSize * (scale < MinimumScale ? MinimumScale : scale));
    }
}

} // namespace Orvelle::UI

/*
 * Shows a hint by setting its text, restoring the opacity of the parts that exist and starting a
 * delayed fade on each. The end of the text's fade marks the hint as hidden, which is what
 * IsHidden reports.
 */
#include "game/UI/Hints/HintWidget.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvelle::UI::Hints
{

namespace
{
void SetAlpha(Engine::Graphic* graphic, float alpha)
{
    Engine::Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
}
} // namespace

void HintWidget::SetLayout(const Layout& layout)
{
    _mainBg = layout.mainBg;
    _textBg = layout.textBg;
    _triangle = layout.triangle;
    _farmer = layout.farmer;
    _text = layout.text;
    _delay = layout.delay;
    _duration = layout.duration;
}

void HintWidget::DOShow(const std::string& message)
{
    _isHidden = false;
    if (_text)
        _text->SetText(message);
    Engine::Graphic* parts[] = {_mainBg.Get(), _textBg.Get(), _triangle.Get(), _farmer.Get(), _text.Get()};
    for (Engine::Graphic* part : parts)
    {
        if (!part)
            continue;
        // A new message starts its fade over: the old one's tweens go without their callbacks.
        Engine::Tweens::Kill(part);
        // Set after the kill, so an old fade cannot lower it again.
        SetAlpha(part, part == _mainBg.Get() ? MainBackgroundAlpha : 1.0f);
        auto fade = Engine::Tweens::Fade(part, 0.0f, _duration).SetDelay(_delay);
        // One part is enough to signal the end: with the defaults, 2.5 + 1.0 = 3.5 seconds after
        // the call.
        if (part == _text.Get())
            fade.OnComplete([this] { _isHidden = true; });
    }
    // Without a text no callback would ever clear the shown state.
    if (!_text)
        _isHidden = true;
}

} // namespace Orvelle::UI::Hints

// Keeps a one-line interface text inside its rectangle: the text is drawn at its base size when it fits and
// at a smaller size when a language's longer words would spill over the picture behind it (titles, button
// captions). Checked after every frame's updates, so localized texts that change are followed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Engine
{
class Text;
}

namespace Orvelle::UI
{

class ShrinkToFit : public Engine::Component
{
public:
    // The text shrinks no further than this fraction of its base size.
    static constexpr float MinimumScale = 0.6f;

    explicit ShrinkToFit(float baseSize) : _baseSize(baseSize) {}
    void Fit();

protected:
    void Awake() override;
    void LateUpdate() override { Fit(); }

private:
    float _baseSize;
    Engine::Ref<Engine::Text> _text;
    std::string _fittedText;
    float _fittedWidth = -1;
};

} // namespace Orvelle::UI

/*
 * Builds the hint bubble as a small tree of pictures with one label, then puts the widget and the
 * controller that shows messages through it on the same root object, and returns the controller.
 */
#include "game/Layouts/UI/HintLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/UI/Hints/HintWidget.h"
#include "game/UI/Hints/HintsController.h"

#include <initializer_list>

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using ::Orvelle::UI::Hints::HintsController;
using ::Orvelle::UI::Hints::HintWidget;

HintsController* HintLayout::Build(World& world, Transform* parent, const Settings& settings)
{
    RectTransform* root = UiKit::Rect(world, "Hint", parent, {0.5f, 0.0f}, {0, settings.y}, {700, 260});
    HintWidget::Layout layout;
    layout.mainBg = UiKit::Picture(root, "ui/hint-shade");
    RectTransform* farmer =
        UiKit::Rect(world, "Farmer", &root->GetTransform(), {0.0f, 0.5f}, {105, 0}, {180, 216});
    layout.farmer = UiKit::Picture(farmer, "ui/farmer");
    // Centred 250 left of the right edge of the 700-wide root, the panel spans 215 to 685, clear
    // of the farmer, who spans 15 to 195.
    RectTransform* panel =
        UiKit::Rect(world, "TextBg", &root->GetTransform(), {1.0f, 0.5f}, {-250, 0}, {470, 244});
    layout.textBg = UiKit::Picture(panel, "ui/hint-panel");
    // The pointer spans 185 to 221, so it overlaps the panel's left edge by 6 and leaves no gap;
    // if the panel moves, this offset must move with it.
    RectTransform* triangle =
        UiKit::Rect(world, "Triangle", &root->GetTransform(), {1.0f, 0.5f}, {-497, 10}, {36, 48});
    layout.triangle = UiKit::Picture(triangle, "ui/hint-triangle");
    RectTransform* text =
        UiKit::Rect(world, "Text", &panel->GetTransform(), {0.5f, 0.5f}, {0, 0}, {436, 220});
    layout.text = UiKit::Label(text, "", 24, UiStyle::Ink);
    layout.text->SetRichText(false);
    layout.delay = settings.delay;
    layout.duration = settings.duration;
    // The bubble never takes a tap from what lies under it.
    for (Graphic* g : std::initializer_list<Graphic*>{layout.mainBg, layout.farmer, layout.textBg,
                                                      layout.triangle, layout.text})
    {
        g->SetRaycastTarget(false);
        if (settings.hidden)
        {
            // Only the alpha is cleared, so each graphic keeps the colour it was built with for
            // when it fades in.
            Color c = g->GetColor();
            c.a = 0.0f;
            g->SetColor(c);
        }
    }
    auto* widget = root->GetGameObject()->AddComponent<HintWidget>();
    widget->SetLayout(layout);
    auto* hints = root->GetGameObject()->AddComponent<HintsController>();
    hints->SetHint(widget);
    return hints;
}

} // namespace Orvelle::Layouts::UI

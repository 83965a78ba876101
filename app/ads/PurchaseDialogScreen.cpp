/*
 * Asks the player to confirm a purchase and hands the choice to a callback. Ask builds the
 * dialog's objects afresh for each question and keeps the callback; the two buttons, the Escape
 * key, a newer question and the destructor all end in Answer, which takes the dialog down and then
 * calls back. Answer empties the callback's field before using it, so a question gets one answer,
 * whichever of these comes first. The object is registered with the World from construction to
 * destruction, so the World must outlive it.
 */
#include "app/ads/PurchaseDialogScreen.h"

#include "app/ads/AdWidgets.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Orvelle::App
{

using namespace Engine;

namespace
{
// Layout of the dialog at the 720 x 1280 reference screen.
constexpr Vec2 FrameSize{640, 560};
// Offsets from the middle of the frame, which reaches 320 to each side and 280 up and down. The
// lower rows stack without overlap: product 0 to -70, price -70 to -130, buttons from -139 down to
// -251.
constexpr Vec2 TitlePosition{0, 190};
constexpr Vec2 TitleSize{540, 70};
constexpr Vec2 IconPosition{0, 70};
constexpr Vec2 IconSize{120, 120};
constexpr Vec2 ProductPosition{0, -35};
constexpr Vec2 ProductSize{540, 70};
constexpr Vec2 PricePosition{0, -100};
constexpr Vec2 PriceSize{540, 60};
constexpr Vec2 ButtonSize{250, 112};
// At a width of 250 the buttons cover -265 to -15 and 15 to 265, which leaves a gap of 30 between
// them.
constexpr Vec2 CancelPosition{-140, -195};
constexpr Vec2 BuyPosition{140, -195};

const Color Ink = Color::Hex(0x4a2e16);
const Color Shade = {0.16f, 0.10f, 0.05f, 0.6f};
const Color SkyDark = Color::Hex(0x1e6fa8);

// The caption is a child of the button's own rectangle, 12 units narrower on each side, so both
// move and disappear together. The click is left unconnected for the caller.
Button* DialogButton(World& world, Transform* parent, const char* name, const char* picture, Vec2 position,
                     const char* caption, Color outline)
{
    RectTransform* rect = AdWidgets::Rect(world, name, parent, {0.5f, 0.5f}, position, ButtonSize);
    AdWidgets::Picture(rect, picture);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    RectTransform* text = AdWidgets::Rect(world, std::string(name) + "Caption", &rect->GetTransform(),
                                          {0.5f, 0.5f}, {0, 5}, {226, 90});
    AdWidgets::Label(text, caption, 38, Color::White(), true)->SetOutline(3.0f, outline);
    return button;
}
} // namespace

PurchaseDialogScreen::PurchaseDialogScreen(World& world, AdTexts texts) : _world(world), _texts(texts)
{
    _world.AddSystem(this);
}

PurchaseDialogScreen::~PurchaseDialogScreen()
{
    // Unregistered first, so the World no longer holds this object while it goes. An open
    // question's callback runs inside this destructor: whatever it captured must still be alive.
    _world.RemoveSystem(this);
    Answer(false);
}

void PurchaseDialogScreen::PreFrame(World&)
{
    // Visible is tested first because the second call uses the key up; with no question open,
    // Escape is left for others.
    if (Visible() && Input::ConsumeKeyDown(Key::Escape))
        Answer(false);
}

void PurchaseDialogScreen::Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer)
{
    // Must come before the new callback is stored, or it would cancel the very question being
    // asked.
    Answer(false);
    _answer = std::move(answer);

    GameObject* root = AdWidgets::OverlayRoot(_world, "PurchaseDialogScreen", SortOrder);
    _root = root;
    Transform* top = &root->GetTransform();
    AdWidgets::Picture(AdWidgets::Fill(_world, "Shade", top), "",
                       Shade); // catches every press around the dialog

    RectTransform* frame = AdWidgets::Rect(_world, "Frame", top, {0.5f, 0.5f}, {0, 0}, FrameSize);
    AdWidgets::Picture(frame, "engine/ads/dialog");
    Transform* inside = &frame->GetTransform();
    AdWidgets::Label(AdWidgets::Rect(_world, "Title", inside, {0.5f, 0.5f}, TitlePosition, TitleSize),
                     _texts.Get(AdText::ConfirmTitle), 40, Ink, true);
    AdWidgets::Picture(AdWidgets::Rect(_world, "Icon", inside, {0.5f, 0.5f}, IconPosition, IconSize),
                       "engine/ads/bag")
        ->SetRaycastTarget(false);
    // A product without a title is shown by its id, so the line is not left blank.
    AdWidgets::Label(AdWidgets::Rect(_world, "Product", inside, {0.5f, 0.5f}, ProductPosition, ProductSize),
                     product.title.empty() ? product.id : product.title, 36, Ink, true)
        ->SetRichText(false); // the catalogue's text, shown as it is
    AdWidgets::Label(AdWidgets::Rect(_world, "Price", inside, {0.5f, 0.5f}, PricePosition, PriceSize),
                     product.price, 44, SkyDark, true)
        ->SetRichText(false);

    Button* cancel = DialogButton(_world, inside, "Cancel", "engine/ads/button-cancel", CancelPosition,
                                  _texts.Get(AdText::Cancel), Color::Hex(0xc47a0a));
    cancel->OnClick().Connect([this] { Answer(false); });
    _cancel = cancel;
    Button* buy = DialogButton(_world, inside, "Buy", "engine/ads/button-buy", BuyPosition,
                               _texts.Get(AdText::Buy), Color::Hex(0x2f7d1f));
    buy->OnClick().Connect([this] { Answer(true); });
    _buy = buy;

    // Grows from 85% to full size in 0.18 seconds, with OutBack overshooting slightly before it
    // settles. Unscaled time keeps the animation independent of the game's time scale.
    frame->GetTransform().SetLocalScale({0.85f, 0.85f});
    Tweens::Scale(frame->GetGameObject(), 1.0f, 0.18f).SetEase(Ease::OutBack).SetUnscaled();
}

void PurchaseDialogScreen::Answer(bool confirmed)
{
    // Taken first: the answer may ask again.
    auto answer = std::exchange(_answer, nullptr);
    if (GameObject* root = _root.Get())
        _world.Destroy(root);
    // Cleared before the callback runs: if that opens a new dialog, clearing afterwards would lose
    // the references to it.
    _root = nullptr;
    _buy = nullptr;
    _cancel = nullptr;
    // Empty when no question was open, as on the first Ask; then nobody is called.
    if (answer)
        answer(confirmed);
}

} // namespace Orvelle::App

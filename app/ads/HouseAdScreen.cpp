/*
 * Draws a house advertisement over the game and reports the player's presses to the advertising
 * service. Show builds the whole overlay from nothing, Countdown passes in the seconds left, and
 * ShowState turns that number into what is seen; Hide destroys the overlay and clears the
 * references into it. The service keeps the time, and the ring only smooths the movement between
 * its whole seconds. Clicks and closing go back to the service, and this class does not take the
 * screen down by itself when they happen.
 */
#include "app/ads/HouseAdScreen.h"

#include "app/ads/AdWidgets.h"
#include "engine/core/World.h"
#include "engine/services/HouseAdvertising.h"
#include "engine/services/PlatformConfig.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Orvelle::App
{

using namespace Engine;

namespace
{
// Layout of the advertisement at the 720 x 1280 reference screen.
constexpr Vec2 RingSize{124, 124};
// With its centre here, the ring covers 24 to 148 pixels from the left and top edges, which keeps
// it above the plate's top edge at 165.
constexpr Vec2 RingPosition{86, -86}; // from the top-left corner
constexpr Vec2 CloseSize{100, 100};
constexpr Vec2 ClosePosition{-80, -80}; // from the top-right corner
constexpr Vec2 TagSize{150, 54};
constexpr Vec2 TagPosition{0, -72}; // from the top centre
constexpr Vec2 PlateSize{640, 250};
// The plate ends 415 pixels below the top, exactly where the caption's box begins, so change the
// two together.
constexpr Vec2 PlatePosition{0, -290};
constexpr Vec2 CaptionSize{600, 90};
constexpr Vec2 CaptionPosition{0, -460};
constexpr Vec2 PlaySize{460, 138};
constexpr Vec2 PlayPosition{0, 170}; // from the bottom centre

const Color Ink = Color::Hex(0x4a2e16);
const Color Letterbox = Color::Hex(0x2b1a0c);
const Color SkyDark = Color::Hex(0x1e6fa8);

// Empties the ring smoothly between the whole seconds the service reports.
class RingCountdown : public Component
{
public:
    Image* fill = nullptr;
    float total = 0;
    float shown = 0;
    int left = 0;

    // Pulls the ring back into the second that the service reports. With 14 left, the shown value
    // must lie from 13 to 14: a ring lagging at 14.3 jumps to 14, and one already waiting at 14
    // goes on from there.
    void Set(int secondsLeft)
    {
        left = secondsLeft;
        shown = std::clamp(shown, static_cast<float>(left - 1), static_cast<float>(left));
        if (left <= 0)
            shown = 0;
        Apply();
    }

protected:
    void Update() override
    {
        // Runs on unscaled time, so the ring also moves while the game's time is stopped. It waits
        // at the end of the current second until the next report: with 14 left it stops at 13,
        // however late the report is.
        shown =
            std::max(shown - GetGameObject()->GetWorld().UnscaledDeltaTime(), static_cast<float>(left - 1));
        // With no seconds left the lower limit above is -1, so the value is held at zero here.
        shown = std::max(shown, 0.0f);
        Apply();
    }

private:
    void Apply()
    {
        // The share of the full length that is left: 12 of 15 seconds fill 0.8 of the ring. A
        // length of zero gives an empty ring, not a division by zero.
        if (fill)
            fill->SetFillAmount(total > 0 ? shown / total : 0.0f);
    }
};
} // namespace

HouseAdScreenSettings HouseAdScreenSettings::From(const PlatformConfig& config)
{
    HouseAdScreenSettings s;
    // An empty address is allowed: a press on the picture is still reported, but nothing is
    // opened.
    s.clickUrl = config.GetString("/ads/houseAdUrl");
    s.language = System::Language();
    return s;
}

// Keeps references to the world and the service, so both must outlive the screen. Nothing is drawn
// until Show.
HouseAdScreen::HouseAdScreen(World& world, HouseAdvertising& ads, HouseAdScreenSettings settings)
    : _world(world), _ads(ads), _settings(std::move(settings)), _texts(_settings.language)
{
}

// The overlay survives scene loads, so it would stay on the screen, its buttons calling a dead
// object, if it were not removed here.
HouseAdScreen::~HouseAdScreen()
{
    Hide();
}

void HouseAdScreen::Show(const AdView& view)
{
    // An overlay still up from an earlier call is replaced, not covered by a second one.
    Hide();
    // These are set before anything is built, because BuildCountdown and ShowState read them.
    _view = view;
    _beckoning = false;
    _secondsLeft = view.seconds;

    GameObject* root = AdWidgets::OverlayRoot(_world, "House advertisement", SortOrder);
    _root = root;
    Transform* top = &root->GetTransform();

    // The letterbox behind the picture catches every press that misses the controls.
    AdWidgets::Picture(AdWidgets::Fill(_world, "Backdrop", top), "", Letterbox);

    // Parts made later under the same parent lie over earlier ones: the picture covers the
    // backdrop, and the tag, caption, countdown and close control follow on top.
    RectTransform* pictureRect = AdWidgets::Fill(_world, "Picture", top);
    Image* picture = AdWidgets::Picture(pictureRect, "engine/ads/promo");
    // The picture keeps its proportions, so on a screen of another shape the backdrop's colour
    // shows at its edges.
    picture->SetPreserveAspect(true);
    auto* pictureButton = pictureRect->GetGameObject()->AddComponent<Button>();
    pictureButton->SetColors(ColorBlock{.highlighted = Color::White(), .pressed = Color::Hex(0xe8e8e8)});
    _picture = pictureButton;
    pictureButton->OnClick().Connect(
        [this]
        {
            // The click is reported first, whether or not there is an address to open or the
            // opening succeeds.
            _ads.Click();
            if (!_settings.clickUrl.empty() && !System::OpenUrl(_settings.clickUrl))
                Log::Once("ads/url", "The advertisement's address could not be opened");
        });

    // The plate and the call to action are part of the picture: pressing them is a click too.
    Transform* onPicture = &pictureRect->GetTransform();
    RectTransform* plate =
        AdWidgets::Rect(_world, "Plate", onPicture, {0.5f, 1.0f}, PlatePosition, PlateSize);
    // The plate takes no presses itself, so they fall through to the picture's button beneath.
    AdWidgets::Picture(plate, "engine/ads/plate")->SetRaycastTarget(false);
    RectTransform* headline =
        AdWidgets::Rect(_world, "Headline", &plate->GetTransform(), {0.5f, 0.5f}, {0, 52}, {560, 90});
    AdWidgets::Label(headline, _texts.Get(AdText::Headline), 74, Color::Hex(0xe5483b), true)
        ->SetOutline(3.5f, Color::Hex(0x9e2a20));
    RectTransform* tagline =
        AdWidgets::Rect(_world, "Tagline", &plate->GetTransform(), {0.5f, 0.5f}, {0, -40}, {560, 100});
    AdWidgets::Label(tagline, _texts.Get(AdText::Tagline), 30, Ink);

    RectTransform* play = AdWidgets::Rect(_world, "Play", onPicture, {0.5f, 0.0f}, PlayPosition, PlaySize);
    AdWidgets::Picture(play, "engine/ads/button-play")->SetRaycastTarget(false);
    RectTransform* playText =
        AdWidgets::Rect(_world, "PlayCaption", &play->GetTransform(), {0.5f, 0.5f}, {0, 6}, {420, 110});
    AdWidgets::Label(playText, _texts.Get(AdText::Play), 52, Color::White(), true)
        ->SetOutline(3.0f, Color::Hex(0x2f7d1f));
    // Unscaled, so the button goes on pulsing while the game's time is stopped.
    Tweens::Scale(play->GetGameObject(), 1.06f, 0.7f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled();

    RectTransform* tag = AdWidgets::Rect(_world, "Ad tag", top, {0.5f, 1.0f}, TagPosition, TagSize);
    AdWidgets::Picture(tag, "engine/ads/tag")->SetRaycastTarget(false);
    AdWidgets::Label(AdWidgets::Fill(_world, "Ad tag text", &tag->GetTransform()), _texts.Get(AdText::AdTag),
                     28, Color::White(), true);

    RectTransform* caption =
        AdWidgets::Rect(_world, "Caption", top, {0.5f, 1.0f}, CaptionPosition, CaptionSize);
    // Starts empty; ShowState below gives it its words.
    Text* captionText = AdWidgets::Label(caption, "", 32, Color::White(), true);
    captionText->SetOutline(3.0f, Ink);
    _caption = captionText;

    BuildCountdown(root);

    // The close control answers from the first frame: closing before the end skips the advertisement.
    RectTransform* closeRect = AdWidgets::Rect(_world, "Close", top, {1.0f, 1.0f}, ClosePosition, CloseSize);
    AdWidgets::Picture(closeRect, "engine/ads/close");
    auto* close = closeRect->GetGameObject()->AddComponent<Button>();
    // The press is only passed on to the service; nothing is destroyed in this handler.
    close->OnClick().Connect([this] { _ads.Close(); });
    _close = close;

    // Comes last, since it fills in and switches the parts created above.
    ShowState();
}

void HouseAdScreen::BuildCountdown(GameObject* root)
{
    RectTransform* ring =
        AdWidgets::Rect(_world, "Countdown", &root->GetTransform(), {0.0f, 1.0f}, RingPosition, RingSize);
    AdWidgets::Picture(ring, "engine/ads/ring-back"); // a press on the countdown is no click on the picture
    Image* fill =
        AdWidgets::Picture(AdWidgets::Fill(_world, "Ring", &ring->GetTransform()), "engine/ads/ring");
    fill->SetRaycastTarget(false);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(Image::Origin::Top);
    auto* countdown = ring->GetGameObject()->AddComponent<RingCountdown>();
    countdown->fill = fill;
    // The total stays at the full length while the shown value runs down, as the fill is the ratio
    // of the two. Both are set before Set, which draws the ring at once.
    countdown->total = static_cast<float>(_view.seconds);
    countdown->shown = static_cast<float>(_view.seconds);
    countdown->Set(_secondsLeft);
    Text* number =
        AdWidgets::Label(AdWidgets::Fill(_world, "Seconds", &ring->GetTransform()), "", 50, SkyDark, true);
    _number = number;
    _ring = ring->GetGameObject();

    // Takes the same place and size as the ring; ShowState has one of the two active at a time.
    RectTransform* doneRect =
        AdWidgets::Rect(_world, "Done", &root->GetTransform(), {0.0f, 1.0f}, RingPosition, RingSize);
    Image* done = AdWidgets::Picture(doneRect, "engine/ads/done");
    _done = done;
}

void HouseAdScreen::Countdown(int secondsLeft)
{
    // A negative count is treated as zero, which means finished.
    _secondsLeft = std::max(secondsLeft, 0);
    // With no overlay up only the number is kept, and the next Show overwrites it.
    if (_root.Get())
        ShowState();
}

// Everything shown follows from the seconds left and the view, so this may be called again at any
// time. An advertisement of zero seconds goes straight to the finished state on its first call.
void HouseAdScreen::ShowState()
{
    const bool finished = _secondsLeft <= 0;
    if (GameObject* ring = _ring.Get())
    {
        ring->SetActive(!finished);
        if (auto* countdown = ring->GetComponent<RingCountdown>())
            countdown->Set(_secondsLeft);
    }
    if (Text* number = _number.Get())
        number->SetText(std::to_string(_secondsLeft));
    if (Image* done = _done.Get())
        done->GetGameObject()->SetActive(finished);
    if (Text* caption = _caption.Get())
    {
        // Only a rewarded advertisement has words while it counts down; any other leaves the
        // caption empty until the end.
        if (finished)
            caption->SetText(_texts.Get(_view.rewarded ? AdText::RewardEarned : AdText::ThanksForWatching));
        else
            caption->SetText(_view.rewarded ? _texts.Get(AdText::WatchForReward) : "");
    }
    // Once watched, the close control beckons.
    Button* close = _close.Get();
    // The flag lets the endless tween start once for each overlay. Without it, every further
    // report of zero seconds would put another tween on the same button.
    if (close && finished && !_beckoning)
    {
        _beckoning = true;
        Tweens::Scale(close->GetGameObject(), 1.15f, 0.45f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled();
    }
}

// May be called with nothing up, as Show and the destructor do: there is then no root to destroy,
// and only the fields are cleared.
void HouseAdScreen::Hide()
{
    // The tweens on its parts end with them.
    if (GameObject* root = _root.Get())
        _world.Destroy(root);
    _beckoning = false;
    // With the root cleared, a Countdown that comes after this stops at its check and does not
    // touch the destroyed parts.
    _root = nullptr;
    _close = nullptr;
    _picture = nullptr;
    _number = nullptr;
    _caption = nullptr;
    _done = nullptr;
    _ring = nullptr;
}

} // namespace Orvelle::App

#include "tools/bot/PlayerBrain.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <vector>

namespace Orvelle::Tools::Bot
{

namespace
{
// Paths go into script lines in quotes when they hold spaces or a '#', which would start a comment.
std::string Quote(const std::string& path)
{
    return path.find_first_of(" #") == std::string::npos ? path : "\"" + path + "\"";
}

long long Number(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.empty() ? -1 : std::atoll(digits.c_str());
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWith(const std::string& s, const std::string& head)
{
    return s.compare(0, head.size(), head) == 0;
}

constexpr int MaxAnimals = 10;
// How long a player without advertisements plays on while saving up before leaving, and for how long.
constexpr unsigned NoAdsPatienceTurns = 200;
constexpr double NoAdsAwaySeconds = 1800;
// Turns of a second the chapters window is watched before it is closed like any other window.
constexpr int ChaptersPatience = 15;

// A window's buttons a player goes for first: awards and confirmations before purchases, closing last.
const std::vector<std::string> WindowButtons = {
    "Take",    "TakeButton", "Claim",      "Collect", "Ok",      "Continue", "Next", "Sell",
    "Pasture", "Pond",       "Repository", "Buy",     "Improve", "Open",     "Play", "Watch"};
} // namespace

bool PlayerBrain::Visible(const std::string& path) const
{
    auto it = _views.find(path);
    return it != _views.end() && it->second.visible;
}

bool PlayerBrain::Pressable(const std::string& path) const
{
    auto it = _views.find(path);
    return it != _views.end() && it->second.visible && !it->second.covered && it->second.interactable;
}

bool PlayerBrain::OnScreen(const std::string& path) const
{
    // Between the task board and the bottom buttons, where a tap reaches the field.
    auto it = _views.find(path);
    if (it == _views.end() || !Pressable(path))
        return false;
    const float middle = it->second.y + it->second.h / 2;
    return middle >= 350 && middle <= 1080;
}

bool PlayerBrain::Tired(const std::string& key) const
{
    auto it = _misses.find(key);
    return it != _misses.end() && it->second >= 2;
}

BotAction PlayerBrain::Tap(const std::string& path, const std::string& step, double settle)
{
    BotAction a;
    a.script = "tap " + Quote(path) + "\nwait " + std::to_string(settle) + "\n";
    a.step = step;
    a.taps = 1;
    return a;
}

void PlayerBrain::Outcome(const BotAction& action, bool ran, bool changed)
{
    if (action.idle)
        return;
    // The same press over and over is a loop, whatever it seems to change.
    _repeats = action.step == _lastKey ? _repeats + 1 : 0;
    _lastKey = action.step;
    if (_repeats >= 6)
    {
        _misses[action.step] = 2;
        _repeats = 0;
        return;
    }
    // A harvest pays money, which the look after a press leaves out: only a harvest that failed to run tires.
    // Scrolling moves only the view, which the look leaves out too.
    if (!ran || (!changed && !StartsWith(action.step, "harvest ") && !StartsWith(action.step, "pick ") &&
                 action.step != "scroll"))
        ++_misses[action.step];
    else
        _misses.erase(action.step);
}

bool PlayerBrain::AdScreen(BotAction& out)
{
    // The advertisement covers everything: wait out its countdown, then close it.
    for (const auto& [path, v] : _views)
    {
        if (!v.visible || !EndsWith(path, "/Countdown") || path.find('/') != path.rfind('/'))
            continue;
        out.script = "wait 1\n";
        out.step = "watch the advertisement";
        out.idle = true;
        return true;
    }
    for (const auto& [path, v] : _views)
    {
        if (!v.visible || !EndsWith(path, "/Done") || path.find('/') != path.rfind('/'))
            continue;
        const std::string close = path.substr(0, path.rfind('/')) + "/Close";
        if (Pressable(close))
        {
            out = Tap(close, "close the watched advertisement", 1.0);
            out.ad = true;
            return true;
        }
    }
    return false;
}

std::string PlayerBrain::Pen() const
{
    // The pen is the cell that shows its level.
    static const std::regex penLevel(R"(^(Field/Territories/Cell_\d_\d)/Fair$)");
    for (const auto& [path, v] : _views)
    {
        std::smatch m;
        if (v.visible && std::regex_match(path, m, penLevel))
            return m[1].str();
    }
    return {};
}

bool PlayerBrain::Merge(BotAction& out, const std::string& step)
{
    // Animals of one breed: every object right under Field/Animals with equal names, by their base name.
    std::map<std::string, std::vector<std::string>> breeds;
    static const std::regex animal(R"(^Field/Animals/((Sheep|Chicken|Cow)_\d+)(\[\d+\])?$)");
    for (const auto& [path, v] : _views)
    {
        std::smatch m;
        if (v.visible && std::regex_match(path, m, animal))
            breeds[m[1].str()].push_back(path);
    }
    const std::string pen = Pen();
    if (pen.empty())
        return false;
    // The pen takes breeds up to its level; a pair above it wants the pen improved first. The farm's last
    // breed merges into nothing.
    const long long level = Number(_views[pen + "/Fair"].text);
    long long top = 0;
    const std::string farm = _state.value("activeFarm", "sheep");
    if (_state.contains(farm) && _state[farm].contains("animals"))
        for (const auto& [name, count] : _state[farm]["animals"].items())
            if (name != "count")
                top = std::max(top, Number(name));
    for (auto it = breeds.rbegin(); it != breeds.rend(); ++it)
    {
        auto& list = it->second;
        // Diamond animals (breed 0) never merge.
        if (list.size() < 2 || Number(it->first) == 0 || (top > 0 && Number(it->first) >= top))
            continue;
        if (level >= 0 && Number(it->first) > level)
        {
            _wantImprove = true;
            continue;
        }
        const std::string key = step + " " + it->first;
        if (Tired(key))
            continue;
        // Collecting every breed: a pair merges only when a third stays behind or the next breed is
        // missing (the lower one is bought again).
        if (_goal.kind == GoalKind::AllBreeds && list.size() < 3)
        {
            const std::string base = it->first.substr(0, it->first.rfind('_') + 1);
            if (breeds.count(base + std::to_string(Number(it->first) + 1)))
                continue;
        }
        std::sort(list.begin(), list.end());
        // Two of a breed led into the pen become one of the next breed.
        out.script = "drag " + list[0] + " " + pen + " 0.5\nwait 0.4\ndrag " + list[1] + " " + pen +
                     " 0.5\nwait 1.5\n";
        out.step = key;
        out.taps = 1;
        return true;
    }
    return false;
}

bool PlayerBrain::Tutorial(BotAction& out)
{
    static const std::regex stepPath(
        R"(^((Sheep)?TutorialController|AdditionalTutorialController)/([A-Za-z0-9_]+)$)");
    for (const auto& [path, v] : _views)
    {
        std::smatch m;
        if (!v.visible || !std::regex_match(path, m, stepPath))
            continue;
        const std::string name = m[3].str();
        if (name == "MergeHand")
        {
            if (Merge(out, "tutorial merge"))
                return true;
            continue;
        }
        if (name == "Background" || name == "Skip")
            continue;
        const std::string controller = m[1].str();
        const std::string step = "tutorial " + controller + " " + name;
        // The bubble's OK (or the step's fallback control when its target is not there).
        for (const auto& [inner, iv] : _views)
            if (StartsWith(inner, path + "/") && EndsWith(inner, "/Ok") && Pressable(inner) &&
                !Tired(step + " ok"))
            {
                out = Tap(inner, step + " ok");
                return true;
            }
        // The see-through catcher over a field target or a quiet control: press the hole the hand shows.
        auto catcher = _views.find(path + "/Catch");
        if (catcher != _views.end() && catcher->second.interactable && !catcher->second.covered &&
            !Tired(step + " catch"))
        {
            const View& c = catcher->second;
            const float x = std::clamp(c.x + c.w / 2, 1.0f, 719.0f),
                        y = std::clamp(c.y + c.h / 2, 1.0f, 1279.0f);
            out.script = "press " + std::to_string(static_cast<int>(x)) + " " +
                         std::to_string(static_cast<int>(y)) + "\nwait 0.6\n";
            out.step = step + " catch";
            out.taps = 1;
            return true;
        }
        if (Visible(path + "/MergeHand") && Merge(out, step + " merge"))
            return true;
        // Whatever the dimming leaves open to a press is what the tutorial points at.
        std::string best;
        float bestArea = 1e12f;
        for (const auto& [other, ov] : _views)
        {
            if (StartsWith(other, controller) || !ov.visible || ov.covered || !ov.interactable)
                continue;
            if (StartsWith(other, "Field/Animals/") && Merge(out, step + " merge"))
                return true;
            const float area = ov.w * ov.h;
            if (area > 0 && area < bestArea && !Tired(step + " " + other))
            {
                best = other;
                bestArea = area;
            }
        }
        if (!best.empty())
        {
            out = Tap(best, step + " " + best);
            return true;
        }
        out.script = "wait 0.5\n";
        out.step = step + " (waiting)";
        out.idle = true;
        return true;
    }
    return false;
}

std::vector<PlayerBrain::Cell> PlayerBrain::Cells() const
{
    std::vector<Cell> cells;
    std::string farm = _state.value("activeFarm", "sheep");
    if (farm.empty())
        return cells;
    farm[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(farm[0])));
    const auto session = _state.find("session");
    if (session == _state.end() || !session->contains(farm + "Farm"))
        return cells;
    for (const auto& t : (*session)[farm + "Farm"].value("Territories", nlohmann::json::array()))
    {
        Cell c;
        const auto& p = t.value("Position", nlohmann::json::object());
        c.path = "Field/Territories/Cell_" + std::to_string(p.value("X", 0)) + "_" +
                 std::to_string(p.value("Y", 0));
        c.type = t.value("Type", 0);
        c.level = t.value("Level", 0);
        c.cooldown = t.value("Cooldown", 0);
        c.volume = t.value("Volume", 0LL);
        cells.push_back(c);
    }
    return cells;
}

bool PlayerBrain::Missing(const std::string& card) const
{
    // A shop card (AnimalItemWidget_5) for a breed the farm has none of.
    const std::string farm = _state.value("activeFarm", "sheep");
    if (!_state.contains(farm) || !_state[farm].contains("animals"))
        return false;
    std::string name = farm + "_" + card.substr(card.rfind('_') + 1);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return _state[farm]["animals"].value(name, 0) == 0;
}

long long PlayerBrain::Money() const
{
    const std::string farm = _state.value("activeFarm", "sheep");
    return _state.contains(farm) ? _state[farm].value("money", 0LL) : 0;
}

long long PlayerBrain::Diamonds() const
{
    return _state.contains("user") ? _state["user"].value("diamonds", 0LL) : 0;
}

int PlayerBrain::Herd() const
{
    const std::string farm = _state.value("activeFarm", "sheep");
    return _state.contains(farm) && _state[farm].contains("animals")
               ? _state[farm]["animals"].value("count", 0)
               : 0;
}

BotAction PlayerBrain::Open(const std::string& path, const std::string& step, Purpose purpose)
{
    BotAction a = Tap(path, step, 0.8);
    _purpose = purpose;
    return a;
}

bool PlayerBrain::Close(BotAction& out, const std::string& top)
{
    const std::string root = "ModalUICanvas/" + top;
    for (const auto& [path, v] : _views)
        if (StartsWith(path, root + "/") && EndsWith(path, "/CloseButton") && Pressable(path) &&
            !Tired("window " + top + " close"))
        {
            out = Tap(path, "window " + top + " close");
            return true;
        }
    out.script = "key escape\nwait 0.6\n";
    out.step = "window " + top + " back key";
    out.taps = 1;
    return true;
}

bool PlayerBrain::Purchase(BotAction& out, const std::string& top, const std::string& button)
{
    const std::string root = "ModalUICanvas/" + top;
    std::string path;
    for (const auto& [p, v] : _views)
        if (StartsWith(p, root + "/") && EndsWith(p, "/" + button) && Pressable(p))
            path = p;
    const std::string step = "window " + top + " " + button;
    if (path.empty() || Tired(step))
        return Close(out, top);
    auto right = _views.find(path + "/Right");
    const long long price = right == _views.end() ? -1 : ShortAmount(right->second.text);
    const long long money = Money();
    const bool shortage = Visible(path + "/Shortage") || (price >= 0 && price > money);
    bool press = false;
    if (_purpose == Purpose::Goal)
    {
        // Short of money for what the board asks: an active player takes the convertor's advertisement,
        // the others save up for it.
        press = !shortage || (_profile == Profile::Active && !Tired(step + " short"));
        if (shortage)
            _reserve = std::max(_reserve, price);
    }
    else
        press = !shortage && price + _reserve <= money;
    if (!press)
        return Close(out, top);
    out = Tap(path, step, 0.8);
    if (shortage)
        out.step += " short";
    return true;
}

bool PlayerBrain::Shop(BotAction& out, const std::string& top)
{
    const std::string root = "ModalUICanvas/" + top;
    // The tab the board's task needs, then the card on it; a feed boost for an advertisement when an active
    // player drops by for one.
    std::string tab, card;
    const GoalKind kind = _boostOnly ? GoalKind::Boost : _goal.kind;
    switch (kind)
    {
    case GoalKind::Boost:
        tab = "Boost";
        card = "BoostWidget";
        break;
    case GoalKind::Exchange:
    case GoalKind::Spend:
        tab = "Money";
        card = "MoneyPackWidget";
        break;
    case GoalKind::BuyBreed:
    case GoalKind::AllBreeds:
        tab = "Animal";
        card = "AnimalItemWidget";
        break;
    default:
        break;
    }
    if (!tab.empty())
    {
        // Another tab's button answers presses; the open tab's does not.
        const std::string tabButton = root + "/Frame/Tabs/" + tab;
        if (Pressable(tabButton) && !Tired("shop tab " + tab))
        {
            out = Tap(tabButton, "shop tab " + tab, 0.8);
            return true;
        }
        // The cheapest card the task needs that the purse allows: animals for money, boosts and money packs
        // for diamonds; a boost for an advertisement first when the player watches them.
        std::string best;
        long long bestPrice = -1, cheapest = -1;
        const std::string page = root + "/Frame/Pages/" + tab + "/";
        for (const auto& [path, v] : _views)
        {
            if (!StartsWith(path, page) || path.find(card) == std::string::npos || !Pressable(path))
                continue;
            const bool ad = EndsWith(path, "/Ad");
            if (!((EndsWith(path, "/Buy") && !_boostOnly) || (ad && Ads())) || Tired("shop buy " + path))
                continue;
            if (kind == GoalKind::BuyBreed &&
                path.find("/" + card + "_" + std::to_string(_goal.level) + "/") == std::string::npos)
                continue;
            if (kind == GoalKind::AllBreeds && !Missing(path.substr(0, path.rfind('/'))))
                continue;
            auto right = _views.find(path + "/Right");
            const long long price = ad ? -1 : (right == _views.end() ? 0 : ShortAmount(right->second.text));
            const long long purse = tab == "Animal" ? Money() : Diamonds();
            if (price > purse)
            {
                cheapest = cheapest < 0 ? price : std::min(cheapest, price);
                continue;
            }
            if (best.empty() || price < bestPrice)
            {
                best = path;
                bestPrice = price;
            }
        }
        if (!best.empty())
        {
            out = Tap(best, "shop buy " + best, 1.0);
            _boostOnly = false;
            return true;
        }
        // Nothing the purse allows: saved up for, the shop is looked at again once it is there.
        if (cheapest > 0 && !_boostOnly)
            (tab == "Animal" ? _reserve : _diamondReserve) = cheapest;
    }
    return Close(out, top);
}

bool PlayerBrain::Window(BotAction& out, const std::string& top)
{
    const std::string root = "ModalUICanvas/" + top;
    // The chapters window plays by itself: it scrolls to this chapter, walks the row and hands out the award.
    // Closed early it keeps the award and comes back a little later, so it is watched to the end; the
    // block over it, once it shows, hands the award out at once.
    if (top == "FarmProgressWindow")
    {
        if (Pressable(root + "/Block") && !Tired("window FarmProgressWindow award"))
        {
            out = Tap(root + "/Block", "window FarmProgressWindow award", 1.0);
            return true;
        }
        if (++_chaptersWaits <= ChaptersPatience)
        {
            out.script = "wait 1\n";
            out.step = "watch the chapters window";
            out.idle = true;
            return true;
        }
    }
    auto frameButton = [&](const std::string& name)
    {
        for (const auto& [path, v] : _views)
            if (StartsWith(path, root + "/") && EndsWith(path, "/" + name) && Pressable(path))
                return path;
        return std::string();
    };
    auto press = [&](const std::string& name, double settle = 0.8)
    {
        const std::string path = frameButton(name);
        const std::string step = "window " + top + " " + name;
        if (path.empty() || Tired(step))
            return false;
        out = Tap(path, step, settle);
        return true;
    };
    // "Not enough": what was pressed costs more than the farm has. An active player watches the
    // advertisement that does it for free; otherwise it is left for a while.
    if (top == "ConvertorWindow")
    {
        if (_profile == Profile::Active && _purpose == Purpose::Goal && press("Watch", 1.0))
            return true;
        if (!_lastKey.empty() && !StartsWith(_lastKey, "window ConvertorWindow"))
            _misses[_lastKey] = 2;
        return Close(out, top);
    }
    // An award is taken first, whatever its button is called.
    for (const auto& [path, v] : _views)
        if (StartsWith(path, root + "/") && (v.text == "Take" || v.text == "Get") && Pressable(path) &&
            !Tired("window " + top + " take"))
        {
            out = Tap(path, "window " + top + " take", 0.8);
            return true;
        }
    if (top == "ExpelWindow")
    {
        // Only an animal led off on purpose leaves; one dropped off the field by a slip stays.
        const bool leave = _expelling;
        _expelling = false;
        if (press(leave ? "Ok" : "Stay"))
            return true;
        return Close(out, top);
    }
    if (top == "SetTerritoryWindow")
    {
        // New land becomes what the board asks for (and nothing else while it asks), else what the animals
        // lack, else a pasture. A repository costs diamonds: short of them, the player waits for them, or
        // presses on to the convertor's advertisement when active.
        // Each plot offers only the uses its place allows: land that cannot become what the board asks is
        // set up as what it offers, and the next forest is tried.
        std::vector<std::string> kinds;
        const std::string wanted = _goal.kind == GoalKind::Pond         ? "Pond"
                                   : _goal.kind == GoalKind::Repository ? "Repository"
                                   : _goal.kind == GoalKind::Pasture    ? "Pasture"
                                                                        : "";
        if (!wanted.empty() && !frameButton(wanted).empty())
            kinds.push_back(wanted);
        else
        {
            if (Visible("HUD/BalanceBarWidget/WaterWarning"))
                kinds.push_back("Pond");
            kinds.push_back("Pasture");
            kinds.push_back("Pond");
            kinds.push_back("Repository");
        }
        for (const auto& kind : kinds)
        {
            const std::string path = frameButton(kind);
            if (path.empty())
                continue;
            auto right = _views.find(path + "/Right");
            const long long price = right == _views.end() ? -1 : ShortAmount(right->second.text);
            const bool diamonds = kind == "Repository";
            const bool shortage = Visible(path + "/Shortage") || price > (diamonds ? Diamonds() : Money());
            if (shortage && !(_profile == Profile::Active && _purpose == Purpose::Goal))
            {
                if (_purpose == Purpose::Goal)
                    (diamonds ? _diamondReserve : _reserve) = price;
                return Close(out, top);
            }
            if (press(kind))
                return true;
        }
        return Close(out, top);
    }
    if (top == "MultiplyWindow")
    {
        if (Ads() && press("Watch", 1.0))
            return true;
        if (press("Sell"))
            return true;
        return Close(out, top);
    }
    if (top == "ConfirmBuyCooldownWindow")
    {
        // Diamonds go on a countdown only when the board asks for diamonds spent; an advertisement takes
        // five minutes off for a player who watches them.
        const std::string skip = frameButton("Skip");
        if (_goal.kind == GoalKind::Spend && !skip.empty())
        {
            auto right = _views.find(skip + "/Right");
            const long long price = right == _views.end() ? -1 : ShortAmount(right->second.text);
            if (price >= 0 && price <= Diamonds() && press("Skip"))
                return true;
        }
        if (Ads() && _purpose == Purpose::Goal && press("Watch", 1.0))
            return true;
        return Close(out, top);
    }
    if (top == "TerritoryWindow")
    {
        const std::string sell = frameButton("Sell");
        if (!sell.empty())
        {
            auto right = _views.find(sell + "/Right");
            if (right != _views.end() && ShortAmount(right->second.text) > 0 && press("Sell", 1.0))
                return true;
        }
        if (_purpose == Purpose::Goal || _purpose == Purpose::Spare)
            return Purchase(out, top, "Improve");
        return Close(out, top);
    }
    if (top == "MergingWindow" || top == "ImproveCollectorWindow")
        return Purchase(out, top, "Improve");
    if (top == "BuyTerritoryWindow")
        return Purchase(out, top, "Buy");
    if (top == "ChangeTerritoryWindow")
        return Close(out, top);
    if (top == "ShopWindow")
        return Shop(out, top);
    for (const auto& name : WindowButtons)
    {
        if (!Ads() && (name == "Watch" || name == "Play"))
            continue;
        if (press(name))
            return true;
    }
    return Close(out, top);
}

bool PlayerBrain::Expel(BotAction& out)
{
    // A herd at its size with nothing to merge toward the board's breed: the most plentiful animal above
    // that breed is led onto a forest and sent away, to make room for the young ones the task needs.
    static const std::regex animal(R"(^Field/Animals/((Sheep|Chicken|Cow)_(\d+))(\[\d+\])?$)");
    std::map<int, std::vector<std::string>> byBreed;
    for (const auto& [path, v] : _views)
    {
        std::smatch m;
        if (v.visible && !v.covered && std::regex_match(path, m, animal))
        {
            const int breed = std::atoi(m[3].str().c_str());
            if (breed >= _goal.level && breed > 0)
                byBreed[breed].push_back(path);
        }
    }
    if (byBreed.empty())
        return false;
    auto most = byBreed.begin();
    for (auto it = byBreed.begin(); it != byBreed.end(); ++it)
        if (it->second.size() > most->second.size())
            most = it;
    std::string forest;
    for (const auto& c : Cells())
    {
        auto it = _views.find(c.path);
        if (c.type == 0 && it != _views.end() && it->second.visible && it->second.y > 340 &&
            it->second.y + it->second.h < 1090)
            forest = c.path;
    }
    if (forest.empty() || Tired("expel"))
        return false;
    _expelling = true;
    out.script = "drag " + Quote(most->second.front()) + " " + forest + " 0.6\nwait 1.0\n";
    out.step = "expel";
    out.taps = 1;
    return true;
}

bool PlayerBrain::Scroll(BotAction& out, const std::string& path)
{
    // A cell below or above the part of the field on screen: the field is dragged toward it.
    auto it = _views.find(path);
    if (it == _views.end() || Tired("scroll"))
        return false;
    const bool down = it->second.y + it->second.h / 2 > 700;
    out.script = down ? "drag 360 900 360 500 0.5\nwait 0.6\n" : "drag 360 500 360 900 0.5\nwait 0.6\n";
    out.step = "scroll";
    out.taps = 1;
    out.smooth = true;
    return true;
}

bool PlayerBrain::Goal(BotAction& out)
{
    const std::vector<Cell> cells = Cells();
    auto scrollTo = [&](const Cell& c) { return Scroll(out, c.path); };
    auto open = [&](const Cell& c, const std::string& what)
    {
        const std::string step = "goal " + what + " " + c.path;
        auto it = _views.find(c.path);
        if (it == _views.end() || Tired(step))
            return false;
        const float middle = it->second.y + it->second.h / 2;
        if (!it->second.visible || middle < 350 || middle > 1080)
            return scrollTo(c);
        if (!OnScreen(c.path))
            return false;
        out = Open(c.path, step, Purpose::Goal);
        return true;
    };
    auto lockText = [&](const Cell& c)
    {
        auto it = _views.find(c.path);
        return it != _views.end() && StartsWith(it->second.text, "Chapter");
    };
    auto forest = [&]
    {
        // The newest forest first (the lowest row unlocked, from the left): it is the one the chapter's
        // tasks have in mind more often than an older one left standing.
        const Cell* best = nullptr;
        auto row = [](const Cell& c) { return std::atoi(c.path.substr(c.path.rfind('_') + 1).c_str()); };
        for (const auto& c : cells)
            if (c.type == 0 && c.cooldown <= 0 && !lockText(c) && !Tired("goal forest " + c.path) &&
                (!best || row(c) > row(*best)))
                best = &c;
        return best && open(*best, "forest");
    };
    auto preparing = [&]
    {
        // Land being cleared or built: an active player takes minutes off with an advertisement.
        for (const auto& c : cells)
            if ((c.type == 0 || c.type == 1) && c.cooldown > 0)
            {
                if (_profile == Profile::Active || _goal.kind == GoalKind::Spend)
                    return open(c, "countdown");
                out.script = "wait 5\n";
                out.step = "wait for the land";
                out.idle = true;
                return true;
            }
        return false;
    };
    // Saving up for what the board asks: its window opens again once the money (or diamonds) are there.
    const bool saving =
        (_reserve > 0 && Money() < _reserve) || (_diamondReserve > 0 && Diamonds() < _diamondReserve);
    switch (_goal.kind)
    {
    case GoalKind::Forest:
        return !saving && forest();
    case GoalKind::Pasture:
    case GoalKind::Pond:
    case GoalKind::Repository:
        for (const auto& c : cells)
            if (c.type == 1 && c.cooldown <= 0)
                return !saving && open(c, "set");
        return preparing() || (!saving && forest());
    case GoalKind::Fair:
        for (const auto& c : cells)
            if (c.type == 4)
                return !saving && open(c, "fair");
        return false;
    case GoalKind::Collector:
        for (const auto& c : cells)
            if (c.type == 6)
                return !saving && open(c, "collector");
        return false;
    case GoalKind::Cave:
        for (const auto& c : cells)
            if (c.type == 7)
                return open(c, "cave");
        return false;
    case GoalKind::Plots:
    {
        // The highest pasture or pond below the level first: the task counts plots that reach it, so the
        // money goes into a few of them rather than a level for each.
        const Cell* best = nullptr;
        for (const auto& c : cells)
            if ((c.type == 2 || c.type == 3) && c.level < std::max(_goal.level, 1) && c.cooldown <= 0 &&
                !Tired("goal plot " + c.path) && (!best || c.level > best->level))
                best = &c;
        return best && !saving && open(*best, "plot");
    }
    case GoalKind::Sell:
        for (const auto& c : cells)
            if (c.type == 5 && c.volume > 0 && _turn >= _sellTurn + 8 && open(c, "sell"))
            {
                _sellTurn = _turn;
                return true;
            }
        return false;
    case GoalKind::Spend:
        if (preparing())
            return true;
        [[fallthrough]];
    case GoalKind::AllBreeds:
        // The shop for a missing breed now and then; merges fill in the ones it does not sell.
        if (_turn < _shopTurn + 10)
            return false;
        _shopTurn = _turn;
        [[fallthrough]];
    case GoalKind::Boost:
    case GoalKind::Exchange:
    case GoalKind::BuyBreed:
    {
        const std::string shop = "HUD/ShopButtonWidget/Button";
        if (!saving && Pressable(shop) && !Tired("goal shop"))
        {
            out = Open(shop, "goal shop", Purpose::Goal);
            return true;
        }
        return false;
    }
    case GoalKind::Merge:
        // The pen must take the breed the task wants.
        if (_wantImprove)
            for (const auto& c : cells)
                if (c.type == 4 && _turn >= _improveTurn + 10)
                {
                    _improveTurn = _turn;
                    _wantImprove = false;
                    return open(c, "fair");
                }
        return false;
    default:
        return false;
    }
}

bool PlayerBrain::FarmFinished(const std::string& farm) const
{
    auto it = _finished.find(farm);
    return it != _finished.end() && it->second;
}

bool PlayerBrain::Farms(BotAction& out)
{
    const std::string farm = _state.value("activeFarm", "sheep");
    if (Visible("HUD/TaskBoardWidget/DoneFarm"))
        _finished[farm] = true;
    const std::string panel = "HUD/ProfileWidget/Panel/Frame/";
    auto row = [](const std::string& name)
    {
        std::string r = name + "Farm";
        r[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r[0])));
        return r;
    };
    const bool panelShown = Visible(panel + "CloseButton");
    if (panelShown)
    {
        auto price = _views.find(panel + "CowFarm/BuySticker/Price");
        if (price != _views.end() && price->second.visible)
            _cowPrice = ShortAmount(price->second.text);
        const std::string target = _wantFarm;
        _wantFarm.clear();
        if (!target.empty() && target != farm && Pressable(panel + row(target)) && !Tired("farm " + target))
        {
            out = Tap(panel + row(target), "farm " + target, 2.0);
            _stalls = 0;
            return true;
        }
        out = Tap(panel + "CloseButton", "close the farms panel", 0.6);
        return true;
    }
    // Where to go: the next open farm that is not finished, in the farms' order; the cow farm once the
    // diamonds buy it.
    const bool cowOpen = _state.contains("cow") && _state["cow"].value("part", 0) > 0;
    std::string next;
    if (!cowOpen && _cowPrice > 0 && Diamonds() >= _cowPrice)
        next = "cow";
    const bool leave = _finished[farm] || _stalls >= 3;
    if (next.empty() && leave)
    {
        const std::vector<std::string> order = {"sheep", "chicken", "cow"};
        const size_t at = std::find(order.begin(), order.end(), farm) - order.begin();
        for (size_t i = 1; i < order.size() && next.empty(); ++i)
        {
            const std::string& other = order[(at + i) % order.size()];
            if (_state.contains(other) && _state[other].value("part", 0) > 0 && !_finished[other])
                next = other;
        }
    }
    // The panel is looked at once when the chicken farm opens, to learn what the cow farm costs.
    const bool chickenOpen = _state.contains("chicken") && _state["chicken"].value("part", 0) > 0;
    if (next.empty() && !(chickenOpen && !cowOpen && _cowPrice < 0))
        return false;
    const std::string map = "HUD/MapButtonWidget/Button";
    if (!Pressable(map) || Tired("open the farms panel"))
        return false;
    _wantFarm = next;
    out = Tap(map, "open the farms panel", 0.8);
    return true;
}

bool PlayerBrain::Field(BotAction& out)
{
    const std::string farm = _state.value("activeFarm", "sheep");
    const nlohmann::json& f = _state.contains(farm) ? _state[farm] : nlohmann::json::object();
    const long long money = f.value("money", 0LL);

    // The board's award once a task is done, and the next chapter once all are.
    for (const auto& [path, v] : _views)
        if (StartsWith(path, "HUD/TaskBoardWidget/") &&
            ((EndsWith(path, "/Button") && v.text == "Take") || EndsWith(path, "/DonePart")) &&
            Pressable(path) && !Tired("board award " + path))
        {
            out = Tap(path, "board award " + path, 1.0);
            return true;
        }
    if (Farms(out))
        return true;
    // Produce ready on an animal, eggs on the ground. While the board asks for produce sold from the
    // repository and the collector runs, the wool is left to the collector (diamond animals still by hand).
    const bool leaveToCollector = f.value("collector", 0) > 0 && _goal.kind == GoalKind::Sell;
    for (const auto& [path, v] : _views)
    {
        const bool ready = (EndsWith(path, "/ReadyRight") || EndsWith(path, "/ReadyLeft")) && v.visible;
        if (ready)
        {
            const std::string animal = path.substr(0, path.rfind('/'));
            if (leaveToCollector && animal.find("_0") == std::string::npos)
                continue;
            if (Pressable(animal) && !Tired("harvest " + animal))
            {
                out = Tap(animal, "harvest " + animal, 0.4);
                return true;
            }
        }
        if (EndsWith(path.substr(0, path.find('[')), "/Egg") && OnScreen(path) && !Tired("pick " + path))
        {
            out = Tap(path, "pick " + path, 0.4);
            return true;
        }
    }
    // The collector's button pulses when it stands still: a free run carries the produce to the repository.
    const std::string collector = "HUD/CollectorButtonWidget/Button";
    if (f.value("collector", 1) <= 0 && Pressable(collector) && !Tired("start the collector"))
    {
        out = Tap(collector, "start the collector", 1.0);
        return true;
    }
    if (Merge(out, "merge"))
        return true;
    if (Goal(out))
        return true;
    // The cave's diamond animal whenever it waits there: its diamonds pay for repositories and skips.
    if (_turn >= _caveTurn + 40)
        for (const auto& c : Cells())
            if (c.type == 7 && OnScreen(c.path) && !Tired("visit the cave"))
            {
                _caveTurn = _turn;
                out = Tap(c.path, "visit the cave", 0.8);
                return true;
            }
    // Back to the pen at the top once what the board needed further down is done: merges and most taps
    // happen there.
    for (const auto& c : Cells())
        if (c.type == 4 && !OnScreen(c.path) && Scroll(out, c.path))
            return true;
    // A new animal when the money is there and what the board asks is paid for. The herd grows while the
    // board wants merges or a breed bought; a herd that cannot grow makes room.
    const bool breeding = _goal.kind == GoalKind::Merge || _goal.kind == GoalKind::BuyBreed ||
                          _goal.kind == GoalKind::AllBreeds;
    const int herdSize = breeding ? MaxAnimals + 6 : MaxAnimals;
    const std::string buy = "HUD/BuyButtonWidget/Button";
    if (Pressable(buy) && !Tired("buy animal"))
    {
        const long long price = Number(_views[buy].text);
        const int herd = Herd();
        // Savings the board asks for grow faster with a full herd.
        const long long keep = herd < 4 || _goal.kind == GoalKind::Save ? 0 : _reserve;
        // An animal that costs little against the savings pays for itself before the purchase is due.
        if (price >= 0 && (price + keep <= money || price * 20 <= money) && herd < herdSize)
        {
            out = Tap(buy, "buy animal", 1.2);
            return true;
        }
        if (breeding && herd >= herdSize && price <= money && Expel(out))
            return true;
    }
    const std::vector<Cell> cells = Cells();
    // The repository now and then: its content sells for money.
    if (_turn >= _sellTurn + 25)
        for (const auto& c : cells)
            if (c.type == 5 && c.volume > 0 && OnScreen(c.path) && !Tired("sell " + c.path))
            {
                _sellTurn = _turn;
                out = Open(c.path, "sell " + c.path, Purpose::Sell);
                return true;
            }
    // Money left over: a pasture or pond for animals that go hungry or thirsty, a better pen for pairs
    // that wait for one.
    if (_turn >= _spareTurn + 20)
    {
        _spareTurn = _turn;
        const bool water = Visible("HUD/BalanceBarWidget/WaterWarning");
        const bool grass = Visible("HUD/BalanceBarWidget/GrassWarning");
        const Cell* best = nullptr;
        for (const auto& c : cells)
        {
            const bool wanted =
                (c.type == 2 && grass) || (c.type == 3 && water) || (c.type == 4 && _wantImprove);
            if (wanted && c.cooldown <= 0 && OnScreen(c.path) && !Tired("spare " + c.path) &&
                (!best || c.level < best->level))
                best = &c;
        }
        if (best)
        {
            if (best->type == 4)
                _wantImprove = false;
            out = Open(best->path, "spare " + best->path, Purpose::Spare);
            return true;
        }
        // Bought land with nothing on it, whatever the board asks.
        for (const auto& c : cells)
            if (c.type == 1 && c.cooldown <= 0 && OnScreen(c.path) && !Tired("spare " + c.path))
            {
                out = Open(c.path, "spare " + c.path, Purpose::Spare);
                return true;
            }
    }
    // An active player looks in on the shop's boosts now and then: a feed boost for an advertisement.
    if (_profile == Profile::Active && _turn >= _boostTurn + 150 && Pressable("HUD/ShopButtonWidget/Button"))
    {
        _boostTurn = _turn;
        _boostOnly = true;
        out = Tap("HUD/ShopButtonWidget/Button", "look for a boost", 1.0);
        return true;
    }
    if (Ads() && Pressable("HUD/FreeSoftWidget/Button") && !Tired("free coins"))
    {
        out = Tap("HUD/FreeSoftWidget/Button", "free coins", 1.0);
        return true;
    }
    return false;
}

BotAction PlayerBrain::Decide(const nlohmann::json& dump)
{
    _views.clear();
    for (const auto& o : dump.value("objects", nlohmann::json::array()))
    {
        View v;
        v.visible = o.value("visible", false);
        v.covered = o.value("covered", false);
        v.interactable = o.value("interactable", false);
        v.text = o.value("text", "");
        if (o.contains("rect"))
        {
            v.x = o["rect"].value("x", 0.0f);
            v.y = o["rect"].value("y", 0.0f);
            v.w = o["rect"].value("width", 0.0f);
            v.h = o["rect"].value("height", 0.0f);
        }
        _views[o.value("path", "")] = v;
    }
    _state = dump.value("state", nlohmann::json::object());

    // What did nothing a while ago may work now: more money, another chapter.
    if (++_turn % 40 == 0)
        _misses.clear();
    BotAction out;
    if (!_state.value("loaded", false))
    {
        out.script = "wait 1\n";
        out.step = "loading";
        out.idle = true;
        return out;
    }
    if (AdScreen(out) || Tutorial(out))
        return out;
    // The board's task: a new one forgets what was saved for the last.
    auto title = _views.find("HUD/TaskBoardWidget/MainInfo/Title");
    const std::string text = title != _views.end() && title->second.visible ? title->second.text : "";
    if (text != _goalTitle)
    {
        _goalTitle = text;
        _stalls = 0;
        _goal = BoardGoal::Read(text);
        _reserve = _goal.kind == GoalKind::Save ? _goal.count : 0;
        _diamondReserve = 0;
    }
    // A flight over the whole screen (a chapter's award, a blocked screen while something loads): wait
    // for it to end, as a player would.
    for (const auto& [path, v] : _views)
        if (v.visible && v.w >= 700 && v.h >= 1200 &&
            (path == "BlockCanvas/Block" || EndsWith(path, "ProgressItemAnimation/Background")))
        {
            out.script = "wait 1\n";
            out.step = "wait for " + path;
            out.idle = true;
            return out;
        }
    std::string top = _state.contains("windows") ? _state["windows"].value("top", "") : "";
    // A window a player sees is answered even when the game does not count it as open.
    static const std::regex window(R"(^ModalUICanvas/([A-Za-z]+Window)$)");
    for (const auto& [path, v] : _views)
    {
        std::smatch m;
        if (top.empty() && v.visible && std::regex_match(path, m, window))
            top = m[1].str();
    }
    if (top != "FarmProgressWindow")
        _chaptersWaits = 0;
    if (top.empty())
    {
        _purpose = Purpose::None;
        // Looking in on the shop's boosts ends with the shop.
        if (_lastKey != "look for a boost")
            _boostOnly = false;
    }
    if (!top.empty() && Window(out, top))
        return out;
    // A player without advertisements saving up for something hours away does not sit at the screen all
    // that time: once the board has not moved for a long while, they leave for a while too.
    auto progress = _views.find("HUD/TaskBoardWidget/MainInfo/Progress");
    const std::string board = text + "|" + (progress != _views.end() ? progress->second.text : "");
    if (board != _boardSeen)
    {
        _boardSeen = board;
        _boardTurn = _turn;
    }
    const bool longSaving = _profile == Profile::NoAds && top.empty() && _reserve > 0 && Money() < _reserve &&
                            _turn >= _boardTurn + NoAdsPatienceTurns;
    if (!longSaving && Field(out))
    {
        _idleRuns = 0;
        return out;
    }
    // Nothing to do: a patient player leaves the game for a while, an active one waits a little first. The
    // repositories are emptied before leaving, so the collectors have room while the player is away.
    ++_idleRuns;
    for (const auto& c : Cells())
        if (c.type == 5 && c.volume > 0 && _turn >= _sellTurn + 5 && OnScreen(c.path) &&
            !Tired("sell " + c.path))
        {
            _sellTurn = _turn;
            return Open(c.path, "sell " + c.path, Purpose::Sell);
        }
    out.idle = true;
    const bool leave = longSaving || (_profile == Profile::Patient ? _idleRuns >= 2 : _idleRuns >= 6);
    if (leave)
    {
        out.away = longSaving ? NoAdsAwaySeconds : _profile == Profile::Patient ? 1200 : 600;
        // Back in the game, everything is worth a new try.
        _misses.clear();
        out.script = "away " + std::to_string(static_cast<int>(out.away)) + "\nwait 2\n";
        out.step = longSaving ? "away while saving up" : "away";
        _idleRuns = 0;
        _boardTurn = _turn;
        ++_stalls;
        return out;
    }
    out.script = "wait 5\n";
    out.step = "wait";
    return out;
}

} // namespace Orvelle::Tools::Bot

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
// Paths go into script lines in quotes when they hold spaces.
std::string Quote(const std::string& path)
{
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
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

bool PlayerBrain::BoardAsks(const std::string& word) const
{
    auto it = _views.find("HUD/TaskBoardWidget/MainInfo/Title");
    if (it == _views.end() || !it->second.visible)
        return false;
    auto lower = [](std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(it->second.text).find(lower(word)) != std::string::npos;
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
    if (!ran || (!changed && !StartsWith(action.step, "harvest ")))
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
    // The pen takes breeds up to its level; a pair above it wants the pen improved first.
    const long long level = Number(_views[pen + "/Fair"].text);
    for (auto it = breeds.rbegin(); it != breeds.rend(); ++it)
    {
        auto& list = it->second;
        // Diamond animals (breed 0) never merge.
        if (list.size() < 2 || Number(it->first) == 0)
            continue;
        if (level >= 0 && Number(it->first) > level)
        {
            _wantImprove = true;
            continue;
        }
        const std::string key = step + " " + it->first;
        if (Tired(key))
            continue;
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
    // "Not enough": what was pressed costs more than the farm has; leave it for a while.
    if (top == "ConvertorWindow" && !_lastKey.empty() && !StartsWith(_lastKey, "window ConvertorWindow"))
        _misses[_lastKey] = 2;
    // An award is taken first, whatever its button is called.
    for (const auto& [path, v] : _views)
        if (StartsWith(path, root + "/") && (v.text == "Take" || v.text == "Get") && Pressable(path) &&
            !Tired("window " + top + " take"))
        {
            out = Tap(path, "window " + top + " take", 0.8);
            return true;
        }
    // New land becomes what the board asks for.
    std::vector<std::string> buttons = WindowButtons;
    if (top == "SetTerritoryWindow")
        for (const auto& [kind, words] :
             {std::pair{"Pond", "pond"}, {"Pasture", "pasture"}, {"Repository", "a repository"}})
            if (BoardAsks(words))
                buttons.insert(buttons.begin(), kind);
    for (const auto& name : buttons)
    {
        if (_profile == Profile::NoAds && (name == "Watch" || name == "Play"))
            continue;
        for (const auto& [path, v] : _views)
        {
            if (!StartsWith(path, root + "/") || !EndsWith(path, "/" + name) || !Pressable(path))
                continue;
            const std::string step = "window " + top + " " + path.substr(root.size() + 1);
            if (Tired(step))
                continue;
            out = Tap(path, step, 0.8);
            return true;
        }
    }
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
    // Produce ready on an animal, eggs on the ground. While the board asks for produce sold from the
    // repository and the collector runs, the wool is left to the collector (diamond animals still by hand).
    const bool leaveToCollector = f.value("collector", 0) > 0 && BoardAsks("repository");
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
        if (StartsWith(path, "Field/") && path.find("/Egg") != std::string::npos && Pressable(path) &&
            !Tired("pick " + path))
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
    // The pen's window now and then while a pair waits for a better pen (its price may not be there yet).
    if (_wantImprove && _turn >= _improveTurn + 20)
    {
        _wantImprove = false;
        const std::string pen = Pen();
        if (!pen.empty() && Pressable(pen))
        {
            _improveTurn = _turn;
            out = Tap(pen, "improve the pen", 0.8);
            return true;
        }
    }
    if (Merge(out, "merge"))
        return true;
    // A new animal when the money is there.
    const std::string buy = "HUD/BuyButtonWidget/Button";
    if (Pressable(buy) && !Tired("buy animal"))
    {
        const long long price = Number(_views[buy].text);
        // Enough animals on the field to keep the money coming without filling it.
        if (price >= 0 && price <= money && f.contains("animals") &&
            f["animals"].value("count", 0) < MaxAnimals)
        {
            out = Tap(buy, "buy animal", 1.2);
            return true;
        }
    }
    // The land: the pen to improve, the repository to sell, land to buy and set up. Cells are opened in turn
    // and their windows answered; a cell that opens nothing tires.
    static const std::regex cell(R"(^Field/Territories/Cell_\d_\d$)");
    std::vector<std::string> cells;
    for (const auto& [path, v] : _views)
        if (std::regex_match(path, cell) && Pressable(path) && !Tired("open " + path) &&
            !StartsWith(v.text, "Chapter"))
            cells.push_back(path);
    if (!cells.empty() && ++_cellTurn % 3 == 0)
    {
        const std::string& path = cells[_random() % cells.size()];
        out = Tap(path, "open " + path, 0.8);
        return true;
    }
    if (_profile != Profile::NoAds && Pressable("HUD/FreeSoftWidget/Button") && !Tired("free coins"))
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
    if (!top.empty() && Window(out, top))
        return out;
    if (Field(out))
    {
        _idleRuns = 0;
        return out;
    }
    // Nothing to do: a patient player leaves the game for a while, an active one waits a little first.
    ++_idleRuns;
    out.idle = true;
    const bool leave = _profile == Profile::Patient ? _idleRuns >= 2 : _idleRuns >= 6;
    if (leave)
    {
        out.away = _profile == Profile::Patient ? 1200 : 600;
        // Back in the game, everything is worth a new try.
        _misses.clear();
        out.script = "away " + std::to_string(static_cast<int>(out.away)) + "\nwait 2\n";
        out.step = "away";
        _idleRuns = 0;
        return out;
    }
    out.script = "wait 5\n";
    out.step = "wait";
    return out;
}

} // namespace Orvelle::Tools::Bot

// The bot's player: looks at the screen (the dump of objects with what a player sees of each) and the game's
// state summary, and picks the next thing a player would do, as a few script lines: follow the tutorial's
// hand, answer the window on screen, take awards, harvest, merge equal animals, buy animals and land, sell
// the repository, watch an advertisement for a reward when the profile does, or wait and leave the game.
// Presses that did nothing are remembered and tried less, so a control that does not answer is not pressed
// for ever.
#pragma once

#include "tools/bot/BoardGoal.h"
#include "tools/bot/BotOptions.h"

#include <nlohmann/json.hpp>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace Orvelle::Tools::Bot
{

struct BotAction
{
    std::string script; // script lines to play
    std::string step;   // what the player is doing, for the log and a stuck report
    int taps = 0;
    bool ad = false;   // an advertisement is being watched to its end
    double away = 0;   // seconds away from the game
    bool idle = false; // nothing to do but wait
    bool smooth =
        false; // played at the real frame rate: the field's scrolling follows a finger frame by frame
};

// Why the bot opened a cell: its window is answered for that purpose (a cell opened to sell is not
// improved on the way).
enum class Purpose
{
    None,  // a window that came by itself
    Goal,  // what the board asks for
    Spare, // an improvement from money left over
    Sell   // emptying the repository
};

class PlayerBrain
{
public:
    PlayerBrain(Profile profile, uint32_t seed) : _profile(profile), _random(seed) {}

    BotAction Decide(const nlohmann::json& dump);
    // How the last action went: whether its lines ran and whether the game changed because of it.
    void Outcome(const BotAction& action, bool ran, bool changed);
    // The board said so: every chapter of the farm is done.
    bool FarmFinished(const std::string& farm) const;
    bool AllFarmsFinished() const
    {
        return FarmFinished("sheep") && FarmFinished("chicken") && FarmFinished("cow");
    }

private:
    struct View
    {
        bool visible = false, covered = false, interactable = false;
        std::string text;
        float x = 0, y = 0, w = 0, h = 0;
    };
    bool Pressable(const std::string& path) const;
    bool Visible(const std::string& path) const;
    bool OnScreen(const std::string& path) const;
    BotAction Tap(const std::string& path, const std::string& step, double settle = 0.6);
    bool Tired(const std::string& key) const;
    bool Tutorial(BotAction& out);
    bool Window(BotAction& out, const std::string& top);
    bool Merge(BotAction& out, const std::string& step);
    std::string Pen() const;
    bool Field(BotAction& out);
    bool AdScreen(BotAction& out);
    // The board's task as a plan: open the cell or window it needs; false when nothing is to be done now.
    bool Goal(BotAction& out);
    bool Expel(BotAction& out);
    bool Scroll(BotAction& out, const std::string& path);
    // The farms through the map's panel: on to an open farm once this one is finished or stands still, and
    // the cow farm bought once the diamonds are there.
    bool Farms(BotAction& out);
    bool Shop(BotAction& out, const std::string& top);
    BotAction Open(const std::string& path, const std::string& step, Purpose purpose);
    // A purchase button in a window: pressed, or the window closed and the price kept as savings.
    bool Purchase(BotAction& out, const std::string& top, const std::string& button);
    bool Close(BotAction& out, const std::string& top);
    struct Cell
    {
        std::string path;
        int type = 0, level = 0, cooldown = 0;
        long long volume = 0;
    };
    // The farm's cells as the player sees them: kind (the picture), level and countdown.
    std::vector<Cell> Cells() const;
    long long Money() const;
    bool Missing(const std::string& card) const;
    long long Diamonds() const;
    int Herd() const;
    bool Ads() const { return _profile != Profile::NoAds; }

    Profile _profile;
    std::mt19937 _random;
    std::map<std::string, View> _views;
    nlohmann::json _state;
    std::map<std::string, int> _misses; // presses that changed nothing, by what was pressed
    std::string _lastKey;
    int _idleRuns = 0;
    unsigned _turn = 0;
    int _repeats = 0;
    bool _wantImprove = false;
    int _chaptersWaits = 0;
    unsigned _improveTurn = 0;
    BoardGoal _goal;
    std::string _goalTitle;
    std::string _boardSeen; // the board's task and progress, and the turn they last changed
    unsigned _boardTurn = 0;
    long long _reserve = 0;        // money kept for what the board asks, learned from its price
    long long _diamondReserve = 0; // the same in diamonds
    Purpose _purpose = Purpose::None;
    bool _expelling = false;
    unsigned _spareTurn = 0, _sellTurn = 0, _boostTurn = 0, _shopTurn = 0, _caveTurn = 0;
    std::map<std::string, bool> _finished; // farms whose every chapter is done
    std::string _wantFarm;                 // the farm the panel was opened for
    long long _cowPrice = -1;              // diamonds, once read from the panel
    bool _boostOnly = false;               // the shop was opened for a boost
    int _stalls = 0;                       // times away since the board's task last changed
};

} // namespace Orvelle::Tools::Bot

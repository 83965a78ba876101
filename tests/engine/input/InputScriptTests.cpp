// Input scripts: what parses, what is refused (with its line), and the input a script produces.
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"

#include <gtest/gtest.h>

using namespace Orvelle::Engine;

// Feeds script text to the parser, checks the commands or the message that come back, and plays
// parsed scripts frame by frame. The parser fills a list of commands, and a player built from that
// list and an event system turns them into queued input, reporting screenshots and the end through
// callbacks. In the playing loops the player is updated before the event system processes its
// queue, so input queued by a line can take effect in the same frame.
TEST(InputScript, ParsesEveryCommandAndSkipsCommentsAndBlankLines)
{
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("# start\nwait 2\n\npress 360 640\ndrag 1 2 3 4 0.5  # swipe\nkey Escape\n"
                                   "screenshot out.png\nquit\n",
                                   c, error))
        << error;
    // Eight lines give six commands, as the comment line and the blank line add none. The count
    // must hold before the entries are indexed.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_FLOAT_EQ(c[0].seconds, 2.0f);
    // The point is kept as written, in reference coordinates; ToScreen does the conversion
    // separately.
    EXPECT_EQ(c[1].from, (Vec2{360, 640}));
    EXPECT_EQ(c[2].to, (Vec2{3, 4}));
    EXPECT_FLOAT_EQ(c[2].seconds, 0.5f);
    EXPECT_EQ(c[3].key, Key::Escape);
    EXPECT_EQ(c[4].file, "out.png");
    EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Quit);
}

TEST(InputScript, RefusesBadLinesNamingTheLine)
{
    // A case is a whole script with the exact message expected. Missing, unreadable and
    // out-of-range arguments share one message per command, and line numbers start at 1.
    struct Case
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1: wait needs seconds"},
        {"wait -1\n", "line 1: wait needs seconds"},
        {"wait 1\npress 10\n", "line 2: press needs X Y"},
        {"press ten 20\n", "line 1: press needs X Y"},
        {"drag 1 2 3 4\n", "line 1: drag needs X1 Y1 X2 Y2 SECONDS or PATH1 PATH2 SECONDS"},
        {"drag A B\n", "line 1: drag needs X1 Y1 X2 Y2 SECONDS or PATH1 PATH2 SECONDS"},
        {"tap\n", "line 1: tap needs an object path"},
        {"tap \"HUD/Buy\n", "line 1: a quote is not closed"},
        {"wait-for A soon\n", "line 1: wait-for needs an object path and may take a timeout in seconds"},
        {"expect A shown\n",
         "line 1: expect needs PATH text \"...\" or PATH visible|hidden|enabled|disabled"},
        {"expect A text\n", "line 1: expect needs PATH text \"...\" or PATH visible|hidden|enabled|disabled"},
        {"expect-state sheep.money => 5\n",
         "line 1: expect-state needs KEY OP VALUE with OP one of == != < <= > >="},
        {"expect-state scene > Boot\n", "line 1: expect-state compares words only with == or !="},
        {"speed 0\n", "line 1: speed needs a factor above 0"},
        {"away 1.5\n", "line 1: away needs whole seconds"},
        {"dump\n", "line 1: dump needs a file name"},
        {"key f13\n", "line 1: unknown key \"f13\""},
        {"jump 1\n", "line 1: unknown command \"jump\""},
        {"quit now\n", "line 1: quit takes nothing"},
    };
    for (const Case& k : cases)
    {
        std::vector<ScriptCommand> c;
        std::string error;
        // These checks do not stop the test, so one wrong message does not hide the remaining
        // cases; the script text is printed to tell them apart.
        EXPECT_FALSE(InputScript::Parse(k.text, c, error)) << k.text;
        EXPECT_EQ(error, k.error) << k.text;
    }
}

TEST(InputScript, ParsesObjectLinesWithQuotedWords)
{
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(
        "tap \"House advertisement/Play\"\ndrag Sheep_2 Sheep_2[1] 0.4\nwait-for HUD\n"
        "wait-for HUD 3 # long\nexpect Title text \"Say \\\"hi\\\" # not a comment\"\n"
        "expect HUD/Buy disabled\nexpect-state sheep.money >= 100\nexpect-state scene == SheepFarm\n"
        "dump out.json\nspeed 4\naway 3600\n",
        c, error))
        << error;
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(c[0].path, "House advertisement/Play");
    // Three arguments select the path form of drag, where five numbers select the point form.
    EXPECT_EQ(c[1].path2, "Sheep_2[1]");
    EXPECT_FLOAT_EQ(c[1].seconds, 0.4f);
    EXPECT_FLOAT_EQ(c[2].seconds, InputScript::DefaultWaitForSeconds);
    EXPECT_FLOAT_EQ(c[3].seconds, 3.0f);
    // The source text is kept without the trailing comment and the space before it.
    EXPECT_EQ(c[3].source, "wait-for HUD 3");
    EXPECT_EQ(c[4].check, ScriptCommand::Check::Text);
    // Inside quotes a # is ordinary text and an escaped quote becomes a plain one.
    EXPECT_EQ(c[4].value, "Say \"hi\" # not a comment");
    EXPECT_EQ(c[5].check, ScriptCommand::Check::Disabled);
    EXPECT_EQ(c[6].stateKey, "sheep.money");
    EXPECT_EQ(c[6].op, ">=");
    EXPECT_TRUE(c[6].valueIsNumber);
    // SheepFarm is not a number, so it is compared as a word, which allows only == and !=.
    EXPECT_FALSE(c[7].valueIsNumber);
    EXPECT_EQ(c[8].kind, ScriptCommand::Kind::Dump);
    // The speed factor is stored in the seconds field.
    EXPECT_FLOAT_EQ(c[9].seconds, 4.0f);
    EXPECT_EQ(c[10].kind, ScriptCommand::Kind::Away);
}

TEST(InputScript, ReferencePointsMapToTheScreenWithYUp)
{
    EXPECT_EQ(InputScript::ToScreen({0, 0}, {540, 960}), (Vec2{0, 960}));
    EXPECT_EQ(InputScript::ToScreen({720, 1280}, {540, 960}), (Vec2{540, 0}));
    // Reference points count from the top left of a 720 x 1280 area, screen points from the bottom
    // left. Here the scale is 1.5, so x is 540 and y is 1920 - 480 = 1440.
    EXPECT_EQ(InputScript::ToScreen({360, 320}, {1080, 1920}), (Vec2{540, 1440}));
}

TEST(InputScript, PlayerWaitsPressesAndQuitsOnTime)
{
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("wait 0.5\npress 360 640\nscreenshot a.png\nquit\n", c, error));
    EventSystem events;
    InputScriptPlayer player(c, events);
    std::vector<std::string> shots;
    bool quit = false;
    player.onScreenshot = [&](const std::string& f) { shots.push_back(f); };
    player.onQuit = [&] { quit = true; };
    int frames = 0;
    // The frame limit ends the loop even if the player never reports quit.
    while (!quit && frames < 200)
    {
        player.Update(1.0f / 60.0f, {720, 1280});
        events.Process();
        ++frames;
    }
    EXPECT_TRUE(quit);
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    // 30 frames of waiting, the press held 0.1 s (6 frames), then screenshot and quit.
    EXPECT_GE(frames, 36);
    // Leaves up to four frames for the screenshot, the quit and rounding in the summed frame
    // times.
    EXPECT_LE(frames, 40);
    EXPECT_TRUE(player.Finished());
}

// A screenshot shows the frame before the next line acts: that line's input is queued a frame later.
TEST(InputScript, ScreenshotTakesTheFrameBeforeTheNextLineActs)
{
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(
        InputScript::Parse("screenshot a.png\npress 360 640\nscreenshot b.png\nkey escape\n", c, error));
    EventSystem events;
    InputScriptPlayer player(c, events);
    std::vector<std::pair<std::string, bool>> shots; // file, pointer already down in that frame
    bool shotThisFrame = false;
    std::string file;
    player.onScreenshot = [&](const std::string& f)
    {
        shotThisFrame = true;
        file = f;
    };
    for (int frame = 0; frame < 30 && !player.Finished(); ++frame)
    {
        // Clears what lasts a single frame, such as KeyDown, before this frame's input arrives.
        Input::BeginFrame();
        shotThisFrame = false;
        player.Update(1.0f / 60.0f, {720, 1280});
        events.Process();
        // Checked after the events are processed, so input that the next line queued too early
        // would show here as true.
        if (shotThisFrame)
            shots.emplace_back(file, Input::PointerHeld() || Input::KeyDown(Key::Escape));
    }
    using Shot = std::pair<std::string, bool>;
    // The first picture precedes the press; the second follows its release and precedes the key.
    EXPECT_EQ(shots, (std::vector<Shot>{{"a.png", false}, {"b.png", false}}));
}

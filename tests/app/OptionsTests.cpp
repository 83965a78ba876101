// The command line: what each option sets and which combinations are refused.
#include "app/Options.h"

#include <gtest/gtest.h>

using Orvelle::App::Options;

TEST(Options, ReadsEveryOption)
{
    Options o = Options::Parse({"--scene", "Showcase", "--screenshot", "a.png", "--after", "1.5", "--size",
                                "720x1280", "--data-dir", "/tmp/d", "--server", "http://127.0.0.1:8080",
                                "--offscreen"});
    // An empty error is how Parse says the command line was accepted, so it is checked before the
    // values.
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_DOUBLE_EQ(o.after, 1.5);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.server, "http://127.0.0.1:8080");
    EXPECT_TRUE(o.offscreen);
    // Parsed apart from the rest, since --frames needs --headless and --headless refuses the
    // --screenshot used above.
    Options h = Options::Parse({"--headless", "--frames", "10"});
    EXPECT_EQ(h.error, "");
    EXPECT_TRUE(h.headless);
    EXPECT_EQ(h.frames, 10);
}

TEST(Options, RefusesWhatCannotWork)
{
    // An empty second entry means the option is passed with no value after it, which tests a
    // missing value for --scene.
    const char* bad[][2] = {
        {"--frames", "x"}, {"--after", "-1"}, {"--after", "soon"}, {"--size", "100"},
        {"--size", "1x1"}, {"--bogus", ""},   {"--scene", ""},
    };
    for (auto& b : bad)
    {
        std::vector<std::string> args{b[0]};
        if (*b[1])
            args.push_back(b[1]);
        // Without --headless the option would be refused for that reason alone, and the bad number
        // would never be what is tested.
        if (std::string(b[0]) == "--frames")
            args.push_back("--headless");
        EXPECT_NE(Options::Parse(args).error, "") << b[0] << " " << b[1];
    }
    EXPECT_NE(Options::Parse({"--frames", "3"}).error, "");                       // frames need headless
    EXPECT_NE(Options::Parse({"--headless", "--screenshot", "a.png"}).error, ""); // headless draws nothing
    EXPECT_NE(Options::Parse({"--headless", "--dump", "a.json"}).error, "");      // nothing to look at
    EXPECT_NE(Options::Parse({"--script-log", "log.jsonl"}).error, "");           // a log of no script
    // Each option must appear in the usage text together with its FILE argument.
    for (const char* option : {"--script FILE", "--script-log FILE", "--dump FILE"})
        EXPECT_NE(Options::Usage().find(option), std::string::npos) << option;
    // The counterpart of the refusals above: with a script to run, the log and the dump are both
    // accepted.
    const Options scripted =
        Options::Parse({"--script", "s.txt", "--script-log", "l.jsonl", "--dump", "d.json"});
    EXPECT_EQ(scripted.error, "");
    EXPECT_EQ(scripted.scriptLog, "l.jsonl");
    EXPECT_EQ(scripted.dump, "d.json");
    EXPECT_NE(Options::Parse({"--after", "2"}).error, ""); // a wait for no picture
    // A script does not take the place of a screenshot, so the wait is refused here too.
    EXPECT_NE(Options::Parse({"--script", "s.txt", "--after", "2"}).error, "");
    EXPECT_NE(Options::Usage().find("--script FILE"), std::string::npos);
}

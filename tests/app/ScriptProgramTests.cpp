// The program playing scripts by object paths on the showcase: the exit status (0 ran through, 3 a line
// failed with its reason on stderr, 2 a script that does not parse), the log of every line, --dump, and the
// pictures a script or --screenshot writes (offscreen only the frames written out are drawn).
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program that uses it; Run passes it on, so the child
// inherits the environment of the test.
extern char** environ;

namespace
{
// A file that cannot be opened reads as an empty string, the same as an empty file, so callers
// notice a missing one only through the checks on its text.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets an emptied folder of its own. Run and Script put their files at fixed names
// inside it, so a second call within one test overwrites the error text or the script of the
// first.
class ScriptProgram : public ::testing::Test
{
protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        // The process id keeps test processes that run at the same time apart; the removal below
        // clears what an ended process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("orvelle-script-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the program on the showcase offscreen with these extra arguments; its exit code (-1 when it did
    // not run), its standard error in *error.
    int Run(std::vector<std::string> extra, std::string* error = nullptr)
    {
        // The data folder lies inside the test's folder, so several runs in one test share it and
        // it goes away with the test.
        std::vector<std::string> args = {
            ORVELLE_PROGRAM, "--offscreen", "--scene",    "Showcase",
            "--size",        "360x640",     "--data-dir", (folder / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // These pointers lead into the strings of args, so args must neither grow nor change from
        // here until the spawn. The list has to end with a null pointer.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string errFile = (folder / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncating on open means the file holds the error text of the latest run alone.
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        // posix_spawn does not search PATH, so the program must be given as a path. It returns an
        // error number instead of setting errno, hence the comparison with 0.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        // A child ended by a signal has no exit status; it gives -1, which no case here expects,
        // so a crash cannot pass for a failed script.
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        if (error)
            *error = ReadAll(errFile);
        return WEXITSTATUS(status);
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is handed to the program.
    std::string Script(const std::string& text)
    {
        const auto path = folder / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }
};
} // namespace

TEST_F(ScriptProgram, ExitStatusTellsRanThroughFailedLineAndBadScript)
{
    struct Case
    {
        const char* script;
        int status;
        const char* error; // part of stderr
    } cases[] = {
        {"wait-for Canvas/Button\ntap Canvas/Button\nwait 0.2\ntap Button/Caption\nwait 0.2\n"
         "expect Coins/Count text \"2\"\nexpect Canvas/Button enabled\nquit\n",
         0, ""},
        {"wait 0.1\ntap Canvas/Nope\ntap Canvas/Button\n", 3, "line 2: Canvas/Nope is missing"},
        {"tap Canvas/Button\nwait 0.3\nexpect Coins/Count text \"2\"\n", 3,
         "line 3: Coins/Count shows \"1\", not \"2\""},
        {"expect-state user.diamonds == 5\n", 3, "line 1: the state has no user.diamonds"},
        {"wait 0.1\njump 3\n", 2, "line 2: unknown command \"jump\""},
    };
    for (const Case& k : cases)
    {
        std::string error;
        EXPECT_EQ(Run({"--script", Script(k.script)}, &error), k.status) << k.script;
        // A substring search, so the program may print other text around the reason.
        EXPECT_NE(error.find(k.error), std::string::npos) << k.script << "\nstderr: " << error;
    }
}

TEST_F(ScriptProgram, LogHasALinePerScriptLineWithItsResult)
{
    const auto log = folder / "log.jsonl";
    // The last line names an object that does not exist, which is why a status of 3 is the right
    // outcome here.
    ASSERT_EQ(Run({"--script", Script("tap Canvas/Button\nwait 0.5\nexpect Canvas/Nope visible\n"),
                   "--script-log", log.string()}),
              3);
    std::istringstream lines(ReadAll(log));
    std::vector<nlohmann::json> entries;
    // The log holds one JSON document per line; parse throws on a broken line, which fails the
    // test.
    for (std::string line; std::getline(lines, line);)
        entries.push_back(nlohmann::json::parse(line));
    // Asserted, because the checks below index the entries directly.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["command"], "tap Canvas/Button");
    EXPECT_EQ(entries[0]["ok"], true);
    EXPECT_EQ(entries[1]["line"], 2);
    // The wait of 0.5 s separates the two times, so a line is logged when it finishes, not when it
    // starts. Anything from 0.45 to 0.55 passes.
    EXPECT_NEAR(entries[1]["time"].get<double>() - entries[0]["time"].get<double>(), 0.5, 0.05);
    EXPECT_EQ(entries[2]["ok"], false);
    EXPECT_EQ(entries[2]["error"], "Canvas/Nope is missing");
}

TEST_F(ScriptProgram, DumpAfterSecondsShowsTheScene)
{
    const auto dump = folder / "dump.json";
    ASSERT_EQ(Run({"--dump", dump.string(), "--after", "0.2"}), 0);
    const auto document = nlohmann::json::parse(ReadAll(dump));
    EXPECT_EQ(document["state"]["scene"], "Showcase");
    // Set once the button is found; without it a dump lacking the button would skip the checks in
    // the loop and pass.
    bool button = false;
    for (const auto& o : document["objects"])
        if (o["path"] == "Canvas/Button")
        {
            button = true;
            EXPECT_EQ(o["kind"], "interface");
            EXPECT_EQ(o["visible"], true);
            EXPECT_EQ(o["interactable"], true);
            // The rectangle is in the 720 x 1280 reference size, not in the 360 x 640 window: the
            // centre is at 1280 - 190 = 1090, and half the height less gives 1090 - 70 = 1020 for
            // the top.
            EXPECT_NEAR(o["rect"]["y"].get<double>(), 1020, 1); // 190 above the bottom edge, 140 high
        }
    EXPECT_TRUE(button);
}

TEST_F(ScriptProgram, PicturesWrittenOutShowTheSceneThoughTheFramesBetweenAreNotDrawn)
{
    const auto scripted = folder / "scripted.png", after = folder / "after.png";
    ASSERT_EQ(Run({"--script",
                   Script("wait 0.7\nscreenshot " + scripted.string() + "\ntap Canvas/Button\nwait 0.3\n"),
                   "--screenshot", after.string(), "--after", "1.5"}),
              0);
    for (const auto& path : {scripted, after})
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << path;
        // The loader keeps the pixel layout of the file; converting gives four bytes a pixel in a
        // known order, which the reading and the shifts below rely on.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot, nullptr);
        // The pitch counts bytes and may include padding, so it is divided by 4 to step over whole
        // rows of Uint32.
        auto at = [&](int x, int y) { return static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x]; };
        // The sky above the title card (blue) and the grass at the bottom (green), at 360 x 640.
        const Uint32 sky = at(180, 3), grass = at(13, 626);
        EXPECT_GT(sky & 0xff, 200u) << path;
        // Green must exceed red by more than 40: a red of 100 needs a green of at least 141. The
        // 40 is added to red, since subtracting it from an unsigned green could wrap round.
        EXPECT_GT(grass >> 8 & 0xff, (grass >> 16 & 0xff) + 40) << path;
        SDL_FreeSurface(shot);
    }
}

// Notification rules of the observable and stored properties.
#include "engine/store/StoredSettings.h"
#include "game/Model/Data/Properties/BoolProperty.h"
#include "game/Model/Data/Properties/FloatPersistentProperty.h"
#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Data/Properties/StringPersistentProperty.h"
#include "game/Model/Data/Properties/UlongProperty.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Orvelle::Model::Data::Properties;
using Orvelle::Engine::StoredSettings;
using Orvelle::Utils::Disposables::CompositeDisposable;

namespace
{

using Calls = std::vector<std::string>;

// Writes a call as name(new,old), the order in which handlers get their arguments: a change from 5
// to 6 heard by "a" becomes "a(6,5)".
std::string Pair(const char* who, int n, int o)
{
    return std::string(who) + "(" + std::to_string(n) + "," + std::to_string(o) + ")";
}

} // namespace

// Handler "a" also reads the property while it is being notified. The "=6" in its record shows
// that the new value is in place before the first handler runs, and "a" coming before "b" shows
// that handlers run in the order they subscribed.
TEST(ObservableProperty, EqualWriteIsSilentOtherwiseHandlersSeeNewValueInOrder)
{
    IntProperty p(5);
    Calls calls;
    auto a = p.Subscribe([&](int n, int o)
                         { calls.push_back(Pair("a", n, o) + "=" + std::to_string(p.Value())); });
    auto b = p.Subscribe([&](int n, int o) { calls.push_back(Pair("b", n, o)); });
    p.SetValue(5);
    EXPECT_TRUE(calls.empty());
    p.SetValue(6);
    EXPECT_EQ(calls, (Calls{"a(6,5)=6", "b(6,5)"}));
}

TEST(ObservableProperty, ConstructionWithStartingValueNotifiesNobodyAndBoolUlongDefaults)
{
    IntProperty zero(0);
    EXPECT_EQ(zero.Value(), 0);
    BoolProperty flag;
    UlongProperty money;
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(money.Value(), 0u);
    // The largest 64-bit value must come back unchanged, which a detour through a signed or
    // narrower type would break.
    money.SetValue(UINT64_MAX);
    EXPECT_EQ(money.Value(), UINT64_MAX);
}

// The new handler is called at once with the current value as both new and old, (7,7), while the
// earlier handler hears nothing. After that it is an ordinary subscriber and takes its turn behind
// the earlier one.
TEST(ObservableProperty, SubscribeAndInvokeCallsOnlyTheNewHandlerWithCurrentPair)
{
    IntProperty p(7);
    Calls calls;
    auto old = p.Subscribe([&](int n, int o) { calls.push_back(Pair("old", n, o)); });
    auto fresh = p.SubscribeAndInvoke([&](int n, int o) { calls.push_back(Pair("new", n, o)); });
    EXPECT_EQ(calls, (Calls{"new(7,7)"}));
    p.SetValue(8);
    EXPECT_EQ(calls, (Calls{"new(7,7)", "old(8,7)", "new(8,7)"}));
}

// With a handler that writes, the ones after it hear the changes in reverse: "b" gets (2,1) first
// and the outdated (1,0) last, although the property holds 2. A handler that needs the current
// state should read Value() and not rely on its argument.
TEST(ObservableProperty, HandlerWritingTheHolderStartsANestedPass)
{
    IntProperty p;
    Calls calls;
    auto a = p.Subscribe(
        [&](int n, int o)
        {
            calls.push_back(Pair("a", n, o));
            // The condition limits the write to the outer pass, so exactly one nested pass
            // follows.
            if (n == 1)
                p.SetValue(2);
        });
    auto b = p.Subscribe([&](int n, int o) { calls.push_back(Pair("b", n, o)); });
    p.SetValue(1);
    // The inner write's pass runs to the end before the outer pass goes on to b.
    EXPECT_EQ(calls, (Calls{"a(1,0)", "a(2,1)", "b(2,1)", "b(1,0)"}));
    EXPECT_EQ(p.Value(), 2);
}

// A pass works on the handlers that were subscribed when it began. The first write therefore still
// reaches "second" and skips "added"; the second write does the opposite.
TEST(ObservableProperty, ChangesToTheListDuringAPassAffectOnlyLaterPasses)
{
    IntProperty p;
    Calls calls;
    // The first handler captures both handles by reference before they are set. That works because
    // "second" is assigned before the first SetValue, the earliest moment the handler can run.
    std::shared_ptr<Orvelle::Utils::Disposables::ActionDisposable> second, added;
    auto first = p.Subscribe(
        [&](int n, int o)
        {
            calls.push_back(Pair("first", n, o));
            second->Dispose(); // removed during the pass: still called this time
            // The check keeps the second pass from subscribing yet another handler, and the handle
            // is kept outside so that the subscription outlives the call.
            if (!added)
                added = p.Subscribe([&](int n2, int o2) { calls.push_back(Pair("added", n2, o2)); });
        });
    second = p.Subscribe([&](int n, int o) { calls.push_back(Pair("second", n, o)); });
    p.SetValue(1);
    EXPECT_EQ(calls, (Calls{"first(1,0)", "second(1,0)"}));
    calls.clear();
    p.SetValue(2);
    EXPECT_EQ(calls, (Calls{"first(2,1)", "added(2,1)"}));
}

// The value is stored before the handlers run and is not rolled back when one throws: the writer
// catches the exception, the property already holds 1, and "b" is not told of the change.
TEST(ObservableProperty, ThrowingHandlerStopsThePassAndReachesTheWriter)
{
    IntProperty p;
    int after = 0;
    auto a = p.Subscribe([](int, int) { throw std::runtime_error("boom"); });
    auto b = p.Subscribe([&](int, int) { ++after; });
    EXPECT_THROW(p.SetValue(1), std::runtime_error);
    EXPECT_EQ(p.Value(), 1);
    EXPECT_EQ(after, 0);
}

// One counter serves all the subscriptions, so its total shows which are still active: 0 after the
// early handle is disposed, 3 after the composite's three handlers run, and still 3 once the
// composite is disposed.
TEST(Disposables, HandlesAndCompositeUnsubscribeAndStayHarmlessTwice)
{
    IntProperty p;
    int calls = 0;
    auto early = p.Subscribe([&](int, int) { ++calls; });
    early->Dispose();
    early->Dispose();
    // Each write in this test uses a new value, because an equal one would be silent and the
    // counter would prove nothing.
    p.SetValue(1);
    EXPECT_EQ(calls, 0);

    CompositeDisposable trash;
    for (int i = 0; i < 3; ++i)
        trash.Retain(p.Subscribe([&](int, int) { ++calls; }));
    p.SetValue(2);
    EXPECT_EQ(calls, 3);
    trash.Dispose();
    trash.Dispose();
    p.SetValue(3);
    EXPECT_EQ(calls, 3);
    trash.Retain(p.Subscribe([&](int, int) { ++calls; })); // the composite is reusable
    p.SetValue(4);
    EXPECT_EQ(calls, 4);
    trash.Dispose();
    // The counter cannot show a dead entry left in the list, so the list itself is checked: all
    // five subscriptions must be gone.
    EXPECT_EQ(p.SubscriberCount(), 0u);
}

// The inner block destroys the property while the handle lives on. Dispose must then do nothing
// and not reach into the destroyed property; getting past the call is the whole check.
TEST(Disposables, HandleOutlivingItsHolderIsSafe)
{
    std::shared_ptr<Orvelle::Utils::Disposables::ActionDisposable> handle;
    {
        IntProperty p;
        handle = p.Subscribe([](int, int) {});
    }
    handle->Dispose();
    SUCCEED();
}

// The settings are one instance shared by the whole process, so they are cleared before and after
// each test. Otherwise a stored key would replace the default that the next test expects.
class StoredPropertyTest : public ::testing::Test
{
protected:
    void SetUp() override { StoredSettings::I().Reset(); }
    void TearDown() override { StoredSettings::I().Reset(); }
};

// The property reads the store when it is built and then relies on its own copy. Effective writes
// go to the store first and to the handlers second.
TEST_F(StoredPropertyTest, StringReadsDefaultStoresOnlyEffectiveWritesAndNotifies)
{
    const std::string key = "test/locale";
    StringPersistentProperty p("ru", key);
    EXPECT_EQ(p.Value(), "ru");
    EXPECT_FALSE(StoredSettings::I().HasKey(key)); // the default is not written

    std::vector<std::pair<std::string, std::string>> calls;
    auto h = p.Subscribe(
        [&](const std::string& n, const std::string& o)
        {
            EXPECT_EQ(StoredSettings::I().GetString(key), n); // stored before anyone hears of it
            calls.emplace_back(n, o);
        });
    p.SetValue("en");
    EXPECT_EQ(StoredSettings::I().GetString(key), "en");
    // Changing the store directly leaves a mark: if the equal write that follows touched the
    // store, this text would be overwritten with "en".
    StoredSettings::I().SetString(key, "behind its back");
    p.SetValue("en"); // equal to what it holds: neither stored nor notified
    EXPECT_EQ(StoredSettings::I().GetString(key), "behind its back");
    // Two writes of "en" leave a single entry, since the second one changed nothing.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, std::string>>{{"en", "ru"}}));

    StringPersistentProperty reread("ru", key); // a new holder reads the store once
    EXPECT_EQ(reread.Value(), "behind its back");
}

TEST_F(StoredPropertyTest, FloatFlushesTheStoreToDiskOnEveryEffectiveWrite)
{
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("orvelle-props-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "settings";
    ASSERT_TRUE(StoredSettings::I().Open(file));
    FloatPersistentProperty volume(0.5f, "test/volume");
    EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
    // Neither opening the store nor reading a default creates the file; the first effective write
    // does.
    EXPECT_FALSE(std::filesystem::exists(file));
    volume.SetValue(0.8f);
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The test looks for the key alone, so it does not depend on how the file lays out its values.
    EXPECT_NE(text.str().find("test/volume"), std::string::npos);

    StoredSettings::I().Reset();
    ASSERT_TRUE(StoredSettings::I().Open(file)); // what reached the disk survives a restart
    // The default here is 0.5, so 0.8 can only have come from the file.
    EXPECT_FLOAT_EQ(FloatPersistentProperty(0.5f, "test/volume").Value(), 0.8f);
    std::filesystem::remove_all(dir);
}

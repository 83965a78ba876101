// The desktop services: signed store receipts, the store's purchase flow, the house advertisement, the
// analytics file and local notifications, and the configuration they read.
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopStore.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/HouseAdvertising.h"
#include "engine/services/PlatformConfig.h"
#include "engine/services/StoreReceipt.h"
#include "engine/system/System.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>

using namespace Orvelle::Engine;

namespace
{
const std::string Key = "test-store-key";

// The process id keeps simultaneous runs apart, and removing leftovers first means each caller
// starts with an empty folder.
std::filesystem::path TempFolder(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() /
               ("orvelle-services-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Parses each line on its own. A line that is not complete JSON throws and so fails the calling
// test, while a file that cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}
} // namespace

TEST(StoreReceiptTest, HasTheAgreedShapeAndVerifiesOnlyUnchangedWithTheRightKey)
{
    // The transaction id is left blank here, and the pattern below expects 32 generated hex digits
    // in its place.
    std::string receipt = StoreReceipt::Make({"3", "", 1700000000}, Key);
    // The payload is JSON text held as a string inside the outer JSON, hence the escaped quotes.
    // The whole receipt has to match, so field order and the absence of spaces are fixed too.
    std::regex shape(
        R"re(\{"Payload":"\{\\"productId\\":\\"3\\",\\"transactionId\\":\\"[0-9a-f]{32}\\",\\"purchaseTime\\":1700000000\}","Signature":"[0-9a-f]{64}"\})re");
    EXPECT_TRUE(std::regex_match(receipt, shape)) << receipt;

    auto payload = StoreReceipt::Verify(receipt, Key);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->productId, "3");
    EXPECT_EQ(payload->purchaseTime, 1700000000);
    EXPECT_EQ(payload->transactionId.size(), 32u);

    // The signature is HMAC-SHA256 of the payload text (RFC 4231 case 2 checks the primitive).
    EXPECT_EQ(StoreReceipt::Sign("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Parsing removes the escaping, so the signature is checked against the payload with plain
    // quotes, not as it appears in the receipt.
    auto outer = nlohmann::json::parse(receipt);
    EXPECT_EQ(outer["Signature"], StoreReceipt::Sign(outer["Payload"], Key));

    EXPECT_FALSE(StoreReceipt::Verify(receipt, Key + "x"));
    EXPECT_FALSE(StoreReceipt::Verify(receipt, ""));
    // Flips the lowest bit of one byte at a time, turning the product 3 into 2 for instance.
    // Changes to brackets, field names and signature digits must be refused as well, not just
    // changes to the values.
    for (size_t i = 0; i < receipt.size(); ++i)
    {
        std::string changed = receipt;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        EXPECT_FALSE(StoreReceipt::Verify(changed, Key)) << "byte " << i << ": " << changed;
    }
    EXPECT_FALSE(StoreReceipt::Verify("not json", Key));

    // The example of the format notes, which the server's tests share.
    std::string documented =
        R"({"Payload":"{\"productId\":\"3\",\"transactionId\":\"00112233445566778899aabbccddeeff\",\"purchaseTime\":1700000000}","Signature":"ff5b3e9496319e15b2df1cb31bed3d8211f5046f9543da180cd8edd5c7209cb0"})";
    // A transaction id that is passed in is used unchanged, which makes the output repeatable and
    // lets it be compared byte for byte.
    EXPECT_EQ(
        StoreReceipt::Make({"3", "00112233445566778899aabbccddeeff", 1700000000}, "orvelle-dev-store-key"),
        documented);
    EXPECT_NE(StoreReceipt::NewTransactionId(), StoreReceipt::NewTransactionId());
}

TEST(DesktopStoreTest, ConfirmedPurchasesCompleteWithASignedReceiptOnTheNextUpdate)
{
    // The final true lets purchases go through with no dialog attached; the next test passes false
    // and answers through one.
    StoreSettings settings{{{"1", "100 diamonds", "0.99$"}, {"3", "750 diamonds", "4.99$"}}, Key, true};
    DesktopStore store(settings);
    std::vector<PurchasedProduct> done;
    std::vector<std::pair<std::string, PurchaseFailure>> failed;
    store.PurchaseCompleted().Connect([&](const PurchasedProduct& p) { done.push_back(p); });
    store.PurchaseFailed().Connect([&](const std::string& id, PurchaseFailure f)
                                   { failed.emplace_back(id, f); });

    store.Purchase("3");
    // No product 9 is listed, so this request ends as ProductUnavailable without disturbing the
    // one before it.
    store.Purchase("9");
    EXPECT_TRUE(done.empty()); // results come on the main loop
    store.Update();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].productId, "3");
    auto payload = StoreReceipt::Verify(done[0].receipt, Key);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->productId, "3");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], std::make_pair(std::string("9"), PurchaseFailure::ProductUnavailable));
}

TEST(DesktopStoreTest, TheDialogDecidesAndAMissingKeyFailsThePurchase)
{
    // Stores the callback instead of answering at once, so the test chooses when the decision
    // arrives and can deliver it twice.
    struct Dialog : IPurchaseDialog
    {
        std::function<void(bool)> answer;
        void Ask(const StoreProduct&, std::function<void(bool)> a) override { answer = std::move(a); }
    } dialog;
    DesktopStore store({{{"1", "", ""}}, Key, false}, &dialog);
    std::vector<PurchaseFailure> failed;
    int completed = 0;
    store.PurchaseCompleted().Connect([&](const PurchasedProduct&) { ++completed; });
    store.PurchaseFailed().Connect([&](const std::string&, PurchaseFailure f) { failed.push_back(f); });

    store.Purchase("1");
    store.Purchase("1"); // while the dialog is open
    dialog.answer(false);
    // The refusal has ended the first purchase, so this one opens the dialog again and its
    // callback replaces the stored one.
    store.Purchase("1");
    dialog.answer(true);
    dialog.answer(true); // a second answer is ignored
    store.Update();
    EXPECT_EQ(completed, 1);
    // Failures arrive in the order they arose: the second request was turned down while the first
    // was still waiting for its answer.
    EXPECT_EQ(failed, (std::vector<PurchaseFailure>{PurchaseFailure::PurchaseInProgress,
                                                    PurchaseFailure::UserCancelled}));

    DesktopStore keyless({{{"1", "", ""}}, "", true});
    // The vector is shared with the handler of the first store, so its entries must go before the
    // second store reports.
    failed.clear();
    keyless.PurchaseFailed().Connect([&](const std::string&, PurchaseFailure f) { failed.push_back(f); });
    keyless.Purchase("1");
    keyless.Update();
    EXPECT_EQ(failed, (std::vector<PurchaseFailure>{PurchaseFailure::StoreUnavailable}));
}

namespace
{
// Turns each callback into a short string in order of arrival, so comparing one vector checks
// which reports came, for which placement and in what sequence.
struct AdsLog : IAdsListener
{
    std::vector<std::string> events;
    void OnInitializationComplete() override { events.push_back("init"); }
    void OnInitializationFailed(AdError, const std::string&) override { events.push_back("init-failed"); }
    void OnAdLoaded(const std::string& p) override { events.push_back("loaded:" + p); }
    void OnAdFailedToLoad(const std::string& p, AdError e, const std::string&) override
    {
        // Only NoFill gets a suffix, which lets the table below tell an empty ad supply from other
        // load errors.
        events.push_back("load-failed:" + p + (e == AdError::NoFill ? ":nofill" : ""));
    }
    void OnShowFailure(const std::string& p, AdError, const std::string&) override
    {
        events.push_back("show-failed:" + p);
    }
    void OnShowStart(const std::string& p) override { events.push_back("start:" + p); }
    void OnShowClick(const std::string& p) override { events.push_back("click:" + p); }
    void OnShowComplete(const std::string& p, AdCompletion s) override
    {
        events.push_back(std::string(s == AdCompletion::Completed ? "completed:" : "skipped:") + p);
    }
};

// Settings for a five-second ad with both placements; the countdown and the early close below are
// timed against that length.
AdsSettings Ads(AdsSettings::Fill fill = AdsSettings::Fill::Fill)
{
    AdsSettings s;
    s.gameId = "game";
    s.rewardedPlacement = "Rewarded";
    s.interstitialPlacement = "Interstitial";
    s.seconds = 5.0f;
    s.fill = fill;
    return s;
}
} // namespace

TEST(HouseAdvertisingTest, WatchedToTheEndCompletesAndClosingEarlySkips)
{
    HeadlessAdPresenter presenter;
    HouseAdvertising ads(Ads(), &presenter);
    AdsLog log;
    ads.Initialize("game", true, &log);
    EXPECT_TRUE(log.events.empty());
    // A step of zero seconds delivers the queued reports without moving any ad's clock.
    ads.Update(0.0f);
    ads.Load("Rewarded", &log);
    ads.Load("Interstitial", &log);
    ads.Update(0.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"init", "loaded:Rewarded", "loaded:Interstitial"}));

    log.events.clear();
    ads.Show("Rewarded", &log);
    EXPECT_TRUE(presenter.visible);
    EXPECT_TRUE(presenter.shown.rewarded);
    // Six one-second steps run past the five-second ad, yet the countdown holds each value once
    // and ends with a single 0.
    for (int i = 0; i < 6; ++i)
        ads.Update(1.0f);
    EXPECT_EQ(presenter.countdowns, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    ads.Click();
    // The countdown has run out by now, so closing counts as completed.
    ads.Close();
    ads.Update(0.0f);
    EXPECT_FALSE(presenter.visible);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"start:Rewarded", "click:Rewarded", "completed:Rewarded"}));

    log.events.clear();
    ads.Show("Interstitial", &log);
    // Half a second short of the full length, so the close that follows is reported as skipped.
    ads.Update(4.5f);
    ads.Close();
    ads.Show("Interstitial", &log); // shown once, must be loaded again
    ads.Update(0.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start:Interstitial", "skipped:Interstitial",
                                                    "show-failed:Interstitial"}));
}

TEST(HouseAdvertisingTest, SettingsMakeLoadsFailAndUnloadedPlacementsFailToShow)
{
    // One row pairs a fill setting with the exact log it must produce.
    struct Case
    {
        AdsSettings::Fill fill;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases{
        {AdsSettings::Fill::NoFill, {"init", "load-failed:Rewarded:nofill", "show-failed:Rewarded"}},
        {AdsSettings::Fill::FailLoad, {"init", "load-failed:Rewarded", "show-failed:Rewarded"}},
        {AdsSettings::Fill::FailInit, {"init-failed", "load-failed:Rewarded", "show-failed:Rewarded"}},
    };
    for (const auto& c : cases)
    {
        HeadlessAdPresenter presenter;
        HouseAdvertising ads(Ads(c.fill), &presenter);
        AdsLog log;
        ads.Initialize("game", true, &log);
        ads.Update(0.0f);
        ads.Load("Rewarded", &log);
        // Show is called before the update that delivers the load failure, and the reports still
        // come out in call order.
        ads.Show("Rewarded", &log);
        ads.Update(0.0f);
        EXPECT_EQ(log.events, c.expected);
        // A placement that failed to load must never reach the presenter.
        EXPECT_EQ(presenter.shows, 0);
    }

    HouseAdvertising ads(Ads());
    AdsLog log;
    // A null listener is accepted, which keeps the init report out of this log.
    ads.Initialize("game", true, nullptr);
    ads.Load("Unknown", &log);
    ads.Load("Rewarded", &log);
    ads.Show("Rewarded", &log); // no presenter installed
    ads.RemoveListener(&log);   // the reports queued so far are dropped
    // Removal drops what was queued but does not bar the listener: a later call may pass it again
    // and gets its report.
    ads.Load("Interstitial", &log);
    ads.Update(0.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded:Interstitial"}));
}

TEST(DesktopAnalyticsTest, WritesOneJsonLinePerCallWithoutSecretsAndRotates)
{
    auto dir = TempFolder("analytics");
    auto file = dir / "analytics.jsonl";
    {
        // The inner scope destroys the object before the file is read back.
        DesktopAnalytics analytics(file);
        analytics.LogEvent("chapter_done",
                           {{"capter", int64_t{3}}, {"farm_id", std::string("Sheep")}, {"x", 0.5}});
        analytics.LogRevenue(
            {"take_ad_soft", 0, 0.0, "", "", "rewarded", {{"screen", std::string("take_ad_soft")}}});
        // The three forms of Initialize set different flags: this one leaves IsInitialized false,
        // the one without arguments sets it, and the one taking a key sets AnalyticsInitialized.
        analytics.Initialize("app-id", "very-secret-value");
        EXPECT_FALSE(analytics.IsInitialized());
        analytics.Initialize();
        EXPECT_TRUE(analytics.IsInitialized());
        EXPECT_FALSE(analytics.AnalyticsInitialized());
        analytics.Initialize(std::string("0123456789abcdef0123456789abcdef"));
        EXPECT_TRUE(analytics.AnalyticsInitialized());
        EXPECT_TRUE(analytics.HasApiKey());
    }
    auto lines = Lines(file);
    // Two logged events and three Initialize calls, one line each, in call order.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["name"], "chapter_done");
    EXPECT_EQ(lines[0]["properties"]["capter"], 3);
    EXPECT_EQ(lines[0]["properties"]["farm_id"], "Sheep");
    EXPECT_EQ(lines[1]["revenueType"], "rewarded");
    EXPECT_EQ(lines[1]["properties"]["screen"], "take_ad_soft");
    EXPECT_EQ(lines[2]["appId"], "app-id");
    std::ifstream in(file);
    // Searching the raw text finds the value in whatever field it might land.
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("very-secret-value"), std::string::npos);
    EXPECT_EQ(lines[4]["kind"], "initialize");
    // The line records that a key was given, not the key itself. The search below uses only its
    // first 16 characters, so a shortened copy would be caught as well.
    EXPECT_EQ(lines[4]["keyGiven"], true);
    EXPECT_EQ(all.find("0123456789abcdef"), std::string::npos);
    // POSIX uses the name stat for both a function and a type; the struct keyword selects the
    // type.
    struct stat st
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask keeps the permission bits; 0600 means the owner alone may read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    {
        // Reopens the file that already holds five lines, now with a limit of 600 bytes, so ten
        // more events force a rotation.
        DesktopAnalytics small(file, 600);
        for (int i = 0; i < 10; ++i)
            small.LogEvent("e" + std::to_string(i), {});
    }
    EXPECT_LE(std::filesystem::file_size(file), 600u);
    ASSERT_TRUE(std::filesystem::exists(dir / "analytics.jsonl.1"));
    // Rotation moves older lines aside, and the newest event must be in the current file.
    EXPECT_EQ(Lines(file).back()["name"], "e9");
    std::filesystem::remove_all(dir);
}

TEST(DesktopNotificationsTest, DueNotificationsAreShownAndAnUnavailableServiceKeepsThemPending)
{
    // The return value tells the scheduler whether the notification was shown; a title is recorded
    // only when it was.
    struct Sink : INotificationSink
    {
        bool available = true;
        std::vector<std::string> shown;
        bool Show(const LocalNotification& n) override
        {
            if (available)
                shown.push_back(n.title);
            return available;
        }
    } sink;
    int64_t now = 1000;
    // The clock is read through a reference to now, so assigning to it moves time without waiting.
    DesktopNotifications notifications(&sink, [&] { return now; });
    // The first field is a delay in seconds from the current time. The longer one is scheduled
    // first, so the check below proves that the pending list is ordered by due time: 1000 + 300 =
    // 1300 comes first.
    notifications.Schedule({86400, "daily", "come back", Color::Black(), "bell", ""});
    notifications.Schedule({300, "collector", "done", Color::Black(), "bell", ""});
    auto pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.title, "collector");
    EXPECT_EQ(pending[0].dueUnixTime, 1300);

    now = 1299;
    notifications.Update();
    EXPECT_TRUE(sink.shown.empty());
    now = 1300;
    sink.available = false; // no session bus
    // The sink refuses the due notification, so it stays pending, and the wait before the next try
    // counts from 1300.
    notifications.Update();
    EXPECT_EQ(notifications.Pending().size(), 2u);
    sink.available = true;
    // The sink is available again, but one second of the wait remains, so nothing may be shown
    // yet.
    now = 1300 + DesktopNotifications::RetrySeconds - 1;
    notifications.Update();
    EXPECT_TRUE(sink.shown.empty());
    now = 1300 + DesktopNotifications::RetrySeconds;
    notifications.Update();
    EXPECT_EQ(sink.shown, (std::vector<std::string>{"collector"}));
    ASSERT_EQ(notifications.Pending().size(), 1u);

    notifications.CancelAll();
    // Well past 1000 + 86400 = 87400, when the daily notification would have been shown had it not
    // been cancelled.
    now = 100000;
    notifications.Update();
    EXPECT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST(PlatformConfigTest, ShippedDefaultsAndEnvironmentOverrides)
{
    ::unsetenv("ORVELLE_STORE_KEY");
    // The store key variable is cleared beforehand so that a value from the calling shell cannot
    // replace the shipped one.
    auto config = PlatformConfig::Load(std::filesystem::path(ORVELLE_SOURCE_DATA_DIR) / "config");
    EXPECT_EQ(config.GetString("/store/key"), "orvelle-dev-store-key");
    AdsSettings ads = AdsSettings::From(config);
    EXPECT_EQ(ads.rewardedPlacement, "Rewarded_Android");
    EXPECT_EQ(ads.interstitialPlacement, "Interstitial_Android");
    EXPECT_EQ(ads.seconds, 5.0f);
    StoreSettings store = StoreSettings::From(config);
    ASSERT_EQ(store.products.size(), 6u);
    EXPECT_EQ(store.products[2].id, "3");

    ::setenv("ORVELLE_STORE_KEY", "from-env", 1);
    ::setenv("ORVELLE_ADS_FILL", "noFill", 1);
    // The environment has to be read during this call: both variables are unset right after it,
    // before the settings are taken from the result. Unsetting them also keeps the overrides out
    // of later tests.
    auto overridden = PlatformConfig::FromJson(config.Root());
    ::unsetenv("ORVELLE_STORE_KEY");
    ::unsetenv("ORVELLE_ADS_FILL");
    EXPECT_EQ(StoreSettings::From(overridden).key, "from-env");
    EXPECT_EQ(AdsSettings::From(overridden).fill, AdsSettings::Fill::NoFill);
    // An array as root has no such path, so the lookup returns the fallback given as second
    // argument.
    EXPECT_EQ(PlatformConfig::FromJson(nlohmann::json::array()).GetString("/store/key", "none"), "none");
}

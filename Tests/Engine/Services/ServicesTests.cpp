/*
 * Checks CSV reading, opening links, sharing text, the system's language and country, the
 * product's names, the analytics log and the template pool. The CSV, share and locale tests work
 * without starting an engine; the others use a fixture with a save folder, and the ServicesTest
 * cases write their assets before the Start that has to see them. The link opener and the
 * analytics user details outlast a single test, so the tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Engine/App/Locale.h"
#include "Engine/App/Platform.h"
#include "Engine/Loading/Template.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Csv.h"
#include "Engine/Services/Links.h"
#include "Engine/Services/Share.h"
#include "Engine/Services/TemplatePool.h"
#include "Engine/Types/Register.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Rows = std::vector<Engine::Csv::Row>;

TEST(Csv, QuotedCellsHoldCommasQuotesAndLineBreaks) {
    // One text holds several rules: a doubled quote stands for one, \r\n ends a row as \n does, a
    // blank line gives no row, and a comma at the end of a line gives an empty last cell.
    EXPECT_EQ(Engine::Csv::Parse("a,b,c\n1,\"x, y\",\"say \"\"hi\"\"\"\r\n\n2,\"two\nlines\",\n"),
              (Rows{{"a", "b", "c"}, {"1", "x, y", "say \"hi\""}, {"2", "two\nlines", ""}}));
    // The last row counts even without a line end, but a quote still open at the end of the text
    // is an error.
    EXPECT_EQ(Engine::Csv::Parse("last,row"), (Rows{{"last", "row"}}));
    EXPECT_THROW(Engine::Csv::Parse("a,\"open\n"), Engine::CsvError);
}

struct Gift {
    static void Describe(Engine::Type<Gift>& type) {
        type.Field("name", &Gift::name).Field("price", &Gift::price).Field("weight", &Gift::weight);
    }
    std::string name;
    // Not zero, so that an empty cell that keeps the default can be told from one read as 0.
    int price = 7;
    float weight = 0;
};

TEST(Csv, RecordsTakeTheirFieldsFromTheHeaderAndReportBadCells) {
    // A static is initialised once, so the type is registered a single time even when the test is
    // repeated in one process. It has to happen before the first ReadRecords.
    static const bool registered = [] {
        Engine::Register<Gift>("Tests.Gift");
        return true;
    }();
    (void)registered;
    // Columns are matched by name: the header's order differs from the order in Describe, and
    // "colour", which has no field, is passed over.
    const auto gifts =
        Engine::Csv::ReadRecords<Gift>("weight,name,colour,price\n1.5,Hat,red,30\n,\"Big, red ball\",,\n");
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].name, "Hat");
    EXPECT_EQ(gifts[0].price, 30);
    EXPECT_EQ(gifts[0].weight, 1.5f);
    EXPECT_EQ(gifts[1].name, "Big, red ball");
    EXPECT_EQ(gifts[1].price, 7);  // empty: the default stays
    // Reading goes on after a bad cell and one exception lists both. Rows are counted with the
    // header as row 1, so Hat is row 2 and Cap is row 3.
    try {
        Engine::Csv::ReadRecords<Gift>("name,price,weight\nHat,cheap,1\nCap,3,heavy\n");
        FAIL() << "bad numbers were read";
    } catch (const Engine::CsvError& e) {
        EXPECT_STREQ(e.what(),
                     "row 2, column 'price': expected integer, found 'cheap'\n"
                     "row 3, column 'weight': expected a number, found 'heavy'");
    }
}

/// A stand-in for the desktop's opener: writes each argument it was given on a line of its own.
class LinksTest : public EngineTest {
protected:
    // The script writes to a .part file and then renames it. The final name therefore appears only
    // once the text is complete, which is what the wait in Opened relies on.
    LinksTest() {
        const auto folder = SaveFolder();
        std::filesystem::create_directories(folder);
        _opener = folder / "opener";
        _written = folder / "opened";
        // The stream is a temporary and closes at the end of this statement, so the script is
        // complete on disk before anything tries to run it.
        std::ofstream(_opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                               << _written.string() << ".part\nmv " << _written.string() << ".part "
                               << _written.string() << "\n";
        std::filesystem::permissions(_opener, std::filesystem::perms::owner_all);
        Engine::Links::SetOpener(_opener.string());
    }
    // The opener is a setting of the whole process; left alone, later tests would call a script in
    // this test's folder.
    ~LinksTest() override { Engine::Links::SetOpener("xdg-open"); }

    /// What the opener was given, once it has run (waiting at most five seconds).
    std::string Opened() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(_written) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(_written);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Removing the file makes the next call wait for a new one instead of reading the old. If
        // the time ran out there is no file, and the result is empty.
        std::filesystem::remove(_written);
        return text;
    }

    std::filesystem::path _opener, _written;
};

// The third address is full of shell syntax. It has to arrive unchanged as a single argument,
// which works only if no shell reads it on the way.
TEST_F(LinksTest, WebAndStoreAddressesReachTheOpenerAsOneArgument) {
    for (const std::string url :
         {"https://example.org/isles?a=1&b=2", "market://details?id=com.alpacaisles.game",
          "http://x.org/$(touch pwned); rm -rf ~ `id` 'q' \"d\" *"}) {
        EXPECT_TRUE(Engine::Links::Open(url)) << url;
        // The script ends each argument with a line break, so an address split in two would come
        // back as two lines.
        EXPECT_EQ(Opened(), url + "\n");
    }
    // The command inside the third address would have made this file in the working folder.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(LinksTest, OtherSchemesAreRefusedWithAnErrorLine) {
    // Besides foreign schemes the list has a text that looks like an option, an empty one, and a
    // web address with a line break in it.
    for (const std::string url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "",
                                  "https://a.org/\nsecond", "mailto:a@b.org"}) {
        // Made anew for each address, so every refusal needs its own error line.
        ExpectLogError expected("not opened");
        EXPECT_FALSE(Engine::Links::Open(url)) << url;
    }
    // With an allowed address and a missing program, Open itself must report that the start
    // failed.
    Engine::Links::SetOpener((SaveFolder() / "no-such-program").string());
    ExpectLogError expected("cannot start");
    EXPECT_FALSE(Engine::Links::Open("https://example.org/"));
}

TEST(Share, WithoutAWindowTheTextIsRemembered) {
    Engine::Share::Text("Come to Alpaca Isles! https://example.org/");
    EXPECT_EQ(Engine::Share::Clipboard(), "Come to Alpaca Isles! https://example.org/");
}

TEST(Locale, LanguageAndCountryComeFromTheLocaleVariables) {
    struct Case {
        // Null stands for a variable that is not set. LC_ALL goes before LC_MESSAGES, and that
        // before LANG; an empty LC_ALL is passed over. In the last row "xx" is no known language
        // and gives English, while the country YY is still taken from the name.
        const char *all, *messages, *lang, *language, *country;
    };
    for (Case c :
         {Case{nullptr, nullptr, "ru_RU.UTF-8", "Russian", "RU"},
          Case{"de_DE@euro", nullptr, "ru_RU.UTF-8", "German", "DE"},
          Case{nullptr, "pt_BR.UTF-8", "en_US.UTF-8", "Portuguese", "BR"},
          Case{nullptr, nullptr, "zh_TW.UTF-8", "ChineseTraditional", "TW"},
          Case{nullptr, nullptr, "zh_CN.UTF-8", "ChineseSimplified", "CN"},
          Case{nullptr, nullptr, "C.UTF-8", "English", "US"},
          Case{nullptr, nullptr, nullptr, "English", "US"}, Case{"", nullptr, "xx_YY", "English", "YY"}}) {
        // All three are set in every round, so the locale of the machine running the test has no
        // influence.
        EnvironmentVariable all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(Engine::SystemLanguage(), c.language) << (c.lang ? c.lang : "-");
        EXPECT_EQ(Engine::CountryCode(), c.country) << (c.lang ? c.lang : "-");
    }
}

class ServicesTest : public EngineTest {};

TEST_F(ServicesTest, TheApplicationAssetNamesTheProduct) {
    EXPECT_EQ(Engine::BundleId(), "com.alpacaisles.game");
    Start();
    EXPECT_EQ(Engine::ProductName(), "Alpaca Isles");  // no asset: the defaults
    Write("Engine/Application.yaml",
          "Engine.Application: {bundleId: org.example.isles, productName: Isles}\n");
    Start();
    EXPECT_EQ(Engine::BundleId(), "org.example.isles");
    EXPECT_EQ(Engine::ProductName(), "Isles");
    EXPECT_FALSE(Engine::IsEditor());
}

TEST_F(ServicesTest, AnalyticsLinesGoToTheSaveFolderAndStayBounded) {
    Start();
    Engine::Analytics::Send("Ignored");  // in memory: no file
    // The first line in the file must be "Gift Taked", so the event sent before this start may not
    // be carried over.
    Start(true);
    const auto file = SaveFolder() / "analytics.jsonl";
    Engine::Analytics::SetUserGender(Engine::AnalyticsGender::Female);
    Engine::Analytics::SetUserBirthYear(2015);
    Engine::Analytics::Send("Gift Taked", Engine::Json::Object({{"id", 3}, {"kind", "hat"}}));
    Engine::Analytics::SendVersioned("On Upgrade", Engine::Json::Object({{"level", 2}}), 2, "v_");
    // The log is still in use here, so a line must have reached the file by the time Send returns.
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    const Engine::Json a = Engine::Json::Parse(first), b = Engine::Json::Parse(second);
    EXPECT_EQ(a["event"].AsString(), "Gift Taked");
    EXPECT_EQ(a["parameters"]["kind"].AsString(), "hat");
    EXPECT_EQ(a["version"].AsInt(), 1);
    EXPECT_EQ(a["gender"].AsString(), "Female");
    EXPECT_EQ(a["birthYear"].AsInt(), 2015);
    EXPECT_EQ(b["prefix"].AsString(), "v_");
    EXPECT_EQ(b["version"].AsInt(), 2);
    EXPECT_EQ(a["time"].AsString().size(), 20u);

    const std::string padding(2000, 'p');
    const auto start = std::chrono::steady_clock::now();
    // The padding alone comes to 1200 * 2000 = 2400000 bytes, meant to fill the file more than
    // once.
    for (int i = 0; i < 1200; ++i)
        Engine::Analytics::Send("Padding", Engine::Json::Object({{"text", padding}}));
    const double each =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 1200;
    EXPECT_LT(each, 2000.0) << "microseconds a line";
    EXPECT_LE(std::filesystem::file_size(file), Engine::Analytics::maxFileBytes);
    EXPECT_LE(std::filesystem::file_size(SaveFolder() / "analytics.old.jsonl"),
              Engine::Analytics::maxFileBytes);
    // A line is 2000 bytes of padding and a few short fields. Being within 3000 bytes of the limit
    // means that the file was set aside only when about one more line would not fit.
    EXPECT_GT(std::filesystem::file_size(SaveFolder() / "analytics.old.jsonl"),
              Engine::Analytics::maxFileBytes - 3000);
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
        files += entry.path().filename().string().starts_with("analytics") ? 1 : 0;
    // However often the log rolls over, there is one current and one old file.
    EXPECT_EQ(files, 2u);
    // The user details belong to the process, so they are cleared for the tests that follow.
    Engine::Analytics::SetUserGender(Engine::AnalyticsGender::Unknown);
    Engine::Analytics::SetUserBirthYear(0);
}

TEST_F(ServicesTest, APoolReusesDespawnedCopies) {
    Write("Templates/Gift.yaml", "entity:\n  name: Gift\n  children:\n    - name: Bow\n");
    Start();
    Engine::Template& gift = Engine().Assets().Load<Engine::Template>("Templates/Gift");
    Engine::TemplatePool pool(gift.Root());
    pool.Prewarm(2);
    EXPECT_EQ(pool.Waiting(), 2u);
    Engine::Entity& a = pool.Spawn({1, 2, 3});
    Engine::Entity& b = pool.Spawn({4, 5, 6});
    Engine::Entity& c = pool.Spawn({7, 8, 9});
    // Two of the three spawns use the copies made in advance and the third makes a new one, so 2
    // becomes 3.
    EXPECT_EQ(pool.Made(), 3u);
    EXPECT_TRUE(a.ActiveInHierarchy() && b.ActiveInHierarchy() && c.ActiveInHierarchy());
    EXPECT_EQ(c.GetTransform().Position(), glm::vec3(7, 8, 9));
    EXPECT_NE(c.Find("Bow"), nullptr);
    pool.Despawn(b);
    pool.Despawn(b);  // twice is once
    EXPECT_FALSE(b.ActiveSelf());
    // The same address shows that the waiting copy was used again, moved to its new place.
    EXPECT_EQ(&pool.Spawn({0, 1, 0}), &b);
    EXPECT_EQ(b.GetTransform().Position(), glm::vec3(0, 1, 0));
    // Switching copies off must not touch the template that they are made from.
    EXPECT_TRUE(gift.Root().ActiveSelf());
    Engine::Entity& stranger = Engine().ActiveScene().CreateEntity("Stranger");
    EXPECT_THROW(pool.Despawn(stranger), std::invalid_argument);
    // A copy may also be destroyed without going through the pool, which then counts it out: 3
    // becomes 2. The reference a must not be used after this.
    Engine().DestroyNow(a);
    Frames(1);
    EXPECT_EQ(pool.Made(), 2u);
}

}  // namespace
}  // namespace Tests

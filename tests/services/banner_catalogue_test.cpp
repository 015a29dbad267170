// The catalogue routine against a real HTTP server on 127.0.0.1: what each kind of answer
// leaves in the list and in the log, and that a banner with nothing to show never slides in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/curl_library.h"
#include "engine/debug.h"
#include "services/banner_fixture.h"

namespace {

using engine::Debug;

// Serves catalogues and icons from a test server, lets the banner download them, and checks three
// results: the entries in its list, the lines in the captured log, and whether it slides in. Most
// tests let Download run the whole exchange; those that look at a moment in the middle build the
// banner, start its coroutine themselves and step with RunUntil. The log and the engine outlive a
// single case, so tests that loop over downloads clear the log before each one and destroy all
// objects after it. The last test needs no server and checks the text cleaning by itself.
class BannerCatalogueTest : public BannerFixture {};

struct CatalogueCase {
    const char* label;
    TestHttpServer::Reply reply;
    const char* log;                  // a line that must show
    std::vector<std::string> titles;  // what the list holds, sorted
};

TEST_F(BannerCatalogueTest, EachAnswerLeavesTheLoggedOutcome) {
    // QUILLORYGAME is this game's own sku. The banner leaves that entry out, so three titles of
    // the four are expected.
    const std::string good = Catalogue({Entry("QUILLORYGAME", "Quillory"), Entry("A", "Alpha"),
                                        Entry("B", "Beta"), Entry("C", "Gamma")});
    const std::string ownOnly = Catalogue({Entry("QUILLORYGAME", "Quillory")});
    // Just the first entry with this game's sku is taken out, so \"Second own\" stays in the list.
    const std::string twoOwn = Catalogue({Entry("QUILLORYGAME", "First own"), Entry("B", "Beta"),
                                          Entry("QUILLORYGAME", "Second own")});
    // An empty title list does not mean failure: a catalogue with nothing but this game still logs
    // success. The other empty rows each name the line that tells why. The oversized body is one
    // byte over the cap, the smallest that must be refused, and the slow reply is held back by its
    // last field.
    const CatalogueCase cases[] = {
        {"good catalogue", {200, good}, BannerController::kSuccessLog, {"Alpha", "Beta", "Gamma"}},
        {"only this game", {200, ownOnly}, BannerController::kSuccessLog, {}},
        {"two of this game", {200, twoOwn}, BannerController::kSuccessLog, {"Beta", "Second own"}},
        {"404", {404, "gone"}, "BannerController:: HTTP 404", {}},
        {"slower than the timeout", {200, good, "application/json", 4000}, "timed out", {}},
        {"body over the cap",
         {200, std::string(BannerController::kCatalogueMaxBytes + 1, ' ')},
         "BannerController:: response too large",
         {}},
        {"malformed JSON", {200, "{\"items\": [ {\"title\": "}, "not valid JSON", {}},
        {"no items", {200, "{\"games\": []}"}, "The catalogue lists no games", {}},
        {"item not an object", {200, "{\"items\": [3]}"}, "Could not read items", {}},
    };
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(c.label);
        Debug::ClearCaptured();
        // The index in the table gives each case a path of its own; the 404 row, for one, is
        // served at /catalogue/3.
        const std::string path = "/catalogue/" + std::to_string(&c - cases);
        server.Route(path, c.reply);
        Download(server.Url(path));
        EXPECT_TRUE(Debug::Contains(c.log)) << testing::PrintToString(Debug::CapturedTexts());
        std::vector<std::string> titles = Titles();
        // The list is shuffled, so it is sorted before it is compared.
        std::sort(titles.begin(), titles.end());
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(banner->IsReady(), !c.titles.empty());

        // The menu asks the banner in; with nothing to show it stays out of sight.
        banner->Show();
        Frames(30);
        EXPECT_EQ(banner->IsSliding(), !c.titles.empty());
        // An anchored y of 0 is the place where the banner is in view.
        EXPECT_EQ(banner->Button()->rectTransform()->anchoredPosition().y == 0, !c.titles.empty());
        // Removes this case's banner before the next case builds its own.
        engine.DestroyAll();
    }
}

TEST_F(BannerCatalogueTest, FailuresBeforeAnyAnswerLeaveTheListEmpty) {
    std::string downUrl;
    {
        // The address is taken while the server runs. The server ends with this block, so the
        // address then points to a port where nothing answers.
        TestHttpServer gone;
        downUrl = gone.Url("/catalogue");
    }
    // Rows with just the \"BannerController:: \" prefix ask for some line from the banner and
    // leave the reason's wording open.
    const struct {
        const char* label;
        std::string url;
        const char* log;
    } cases[] = {
        {"server down", downUrl, "BannerController:: "},
        {"redirect loop", server.Url("/loop"), "redirects"},
        {"not http", "file:///etc/passwd", "BannerController:: "},
        {"no address", "", BannerController::kNoCatalogueLog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Debug::ClearCaptured();
        Download(c.url);
        EXPECT_TRUE(Debug::Contains(c.log)) << testing::PrintToString(Debug::CapturedTexts());
        // An empty list alone would not prove a failure, since a catalogue holding only this game
        // also leaves it empty but logs success.
        EXPECT_FALSE(Debug::Contains(BannerController::kSuccessLog));
        EXPECT_TRUE(banner->BannerList.empty());
        banner->Show();
        EXPECT_FALSE(banner->IsSliding());
        engine.DestroyAll();
    }
    EXPECT_EQ(server.Hits("/catalogue"), 0);
}

// A system without the HTTP library, with a catalogue address set: the download fails with the
// reason in the log, the banner stays away, and the game goes on.
TEST_F(BannerCatalogueTest, WithoutTheHttpLibraryTheBannerStaysAway) {
    // Must come before the download, so that loading looks for a library that does not exist.
    engine::CurrentPart<engine::CurlLibrary>().UseSoname("libquillory-missing-curl.so.4");
    // The server has a good catalogue ready, so an empty list can only come from the missing
    // library.
    server.Route("/catalogue", {200, Catalogue({Entry("A", "Alpha")})});
    Download(server.Url("/catalogue"));
    EXPECT_TRUE(Debug::Contains("HTTP is unavailable (cannot load libquillory-missing-curl.so.4"))
        << testing::PrintToString(Debug::CapturedTexts());
    EXPECT_TRUE(banner->BannerList.empty());
    banner->Show();
    Frames(30);
    EXPECT_FALSE(banner->IsSliding());
    EXPECT_EQ(server.Hits("/catalogue"), 0);
}

TEST_F(BannerCatalogueTest, IconsArriveOneAfterAnotherAndBadOnesAreRefused) {
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first, so 4096 is written as 00 00 10 00. The pixel data is still that of an 8 x 8 image, so
    // the refusal has to come from the size the header claims.
    std::vector<uint8_t> huge = SolidPng(8, 8, 0xFF0000FF);
    for (int i = 0; i < 4; ++i) {  // the header claims 4096 x 4096
        huge[16 + i] = static_cast<uint8_t>(4096u >> (24 - 8 * i));
        huge[20 + i] = static_cast<uint8_t>(4096u >> (24 - 8 * i));
    }
    // A valid small PNG padded with zeros to one byte over the cap, so that its length is the
    // reason for the refusal and not its content.
    std::string overCap = AsText(SolidPng(8, 8, 0x00FF00FF));
    overCap.resize(BannerController::kIconMaxBytes + 1, '\0');
    const struct {
        const char* sku;
        TestHttpServer::Reply reply;
        const char* why;  // empty: the icon arrives
    } icons[] = {
        {"GOOD", {200, AsText(SolidPng(64, 32, 0x3366CCFF)), "image/png", 300}, ""},
        {"TEXT", {200, "<html>not an icon</html>", "text/html", 300}, "not a PNG or JPEG image"},
        {"HUGE", {200, AsText(huge), "image/png", 300}, "is over 1024x1024"},
        {"HEAVY", {200, overCap, "image/png", 300}, "response too large"},
        {"MISSING", {404, "", "text/plain", 300}, "HTTP 404"},
    };
    std::vector<nlohmann::json> items;
    for (const auto& icon : icons) {
        const std::string path = std::string("/icons/") + icon.sku;
        server.Route(path, icon.reply);
        // The sku doubles as the title, which lets the test turn the titles in list order back
        // into icon paths further down.
        items.push_back(Entry(icon.sku, icon.sku, server.Url(path)));
    }
    server.Route("/catalogue", {200, Catalogue(items)});
    Build(server.Url("/catalogue"));
    // Started by hand because the test has to look in while the icons are still loading.
    banner->StartCoroutine(banner->UpdateBannerData());

    // While the first icon in the shuffled order is on its way, no other has been asked for.
    const auto iconHits = [&] {
        int sum = 0;
        for (const auto& icon : icons) {
            sum += server.Hits(std::string("/icons/") + icon.sku);
        }
        return sum;
    };
    ASSERT_TRUE(RunUntil([&] { return iconHits() > 0; }));
    // The list order is also the order of the icon requests, so the first title names the one icon
    // that may have been asked for by now.
    const std::vector<std::string> order = Titles();
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(server.Hits("/icons/" + order[0]), 1);
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_EQ(server.Hits("/icons/" + order[i]), 0) << order[i];
    }
    ASSERT_TRUE(RunUntil([this] { return !banner->IsDownloading(); }));

    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.sku);
        auto entry = std::find_if(banner->BannerList.begin(), banner->BannerList.end(),
                                  [&](const auto& e) { return e->sku == icon.sku; });
        ASSERT_NE(entry, banner->BannerList.end()) << "every entry stays in the rotation";
        const std::string why = icon.why;
        if (why.empty()) {
            ASSERT_TRUE((*entry)->imageSprite);
            ASSERT_TRUE((*entry)->imageSprite->texture);
            // The sides differ, 64 by 32, so a swap of width and height would show.
            EXPECT_EQ((*entry)->imageSprite->texture->width, 64);
            EXPECT_EQ((*entry)->imageSprite->texture->height, 32);
        } else {
            // A refused icon costs the entry its picture but not its place. The log must hold both
            // the general line and the particular reason.
            EXPECT_FALSE((*entry)->imageSprite);
            EXPECT_TRUE(Debug::Contains(std::string(AppBannerData::kImageFailedLog)))
                << testing::PrintToString(Debug::CapturedTexts());
            EXPECT_TRUE(Debug::Contains(why)) << testing::PrintToString(Debug::CapturedTexts());
        }
    }
}

}  // namespace

namespace {

// With one entry its turn never comes again, so an icon that arrives while it is on show
// fades in at once instead of waiting for a turn.
TEST_F(BannerCatalogueTest, AnIconArrivingWhileItsEntryIsOnShowFadesIn) {
    // The reply is held back long enough for the entry to go on show without its icon.
    server.Route("/icons/ONLY", {200, AsText(SolidPng(16, 16, 0xCC3366FF)), "image/png", 800});
    server.Route("/catalogue",
                 {200, Catalogue({Entry("ONLY", "Only", server.Url("/icons/ONLY"))})});
    Build(server.Url("/catalogue"));
    banner->StartCoroutine(banner->UpdateBannerData());
    // Showing the banner waits for the icon request, so the catalogue has been read and there is
    // an entry to show.
    ASSERT_TRUE(RunUntil([this] { return server.Hits("/icons/ONLY") == 1; }));
    banner->Show();
    Seconds(0.7);
    ASSERT_EQ(banner->Title()->Content()->text, "Only");
    // Until the picture arrives the icon is switched off, while the title already shows.
    EXPECT_FALSE(banner->Icon()->Content()->enabled());

    ASSERT_TRUE(RunUntil([this] { return !banner->IsDownloading(); }));
    // Gives the fade time to finish, so that the alpha below is exactly 1.
    Seconds(0.7);
    EXPECT_TRUE(banner->Icon()->Content()->enabled());
    EXPECT_EQ(banner->Icon()->Content()->sprite, banner->BannerList[0]->imageSprite);
    EXPECT_FLOAT_EQ(banner->Icon()->Content()->color->a, 1);
}

}  // namespace

namespace {

// An entry the banner could not show whole is dropped with one line; the rest keep their
// place, and what they show is cleaned.
TEST_F(BannerCatalogueTest, EntriesThatCannotFillThePanelAreDroppedOneLineEach) {
    nlohmann::json noTitle = Entry("T", "");
    nlohmann::json blankTitle = Entry("S", " \t\n ");
    nlohmann::json noImage = Entry("I", "No image");
    noImage.erase("image");
    nlohmann::json noLink = Entry("D", "No link");
    noLink["download"] = "";
    nlohmann::json badLink = Entry("J", "Script link");
    badLink["download"] = "javascript:alert(1)";
    nlohmann::json passwordLink = Entry("P", "Password link");
    passwordLink["download"] = "https://user:pw@games.example/p";
    // The escape and bell characters and the line end go, but the printable rest of the colour
    // code stays, which gives \"[31mRed Game\".
    nlohmann::json messy = Entry("M", "\x1b[31mRed\x07 Game\r\n");
    // A line break is removed and not turned into a blank, so \"one\" and \"line\" run together in
    // the expected text. The two bytes c2 85 are one control character, U+0085.
    messy["description"] = std::string("Line one\nline two\x7f") + "\xc2\x85" + "!";
    server.Route("/catalogue", {200, Catalogue({noTitle, Entry("A", "Alpha"), blankTitle, noImage,
                                                noLink, badLink, passwordLink, messy})});
    Download(server.Url("/catalogue"));

    std::vector<std::string> titles = Titles();
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Alpha", "[31mRed Game"}));
    const auto messyEntry = std::find_if(banner->BannerList.begin(), banner->BannerList.end(),
                                         [](const auto& e) { return e->sku == "M"; });
    ASSERT_NE(messyEntry, banner->BannerList.end());
    EXPECT_EQ((*messyEntry)->description, "Line oneline two!");

    // Positions count from 1 in the catalogue's own order and include the entries that are kept:
    // Alpha is 2 and the messy entry 8, so neither number appears here.
    const struct {
        int position;
        const char* why;
    } dropped[] = {{1, "no title"},
                   {3, "no title"},
                   {4, "no icon address"},
                   {5, "no download link that can be opened"},
                   {6, "no download link that can be opened"},
                   {7, "no download link that can be opened"}};
    for (const auto& d : dropped) {
        const std::string line = "BannerController:: Dropped catalogue entry " +
                                 std::to_string(d.position) + ": " + d.why + ".";
        EXPECT_EQ(LineCount(line), 1u) << line << testing::PrintToString(Debug::CapturedTexts());
    }
    for (const std::string& line : Debug::CapturedTexts()) {
        EXPECT_EQ(line.find("GET  "), std::string::npos) << "no request without an address";
        // The line about a dropped entry names its position, so the address with the password in
        // it must not turn up in the log.
        EXPECT_EQ(line.find("user:pw"), std::string::npos) << line;
    }
}

// The list keeps at most 24 games, however many the catalogue lists.
TEST_F(BannerCatalogueTest, AtMostTwentyFourGamesAreKept) {
    // 24 is the last count kept whole and 25 the first that is cut. The line about cutting must
    // appear only when something was left out.
    const struct {
        int listed;
        size_t kept;
        bool logged;
    } cases[] = {{24, 24, false}, {25, 24, true}, {200, 24, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        Debug::ClearCaptured();
        std::vector<nlohmann::json> items;
        for (int i = 0; i < c.listed; ++i) {
            // No icon address the server knows: each icon fails at once.
            items.push_back(Entry("G" + std::to_string(i), "Game " + std::to_string(i)));
        }
        const std::string path = "/catalogue/" + std::to_string(c.listed);
        server.Route(path, {200, Catalogue(items)});
        Download(server.Url(path));
        EXPECT_EQ(banner->BannerList.size(), c.kept);
        EXPECT_EQ(Debug::Contains("Showing 24 of the catalogue's " + std::to_string(c.listed) +
                                  " games."),
                  c.logged);
        engine.DestroyAll();
    }
}

// Each side of an icon is held to 1024 pixels on its own.
TEST_F(BannerCatalogueTest, AnIconOverTheLimitOnEitherSideIsRefused) {
    // 1025 by 64 is 65,600 pixels, far fewer than the 1,048,576 of the square that passes, so a
    // limit on the area alone would let the long icons through.
    const struct {
        const char* sku;
        int w, h;
        bool arrives;
    } icons[] = {
        {"SQUARE", 1024, 1024, true}, {"WIDE", 1025, 64, false}, {"TALL", 64, 1025, false}};
    std::vector<nlohmann::json> items;
    for (const auto& icon : icons) {
        const std::string path = std::string("/icons/") + icon.sku;
        server.Route(path, {200, AsText(SolidPng(icon.w, icon.h, 0x3366CCFF)), "image/png"});
        items.push_back(Entry(icon.sku, icon.sku, server.Url(path)));
    }
    server.Route("/catalogue", {200, Catalogue(items)});
    Download(server.Url("/catalogue"));
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.sku);
        const auto entry = std::find_if(banner->BannerList.begin(), banner->BannerList.end(),
                                        [&](const auto& e) { return e->sku == icon.sku; });
        ASSERT_NE(entry, banner->BannerList.end());
        EXPECT_EQ((*entry)->imageSprite != nullptr, icon.arrives);
        // The refusal gives the icon's real size and its address, which ties the line to this icon
        // and not to another in the same download.
        const std::string refusal = "image of " + std::to_string(icon.w) + "x" +
                                    std::to_string(icon.h) +
                                    " pixels refused: it is over 1024x1024, GET " +
                                    server.Url(std::string("/icons/") + icon.sku);
        EXPECT_EQ(Debug::Contains(refusal), !icon.arrives)
            << testing::PrintToString(Debug::CapturedTexts());
    }
}

TEST(BannerText, LosesControlsAndIsCutBetweenCodePoints) {
    const std::string e = "\xc3\xa9";              // é, two bytes
    const std::string kanji = "\xe6\x97\xa5";      // 日, three bytes
    const std::string emoji = "\xf0\x9f\x8e\xb2";  // a die, four bytes
    // 100 letters in 200 bytes. A limit of 80 letters keeps 160 bytes, while a limit counted in
    // bytes would keep only 40 letters.
    std::string manyE;
    for (int i = 0; i < 100; ++i) {
        manyE += e;
    }
    // The limit counts code points: 79 letters and one kanji make 80, though they take 82 bytes.
    // Bytes that form no valid UTF-8 are dropped and the text around them is kept: c0 af is a
    // slash written in two bytes where one is enough, and ed a0 80 is the surrogate U+D800. Some
    // literals are split because a hex escape would otherwise take a following letter such as b, c
    // or d as one more digit.
    const struct {
        const char* label;
        std::string in;
        size_t max;
        std::string out;
    } cases[] = {
        {"plain", "Bridge it", 80, "Bridge it"},
        {"controls and DEL",
         "a\tb\nc\x01\x7f"
         "d",
         80, "abcd"},
        {"C1 controls",
         "a\xc2\x85"
         "b\xc2\x9f"
         "c",
         80, "abc"},
        {"blanks at the ends", "  middle  ", 80, "middle"},
        {"two-byte letters counted once", manyE, 80, manyE.substr(0, 160)},
        {"never inside a sequence", std::string(79, 'x') + kanji + kanji, 80,
         std::string(79, 'x') + kanji},
        {"four-byte kept whole", emoji + emoji + emoji, 2, emoji + emoji},
        {"stray and cut bytes dropped",
         "a\x80"
         "b\xe6\x97",
         80, "ab"},
        {"overlong form dropped",
         "a\xc0\xaf"
         "b",
         80, "ab"},
        {"surrogate dropped",
         "a\xed\xa0\x80"
         "b",
         80, "ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BannerText(c.in, c.max), c.out) << c.label;
    }
}

}  // namespace

#include <bzlib.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/requests/BrokerTesting.h"
#include "client/requests/ImageRequest.h"
#include "graphics/PackedImage.h"
#include "support/servers/StandInSaveServer.h"
#include "support/servers/StandInServer.h"

using namespace brokertest;

namespace {

// A packed picture whose left half is red and right half blue.
std::string PackedPicture(int width, int height)
{
    // The cast comes before the multiplication, so the product is computed as size_t and not as
    // int.
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = x < width / 2 ? 0xFF0000 : 0x0000FF;
    }
    const auto packed = PackImage(pixels.data(), width, height);
    // A picture that cannot be packed gives an empty string.
    return packed ? std::string(packed->begin(), packed->end()) : std::string();
}

// A well-formed packed image with a width of 0: its planes are empty.
std::string PackedImageWithoutWidth()
{
    char stream[64];
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    unsigned int length = sizeof stream;
    // bzip2 refuses a null source even for a length of 0, so it gets the address of a byte it does
    // not read.
    char nothing = 0;
    if (BZ2_bzBuffToBuffCompress(stream, &length, &nothing, 0, 9, 0, 0) != BZ_OK)
        return {};
    // The length 8 is needed because the header contains NULs; without it the string would end at
    // the first one, after four bytes.
    return std::string("KVi\x01\x00\x00\x05\x00", 8) + std::string(stream, length);
}

standin::Server::Handler Serve(std::string body, int status = 200)
{
    // The handler owns the body, so it stays valid after the caller's string is gone and can
    // answer any number of requests.
    return [body = std::move(body), status](const standin::Request&) { return standin::Reply::Text(body, status); };
}

// Counts the requests that reached the server for this path, whatever the answer was, so a 404 or
// a stalled reply counts too.
int Downloads(const standin::Server& server, const std::string& path)
{
    const auto received = server.Received();
    return static_cast<int>(
        std::count_if(received.begin(), received.end(), [&](const standin::Request& r) { return r.path == path; }));
}

// The broker's cache outlives a test, and a test server's port may come round again in a later test or repeat, so
// each test asks for addresses no earlier one used.
std::string Fresh(const std::string& path)
{
    // Counts on through the whole process, so repeated runs of a test get new paths as well: the
    // first call with "/good.kvi" gives "/fresh-1/good.kvi".
    static int taken = 0;
    return "/fresh-" + std::to_string(++taken) + path;
}

bool IsPlaceholder(const ImageBuffer& picture)
{
    // The size alone is not enough: a blank picture of the placeholder's size does not pass.
    const bool hasInk = std::any_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t p) { return p != 0; });
    return picture.width == ImageRequest::PlaceholderSide && picture.height == ImageRequest::PlaceholderSide && hasInk;
}

} // namespace

TEST(ImageRequestThreads, OneDownloadServesEveryMergedAskerAtItsOwnSize)
{
    ResetBroker();
    standin::Server server;
    const std::string small = Fresh("/1_small.kvi");
    server.Route("GET", small, Serve(PackedPicture(80, 40)));
    ImageListener wide, short_, square;

    // Submitted while the worker is held, all three become active in one pass: the first merges into the second,
    // which merges into the third.
    {
        // Its destructor opens the gate at the end of this block. The wait for the results must
        // stay outside, since the worker does nothing while it is held.
        HeldWorker held;
        Broker().FetchImage(server.Url(small), 40, -1, &wide);
        Broker().FetchImage(server.Url(small), -1, 10, &short_);
        Broker().FetchImage(server.Url(small), 16, 16, &square);
    }
    ASSERT_TRUE(DeliverUntil([&] { return wide.results.size() + short_.results.size() + square.results.size() == 3; }));

    EXPECT_EQ(Downloads(server, small), 1);
    // The 80 x 40 picture keeps its shape within what was asked, and -1 leaves a side free: width
    // 40 gives 40 x 20, height 10 gives 20 x 10, and a box of 16 x 16 gives 16 x 8. A request that
    // merges into another yields one failure notice although its listener still gets the picture,
    // hence 1, 1 and 0.
    const struct
    {
        const ImageListener& listener;
        int width, height;
        std::size_t failures;
    } cases[] = {{wide, 40, 20, 1}, {short_, 20, 10, 1}, {square, 16, 8, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(c.listener.results.size(), 1U);
        const ImageBuffer& picture = *c.listener.results[0];
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        // Red on the left, blue on the right, whatever the resampling does at the seam.
        EXPECT_GT(picture.pixels[0] >> 16, 200U) << c.width;
        // The last pixel is in the bottom right corner, in the blue half.
        EXPECT_GT(picture.pixels.back() & 0xFF, 200U) << c.width;
        EXPECT_EQ(c.listener.Failures(), c.failures) << c.width;
        // Results must arrive on the thread that calls DeliverCompleted, not on the worker's.
        EXPECT_EQ(c.listener.doneThreads[0], std::this_thread::get_id());
    }
}

TEST(ImageRequestThreads, PicturesAndPlaceholdersComeFromTheCacheTheSecondTime)
{
    ResetBroker();
    standin::Server server;
    // Replies with status 200 that hold no usable picture are remembered as the placeholder, just
    // as a good picture is remembered.
    const struct
    {
        std::string path;
        std::string body;
        bool placeholder;
    } cases[] = {
        {Fresh("/good.kvi"), PackedPicture(4, 2), false},
        {Fresh("/garbage.kvi"), "<html>not a picture</html>", true},
        {Fresh("/zero.kvi"), PackedImageWithoutWidth(), true},
    };
    for (const auto& c : cases)
        server.Route("GET", c.path, Serve(c.body));

    for (const auto& c : cases) {
        ImageListener listener;
        Broker().FetchImage(server.Url(c.path), -1, -1, &listener);
        Broker().FetchImage(server.Url(c.path), -1, -1, &listener);
        ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 2; })) << c.path;
        // The second may have merged into the first while it downloaded, or found the picture cached.
        Broker().FetchImage(server.Url(c.path), -1, -1, &listener);
        ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 3; })) << c.path;
        // Three askings, one download: neither a merge nor a cached picture or placeholder goes
        // back to the server.
        EXPECT_EQ(Downloads(server, c.path), 1) << c.path;
        for (const auto& picture : listener.results) {
            EXPECT_EQ(IsPlaceholder(*picture), c.placeholder) << c.path;
            if (!c.placeholder) {
                EXPECT_EQ(picture->width, 4);
                // Asked for without a size, a picture this small is not resampled, so the colour
                // must match exactly.
                EXPECT_EQ(picture->pixels[0], 0xFF0000U);
            }
        }
    }
}

// A 404 leaves nothing in the cache, neither picture nor placeholder, so each attempt adds one
// download. For the same reason a fixed path will do here.
TEST(ImageRequestThreads, NotFoundFailsAndIsAskedForAgainNextTime)
{
    ResetBroker();
    standin::Server server;
    server.Route("GET", "/gone.kvi", Serve("no such picture", 404));
    ImageListener listener;
    for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
        Broker().FetchImage(server.Url("/gone.kvi"), 10, 10, &listener);
        // WaitUntil does not deliver anything, so this also shows that a failure notice arrives
        // without DeliverCompleted.
        ASSERT_TRUE(WaitUntil([&] { return listener.Failures() == attempt; }));
        EXPECT_EQ(Downloads(server, "/gone.kvi"), static_cast<int>(attempt));
    }
    // Hands over anything completed, so that an empty list means no result was made and not that
    // one is still waiting.
    Broker().DeliverCompleted();
    EXPECT_TRUE(listener.results.empty());
}

TEST(ImageRequestThreads, TheOldestPictureLeavesAFullCache)
{
    ResetBroker();
    standin::Server server;
    // One handler answers every path, so the pictures differ only in their address.
    server.Fallback(Serve(PackedPicture(2, 2)));
    ImageListener listener;
    const std::string prefix = Fresh("/");
    const auto path = [&](int i) { return prefix + std::to_string(i); };
    const auto fetched = [&](std::size_t count) {
        return DeliverUntil([&] { return listener.results.size() == count; });
    };

    // Downloads that run side by side may finish in any order; the first is made the oldest by finishing alone.
    Broker().FetchImage(server.Url(path(0)), 1, 1, &listener);
    ASSERT_TRUE(fetched(1));
    // One more than the cache holds, so the last download pushes out picture 0. If the cache held
    // 3, pictures would be 4, and the listener would have 4 results after the first round, 7 after
    // the second and 8 at the end.
    const int pictures = RequestBroker::ImageCacheSize + 1;
    for (int i = 1; i < pictures; ++i)
        Broker().FetchImage(server.Url(path(i)), 1, 1, &listener);
    ASSERT_TRUE(fetched(pictures));

    // The pictures that should still be cached are asked for first. Fetching picture 0 before them
    // would store it again and push out another.
    for (int i = 1; i < pictures; ++i)
        Broker().FetchImage(server.Url(path(i)), 1, 1, &listener);
    ASSERT_TRUE(fetched(2 * pictures - 1));
    Broker().FetchImage(server.Url(path(0)), 1, 1, &listener);
    ASSERT_TRUE(fetched(2 * pictures));
    for (int i = 1; i < pictures; ++i)
        EXPECT_EQ(Downloads(server, path(i)), 1) << i;
    EXPECT_EQ(Downloads(server, path(0)), 2);
}

TEST(BrokerAddresses, ThumbnailsAndAvatarsOnTheStaticServer)
{
    // A date of 0 leaves the date out of a thumbnail's name. In an avatar's name letters, digits
    // and _ - . ~ stay as they are and every other byte becomes % with two capital hex digits. A
    // slash turns into %2F, so the name stays one segment of the path, and a two-byte UTF-8 letter
    // gives two escapes.
    const struct
    {
        std::string url, expected;
    } cases[] = {
        {SaveThumbnailUrl("static.test:81", 1234, 0), "http://static.test:81/1234_small.kvi"},
        {SaveThumbnailUrl("static.test", 1234, 1700000000), "http://static.test/1234_1700000000_small.kvi"},
        {AvatarUrl("static.test", "Mia_b-2.x~"), "http://static.test/avatars/Mia_b-2.x~.kvi"},
        {AvatarUrl("static.test", "../a b?c#d/%"), "http://static.test/avatars/..%2Fa%20b%3Fc%23d%2F%25.kvi"},
        {AvatarUrl("static.test", std::string("\xC3\xA9\n", 3)), "http://static.test/avatars/%C3%A9%0A.kvi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.url, c.expected);
}

TEST(ImageRequestThreads, StoppingWhileAServerStallsDropsTheDownload)
{
    ResetBroker();
    standin::Server server;
    server.Route("GET", "/stalled.kvi", [](const standin::Request&) {
        standin::Reply reply;
        reply.misbehave = standin::Misbehaviour::Stall;
        return reply;
    });
    ImageListener listener;
    Broker().FetchImage(server.Url("/stalled.kvi"), 8, 8, &listener);
    // Once the server has the request, the worker is in the middle of a download that will not
    // finish by itself, which is the state StopWorker has to end.
    ASSERT_TRUE(WaitUntil([&] { return Downloads(server, "/stalled.kvi") == 1; }));

    Broker().StopWorker();
    EXPECT_FALSE(Broker().WorkerRunning());
    Broker().DeliverCompleted();
    EXPECT_TRUE(listener.results.empty());
    // A stopped download is dropped silently: the listener gets neither a result nor a failure
    // notice.
    EXPECT_EQ(listener.Failures(), 0U);
}

namespace {

// The most this process has held resident so far, in bytes.
long long PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The label is six characters long, and the number after it is in kB. stoll skips the
        // blanks before the number and stops at the unit, so "VmHWM:  5120 kB" gives 5120 * 1024 =
        // 5242880.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    // Where the line is missing every reading is 0, and so is the difference between two of them.
    return 0;
}

} // namespace

// A packed image of a few hundred bytes may declare 8000 x 8000 pixels. No screen draws anything near that: such a
// picture stands as the placeholder without being decoded, and a large but sane one is kept shrunk to the field's
// width, so the memory a static server can demand stays small.
TEST(ImageRequestThreads, PicturesFarLargerThanAnyScreenAreRefusedOrShrunk)
{
    ResetBroker();
    standin::Server server;
    const std::string huge = standin::StandInSaveServer::PackedBlankPicture(8000, 8000);
    ASSERT_LT(huge.size(), 1000u);
    const std::string large = Fresh("/large.kvi");
    server.Route("GET", large, Serve(PackedPicture(1224, 768)));
    std::vector<std::string> huges;
    // Three addresses, so that the requests are neither merged nor answered from the cache and
    // each reply is judged for itself.
    for (int i = 0; i < 3; ++i) {
        huges.push_back(Fresh("/huge.kvi"));
        server.Route("GET", huges.back(), Serve(huge));
    }
    // The peak never falls, so memory that was taken and freed again between the two readings
    // still shows.
    const long long before = PeakResidentBytes();

    ImageListener listener;
    for (const std::string& path : huges)
        Broker().FetchImage(server.Url(path), -1, -1, &listener);
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == huges.size(); }));
    for (const auto& picture : listener.results)
        EXPECT_TRUE(IsPlaceholder(*picture));
    // At four bytes a pixel one decoded 8000 x 8000 picture takes 256000000 bytes, nearly four
    // times this bound of 64 MiB, so decoding even one of the three would show.
    EXPECT_LT(PeakResidentBytes() - before, 64LL << 20);

    Broker().FetchImage(server.Url(large), -1, -1, &listener);
    Broker().FetchImage(server.Url(large), 119, 75, &listener);
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == huges.size() + 2; }));
    std::vector<std::pair<int, int>> sides;
    for (std::size_t i = huges.size(); i < listener.results.size(); ++i)
        sides.emplace_back(listener.results[i]->width, listener.results[i]->height);
    // The two results may arrive in either order; sorting puts the narrower one first.
    std::sort(sides.begin(), sides.end());
    // 1224 x 768 is kept at half its size, 612 x 384. In the box of 119 x 75 the width is the
    // tighter side: 384 * 119 / 612 is 74.67, cut to 74.
    EXPECT_EQ(sides, (std::vector<std::pair<int, int>>{{119, 74}, {612, 384}}));
}

TEST(ImageRequestThreads, TheCacheDropsItsOldestPicturesToStayWithinItsBytes)
{
    ResetBroker();
    standin::Server server;
    server.Fallback(Serve(PackedPicture(612, 384)));
    ImageListener listener;
    const std::string prefix = Fresh("/");
    const auto path = [&](int i) { return prefix + std::to_string(i); };
    const auto fetched = [&](std::size_t count) {
        return DeliverUntil([&] { return listener.results.size() == count; });
    };
    // A kept picture takes 612 * 384 * 4 = 940032 bytes. The division gives how many fit whole,
    // and two more make sure that the oldest has to go. With a limit of 32 MiB, for example, 35
    // would fit and 37 would be fetched.
    const int pictures = static_cast<int>(RequestBroker::ImageCacheBytes / (612 * 384 * 4)) + 2;
    // Below the limit on the number of pictures, so only the limit on bytes can push one out.
    ASSERT_LT(pictures, RequestBroker::ImageCacheSize);

    // Fetched alone so that it is surely the oldest. Asking for 1 x 1 shrinks only what the
    // listener gets; the cache must count the picture at its kept size for this test to pass.
    Broker().FetchImage(server.Url(path(0)), 1, 1, &listener);
    ASSERT_TRUE(fetched(1));
    for (int i = 1; i < pictures; ++i)
        Broker().FetchImage(server.Url(path(i)), 1, 1, &listener);
    ASSERT_TRUE(fetched(pictures));
    // The newest comes before picture 0, whose second download takes room in the cache again.
    Broker().FetchImage(server.Url(path(pictures - 1)), 1, 1, &listener);
    Broker().FetchImage(server.Url(path(0)), 1, 1, &listener);
    ASSERT_TRUE(fetched(pictures + 2));
    EXPECT_EQ(Downloads(server, path(pictures - 1)), 1) << "the newest stays cached";
    EXPECT_EQ(Downloads(server, path(0)), 2) << "the oldest made room";
}

// A reply no picture could be (endless, or announcing more than any thumbnail or avatar holds) is read no further
// than a picture's limit and stands as the placeholder, once; a noisy picture just within the limit still arrives.
TEST(ImageRequestThreads, AReplyPastAPicturesLimitStandsAsThePlaceholderOnce)
{
    ResetBroker();
    standin::Server server;
    standin::Reply endless = standin::Reply::Text(std::string(4000, 'e'));
    endless.misbehave = standin::Misbehaviour::Endless;
    standin::Reply announced;
    // Announces one byte more than the limit but sends only three bytes of body, so the length in
    // the header has to settle the matter.
    announced.raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(HttpPictureReplyBytes + 1) + "\r\n\r\nKVi";
    std::vector<uint32_t> noise(400 * 400);
    // Random pixels hardly compress, which brings the packed size close to the limit. The
    // generator's sequence for a given seed is fixed by the C++ standard, so the picture is the
    // same everywhere.
    std::mt19937 draws(7);
    for (uint32_t& pixel : noise)
        pixel = draws() & 0xFFFFFF;
    const auto packed = PackImage(noise.data(), 400, 400);
    ASSERT_TRUE(packed.has_value());
    // Together these two checks keep the picture within the last tenth below the limit. If the
    // packing or the limit changes, they fail here and the last case cannot quietly stop testing
    // the edge.
    ASSERT_GT(packed->size(), HttpPictureReplyBytes * 9 / 10);
    ASSERT_LE(packed->size(), HttpPictureReplyBytes);
    const struct
    {
        std::string path;
        standin::Reply reply;
        bool placeholder;
    } cases[] = {
        {Fresh("/endless_small.kvi"), endless, true},
        {Fresh("/announced_small.kvi"), announced, true},
        {Fresh("/noisy_small.kvi"), standin::Reply::Text(std::string(packed->begin(), packed->end())), false},
    };
    const long long before = PeakResidentBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The lambda needs a variable of its own to capture; the handler then keeps a copy of the
        // reply.
        const standin::Reply reply = c.reply;
        server.Route("GET", c.path, [reply](const standin::Request&) { return reply; });
        ImageListener listener;
        // The second asking starts only after the first was answered, so it cannot merge with it
        // and the single download below means that the cache answered.
        for (std::size_t asked = 1; asked <= 2; ++asked) {
            Broker().FetchImage(server.Url(c.path), -1, -1, &listener);
            ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == asked; }));
        }
        EXPECT_EQ(Downloads(server, c.path), 1);
        for (const auto& picture : listener.results)
            EXPECT_EQ(IsPlaceholder(*picture), c.placeholder);
    }
    // Covers all three cases together, so an endless reply that was read on and kept would show up
    // here.
    EXPECT_LT(PeakResidentBytes() - before, 32LL << 20);
}

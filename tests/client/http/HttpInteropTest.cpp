/*
 * Downloads a file with the HTTP client from Python's own web server, which shares no code with
 * the client. The fixture writes 300000 pseudo-random bytes to a scratch folder and starts the
 * server on it; the tests fetch that file plain, in chunks or through a proxy and compare the
 * bytes. The server's process prints its port into a pipe once it listens, and the fixture waits
 * for that line, so no test asks too early.
 */
#include "client/http/HttpClient.h"
#include "support/ScratchDirectory.h"

#include "client/http/HttpTestSupport.h"
#include "support/servers/StandInServer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Python's own HTTP server on a free loopback port, serving a folder; "/chunked/<name>" sends a file of it with
// chunked transfer encoding in chunks of changing sizes.
constexpr const char* PythonServerScript = R"(
import functools, http.server, os, sys
root = sys.argv[1]
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass
    def do_GET(self):
        if not self.path.startswith('/chunked/'):
            return super().do_GET()
        with open(os.path.join(root, self.path[len('/chunked/'):]), 'rb') as file:
            data = file.read()
        self.protocol_version = 'HTTP/1.1'
        self.send_response(200)
        self.send_header('Transfer-Encoding', 'chunked')
        self.send_header('Connection', 'close')
        self.end_headers()
        at, sizes, turn = 0, (1, 10, 100, 1000, 4000, 9000), 0
        while at < len(data):
            piece = data[at:at + sizes[turn % len(sizes)]]
            self.wfile.write(b'%x\r\n' % len(piece) + piece + b'\r\n')
            at, turn = at + len(piece), turn + 1
        self.wfile.write(b'0\r\n\r\n')
        self.close_connection = True
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=root))
print(server.server_address[1], flush=True)
server.serve_forever()
)";

class PythonHttpServer
{
public:
    // Blocks until the child has printed its port or ended. A failed pipe, a failed fork and a
    // missing python3 all leave the port at 0, which the fixture's SetUp turns into a test
    // failure.
    explicit PythonHttpServer(const std::string& folder)
    {
        int output[2];
        if (pipe(output) != 0)
            return;
        child = fork();
        if (child == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            execlp("python3", "python3", "-c", PythonServerScript, folder.c_str(), static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit leaves the exit handlers and unflushed streams
            // copied from the test process alone.
            _exit(127);
        }
        // The parent's own copy of the writing end has to go first; while it is open, the read
        // below would never see the end of the pipe if the child died without printing.
        close(output[1]);
        std::string line;
        char byte;
        while (read(output[0], &byte, 1) == 1 && byte != '\n')
            line += byte;
        close(output[0]);
        port = std::atoi(line.c_str());
    }

    ~PythonHttpServer()
    {
        // The check matters: after a failed fork child is -1, and kill(-1) would signal every
        // process the user may signal. waitpid then reaps the child, so no zombie stays behind.
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
    }

    PythonHttpServer(const PythonHttpServer&) = delete;
    PythonHttpServer& operator=(const PythonHttpServer&) = delete;

    int Port() const { return port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    pid_t child = -1;
    int port = 0;
};

// Bytes of every value, line breaks and NULs among them, in an order that no simple framing bug leaves unchanged.
std::string DownloadData()
{
    constexpr std::size_t Size = 300000;
    std::string data(Size, '\0');
    unsigned state = 12345;
    for (char& byte : data) {
        // Unsigned arithmetic wraps at 32 bits, so a fixed seed gives the same bytes on every run.
        // The byte comes from bits 16 to 23 because the lowest bits of such a generator repeat
        // after very few steps.
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return data;
}

class HttpInterop : public HttpLayer
{
protected:
    void SetUp() override
    {
        HttpLayer::SetUp();
        folder = MakeFreshFolder("http-interop");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the server can be asked for it.
        std::ofstream(folder / "download.bin", std::ios::binary) << data;
        server = std::make_unique<PythonHttpServer>(folder.string());
        // A fatal failure here skips the test's body, but TearDown still runs.
        ASSERT_GT(server->Port(), 0) << "python3 did not start its server";
    }

    void TearDown() override
    {
        server.reset();
        std::filesystem::remove_all(folder);
        HttpLayer::TearDown();
    }

    const std::string data = DownloadData();
    std::filesystem::path folder;
    std::unique_ptr<PythonHttpServer> server;
};

TEST_F(HttpInterop, ADownloadFromAForeignServerArrivesIntact)
{
    HttpRequestContext* context = HttpBeginSingleRequest(server->Url("/download.bin").c_str(), nullptr, 0);
    int total = 0, received = 0;
    // Stops at the first bytes received, so the total checked below was known while the download
    // ran.
    ASSERT_TRUE(PollUntil(context, [&] {
        HttpGetProgress(context, &total, &received);
        return received > 0;
    }));
    EXPECT_EQ(total, static_cast<int>(data.size()));
    const HttpOutcome outcome = Finish(context);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.length, static_cast<int>(data.size()));
    // Compared inside EXPECT_TRUE so that a mismatch does not print 300000 binary bytes.
    EXPECT_TRUE(outcome.body == data);
}

// The six chunk sizes add up to 14111 bytes, so the script sends 21 full rounds, then 1, 10, 100,
// 1000 and a last short chunk of 2558: 131 chunks in all. No Content-Length is sent.
TEST_F(HttpInterop, AChunkedDownloadArrivesIntact)
{
    const HttpOutcome outcome =
        Finish(HttpBeginSingleRequest(server->Url("/chunked/download.bin").c_str(), nullptr, 0));
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.length, static_cast<int>(data.size()));
    EXPECT_TRUE(outcome.body == data);
}

TEST_F(HttpInterop, ADownloadThroughAProxyArrivesIntact)
{
    standin::ForwardingProxy proxy;
    HttpStartup(proxy.Address().c_str());
    for (const std::string path : {"/download.bin", "/chunked/download.bin"}) {
        const HttpOutcome outcome = Finish(HttpBeginSingleRequest(server->Url(path).c_str(), nullptr, 0));
        EXPECT_EQ(outcome.status, 200) << path;
        EXPECT_TRUE(outcome.body == data) << path;
    }
    // Two request lines show that both downloads went through the proxy and not straight to the
    // server. The request for the absent file comes after this count.
    EXPECT_EQ(proxy.RequestLines().size(), 2u);
    EXPECT_EQ(Finish(HttpBeginSingleRequest(server->Url("/absent").c_str(), nullptr, 0)).status, 404);
}

} // namespace

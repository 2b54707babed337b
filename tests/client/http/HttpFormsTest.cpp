#include "client/http/HttpForms.h"

#include "client/http/HttpTestSupport.h"
#include "support/servers/StandInServer.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;
using standin::Reply;
using standin::Request;
using standin::Server;

const std::string UserAgent = "Kelvane/91.3 (LIN32; SSE2; M1) KLVNX/91.3.328B.1";
const std::string Candidates = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

class HttpForms : public HttpLayer
{
protected:
    void SetUp() override
    {
        HttpLayer::SetUp();
        server.Fallback([](const Request&) { return Reply::Text("OK"); });
    }

    Request OnlyRequest()
    {
        const std::vector<Request> received = server.Received();
        EXPECT_EQ(received.size(), 1u);
        return received.empty() ? Request{} : received.front();
    }

    // The X-Auth headers of the only request, in order.
    Headers AuthHeaders()
    {
        Headers found;
        for (const auto& header : OnlyRequest().headers) {
            if (header.first.rfind("X-Auth-", 0) == 0)
                found.push_back(header);
        }
        server.ClearReceived();
        return found;
    }

    Server server;
};

TEST_F(HttpForms, AFormPostSendsItsFieldsUnderTheLeastBoundary)
{
    const char* names[] = {"ID", "Action", nullptr};
    const char* data[] = {"123", "Up"};
    int status = 0, length = 0;
    HttpBody body(
        HttpPostForm(server.Url("/Vote.api").c_str(), names, data, nullptr, "42", "session", &status, &length));
    EXPECT_EQ(status, 200);
    EXPECT_STREQ(body.get(), "OK");

    const Request request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "--0\r\n"
                            "Content-transfer-encoding: binary\r\n"
                            "content-disposition: form-data; name=\"ID\"\r\n"
                            "\r\n"
                            "123\r\n"
                            "--0\r\n"
                            "Content-transfer-encoding: binary\r\n"
                            "content-disposition: form-data; name=\"Action\"\r\n"
                            "\r\n"
                            "Up\r\n"
                            "--0--\r\n");
    EXPECT_EQ(request.headers, (Headers{{"Host", server.Address()},
                                        {"Connection", "close"},
                                        {"X-Auth-User-Id", "42"},
                                        {"X-Auth-Session-Key", "session"},
                                        {"Content-type", "multipart/form-data, boundary=0"},
                                        {"Content-Length", std::to_string(request.body.size())},
                                        {"User-Agent", UserAgent}}));
}

TEST_F(HttpForms, FilePartsAndBinaryDataGoAsTheyAre)
{
    const std::string save("0\0\r\n--0\xff", 8);
    const char* names[] = {"Data:save.bin", "Empty", nullptr};
    const char* data[] = {save.data(), ""};
    const int lengths[] = {static_cast<int>(save.size()), 0};
    HttpRequestContext* context =
        HttpBeginFormPost(server.Url("/Save.api").c_str(), names, data, lengths, "7", nullptr);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(Finish(context).status, 200);

    const Request request = OnlyRequest();
    EXPECT_NE(request.body.find("content-disposition: form-data; name=\"Data\"; filename=\"save.bin\"\r\n"),
              std::string::npos);
    EXPECT_EQ(request.Header("X-Auth-User"), "7");
    EXPECT_EQ(request.FormFields(), (std::map<std::string, std::string>{{"Data", save}, {"Empty", ""}}));
    EXPECT_EQ(request.FormFileName("Data"), "save.bin");
    const std::string boundary =
        request.Header("Content-type").substr(std::string("multipart/form-data, boundary=").size());
    EXPECT_EQ(save.find(boundary), std::string::npos);
}

TEST_F(HttpForms, AnEmptyFormSendsOnlyItsClosingLineAndNoFormIsAGet)
{
    const char* noFields[] = {nullptr};
    HttpBody empty(
        HttpPostForm(server.Url("/Empty").c_str(), noFields, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    Request request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "--0--\r\n");
    EXPECT_EQ(request.Header("Content-type"), "multipart/form-data, boundary=0");
    server.ClearReceived();

    HttpBody none(
        HttpPostForm(server.Url("/None").c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    request = OnlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_FALSE(request.HasHeader("Content-type"));
    EXPECT_FALSE(request.HasHeader("Content-Length"));
}

TEST_F(HttpForms, AuthenticationHeadersFollowUserAndSession)
{
    const struct
    {
        const char* user;
        const char* session;
        Headers headers;
    } cases[] = {
        {"42", "abc", {{"X-Auth-User-Id", "42"}, {"X-Auth-Session-Key", "abc"}}},
        {"42", "", {{"X-Auth-User", "42"}}},
        {"name", nullptr, {{"X-Auth-User", "name"}}},
        {"", "abc", {}},
        {nullptr, "abc", {}},
    };
    for (const auto& test : cases) {
        HttpBody body(
            HttpFetchWithAuth(server.Url("/Startup.json").c_str(), test.user, test.session, nullptr, nullptr));
        EXPECT_EQ(AuthHeaders(), test.headers) << (test.user ? test.user : "none");
    }

    // A form post keeps an empty session: it still names the user by id.
    const char* names[] = {nullptr};
    HttpBody body(HttpPostForm(server.Url("/Form").c_str(), names, nullptr, nullptr, "42", "", nullptr, nullptr));
    EXPECT_EQ(AuthHeaders(), (Headers{{"X-Auth-User-Id", "42"}, {"X-Auth-Session-Key", ""}}));
}

TEST_F(HttpForms, ASessionHoldingALineBreakPutsNoHeaderOnTheWire)
{
    const char* session = "abc\r\nX-Injected: 1";
    int status = 0;
    HttpBody fetched(HttpFetchWithAuth(server.Url("/Startup.json").c_str(), "42", session, &status, nullptr));
    EXPECT_EQ(status, HttpUnsupportedProtocol);
    const char* names[] = {"ID", nullptr};
    const char* data[] = {"1"};
    HttpBody posted(
        HttpPostForm(server.Url("/Vote.api").c_str(), names, data, nullptr, "42", session, &status, nullptr));
    EXPECT_EQ(status, HttpUnsupportedProtocol);
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(server.Connections(), 0);
}

TEST(FormBoundary, IsTheLeastFollowerUntilItOccursNowhere)
{
    // Each candidate once, in order: only 1 follows 0, so 0 follows it least (never).
    const std::string everyCandidate = Candidates;
    // Every candidate also follows 0, and every other candidate is as frequent as 0.
    std::string everyFollower = Candidates;
    for (const char candidate : Candidates)
        everyFollower += std::string("-0") + candidate;
    for (const char candidate : Candidates.substr(1))
        everyFollower += std::string(62, candidate).insert(0, "-");
    const struct
    {
        std::map<std::string, std::string> fields;
        std::string prefix;
        std::string boundary;
    } cases[] = {
        {{{"ID", "123"}, {"Action", "Up"}}, "", "0"}, {{}, "", "0"},
        {{{"a", everyCandidate}}, "", "00"},          {{{"a", everyFollower}}, "", "000"},
        {{{"a", "0123"}, {"b", "1111"}}, "", "4"},    {{{"a", "x"}}, "Q", "Q0"},
    };
    for (const auto& test : cases) {
        const std::string boundary = ChooseFormBoundary(test.fields, test.prefix);
        EXPECT_EQ(boundary, test.boundary);
        for (const auto& field : test.fields)
            EXPECT_EQ(field.second.find(boundary), std::string::npos);
    }
}

TEST(FormBoundary, MapBodiesGoInNameOrder)
{
    const std::map<std::string, std::string> fields = {{"b", "2"}, {"a:file.txt", "1"}};
    EXPECT_EQ(BuildFormBody(fields, "X"), "--X\r\n"
                                          "Content-transfer-encoding: binary\r\n"
                                          "content-disposition: form-data; name=\"a\"; filename=\"file.txt\"\r\n"
                                          "\r\n"
                                          "1\r\n"
                                          "--X\r\n"
                                          "Content-transfer-encoding: binary\r\n"
                                          "content-disposition: form-data; name=\"b\"\r\n"
                                          "\r\n"
                                          "2\r\n"
                                          "--X--\r\n");
}

} // namespace

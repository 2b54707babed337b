/*
 * Runs small HTTP servers and a forwarding proxy on loopback sockets, with one accepting thread
 * for each and a further thread for each connection. A Server connection loops through reading a
 * request, recording it, running the matching handler, perhaps spoiling the reply and sending it,
 * until one side wants to close. The proxy reads one request line, rewrites it for the target host
 * and then copies bytes both ways. Sockets are non-blocking once connected, and the waits on them
 * also watch the read end of a stop pipe, which is how a destructor can end threads that sit idle.
 * Counters, routes, recorded requests and the worker lists are shared between threads under the
 * owner's mutex.
 */
#include "support/servers/StandInServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace standin {

const char* const GarbageBody = "\x01\xfe<not a document>}{\x7f";

namespace {

constexpr std::size_t ReadChunk = 4096;
constexpr std::size_t ChunkedPiece = 4096;
constexpr std::size_t FloodLine = 1024;
constexpr int Backlog = 64;

// Owns a descriptor and closes it at scope end, so the early returns in Forward need no cleanup of
// their own. It accepts -1 from a failed connect and then closes nothing. Copying is deleted
// because two owners would close the same number twice, perhaps after it had been reused.
class SocketHandle
{
public:
    explicit SocketHandle(int fd) : fd(fd) {}
    ~SocketHandle()
    {
        if (fd >= 0)
            close(fd);
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// Lets recv, send and accept return EAGAIN instead of blocking. A thread blocked inside one of
// them would not notice the stop pipe, and the destructor's join would hang. The existing flags
// are read first so that they are kept.
void MakeNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

enum class Wait
{
    Ready,
    Stopping,
    Failed,
};

// Blocks without a time limit until the descriptor is ready, the owner stops or the descriptor
// fails.
Wait WaitFor(int fd, short events, int stop)
{
    for (;;) {
        pollfd fds[2] = {{fd, events, 0}, {stop, POLLIN, 0}};
        const int result = poll(fds, 2, -1);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return Wait::Failed;
        }
        // The stop pipe is tested first, so stopping wins over data that is also ready. Any event
        // counts, because closing the pipe's write end may be reported as POLLHUP rather than
        // POLLIN.
        if (fds[1].revents != 0)
            return Wait::Stopping;
        // Readiness comes before the error flags: a peer that sent bytes and then hung up can give
        // POLLIN and POLLHUP together, and the bytes should still be read.
        if ((fds[0].revents & events) != 0)
            return Wait::Ready;
        if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            return Wait::Failed;
    }
}

// Sends all of the data unless the peer goes or the owner stops; true when all of it went.
bool SendAll(int fd, const std::string& data, int stop)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error. Without it SIGPIPE
        // would by default end the whole test process.
        const ssize_t result = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (result > 0) {
            sent += static_cast<std::size_t>(result);
            continue;
        }
        if (result < 0 && errno == EINTR)
            continue;
        // The socket's send buffer is full, so wait for room and go on from the sent offset. A
        // peer that does not read can hold the thread here until it leaves or the owner stops.
        if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (WaitFor(fd, POLLOUT, stop) != Wait::Ready)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

// Reads more bytes onto the buffer; false when the peer closed, the owner stops or the read failed.
bool ReadMore(int fd, std::string& buffer, int stop)
{
    for (;;) {
        char bytes[ReadChunk];
        const ssize_t result = recv(fd, bytes, sizeof bytes, 0);
        if (result > 0) {
            buffer.append(bytes, static_cast<std::size_t>(result));
            return true;
        }
        if (result == 0)
            return false;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (WaitFor(fd, POLLIN, stop) != Wait::Ready)
            return false;
    }
}

// Holds a connection open without a word until the peer closes it or the owner stops.
void HoldOpen(int fd, int stop)
{
    std::string ignored;
    while (ReadMore(fd, ignored, stop))
        ignored.clear();
}

// Waits the given time unless the peer closes or the owner stops first; true when the whole time passed.
bool PauseWhileConnected(int fd, int milliseconds, int stop)
{
    // The end is fixed once, so bytes that arrive or interrupted polls shorten the remaining wait
    // instead of starting it again.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return true;
        pollfd fds[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        const int result = poll(fds, 2, static_cast<int>(left));
        if (result < 0 && errno != EINTR)
            return false;
        // Covers both a timeout and EINTR; the loop head then works out whether any time is left.
        if (result <= 0)
            continue;
        if (fds[1].revents != 0)
            return false;
        // Bytes from the client are dropped; its end of the connection ends the pause.
        char ignored[ReadChunk];
        const ssize_t got = recv(fd, ignored, sizeof ignored, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return false;
    }
}

// Sends the data a piece at a time with a pause after each; false when the peer goes or the owner stops first.
bool SendSlowly(int fd, const std::string& data, const Reply& reply, int stop)
{
    // At least one byte per piece, since a step of 0 would keep the loop at the same place for
    // ever. Ten bytes in pieces of 4 go out as 4, 4 and 2, with a pause after the last one too.
    const auto piece = static_cast<std::size_t>(std::max(reply.tricklePieceBytes, 1));
    for (std::size_t at = 0; at < data.size(); at += piece) {
        if (!SendAll(fd, data.substr(at, piece), stop) || !PauseWhileConnected(fd, reply.trickleMilliseconds, stop))
            return false;
    }
    return true;
}

// Numbers without a case, such as the 502 and 503 that SpoilReply can draw, get the placeholder
// "Status"; the number itself is still sent correctly.
const char* ReasonText(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Folds ASCII letters by hand, so the result does not depend on the locale. Other bytes must match
// exactly.
bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool HasReplyHeader(const Reply& reply, const char* name)
{
    for (const auto& [headerName, value] : reply.headers) {
        if (EqualsIgnoringCase(headerName, name))
            return true;
    }
    return false;
}

std::string HexNumber(std::size_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%zx", value);
    return text;
}

// Builds the status line and headers up to and including the blank line. Headers set on the reply
// win: the framing and Connection headers are added just when the reply has none of that name, in
// any case. The length is a parameter so that a caller can announce a size other than what it
// sends.
std::string ReplyHead(const Reply& reply, std::size_t bodyLength, bool closing)
{
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonText(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.chunked) {
        if (!HasReplyHeader(reply, "Transfer-Encoding"))
            head += "Transfer-Encoding: chunked\r\n";
    } else if (!HasReplyHeader(reply, "Content-Length")) {
        head += "Content-Length: " + std::to_string(bodyLength) + "\r\n";
    }
    if (closing && !HasReplyHeader(reply, "Connection"))
        head += "Connection: close\r\n";
    return head + "\r\n";
}

// Frames the body as HTTP chunks: a hexadecimal size, the bytes, then the zero chunk that ends it.
// A body of 5000 bytes becomes a chunk marked 1000 (4096 bytes), one marked 388 (904 bytes) and
// the end. An empty body gives just the end.
std::string ChunkedBody(const std::string& body)
{
    std::string text;
    for (std::size_t at = 0; at < body.size(); at += ChunkedPiece) {
        const std::string piece = body.substr(at, ChunkedPiece);
        text += HexNumber(piece.size()) + "\r\n" + piece + "\r\n";
    }
    return text + "0\r\n\r\n";
}

// Turns a reply into one of the faults a server or the way to it can show: a broken connection, a cut or endless
// reply, a body that is no document, or an error status in place of the answer.
void SpoilReply(Reply& reply, std::mt19937& draws)
{
    // Out of this many spoiled replies, one stalls.
    constexpr int StallOdds = 40;
    static constexpr int ErrorStatuses[] = {400, 403, 404, 500, 502, 503};
    static constexpr Misbehaviour Misbehaviours[] = {Misbehaviour::CutBody, Misbehaviour::Flood, Misbehaviour::Garbage,
                                                     Misbehaviour::Close};
    // One spoiled reply in 40 stalls, which is kept rare because a stall lasts until the client
    // gives up or the server stops. The other 39 split evenly between a misbehaviour and an error
    // status, so each of the four misbehaviours has a chance of about 12 percent.
    if (std::uniform_int_distribution<int>(0, StallOdds - 1)(draws) == 0) {
        reply.misbehave = Misbehaviour::Stall;
        return;
    }
    const int pick = std::uniform_int_distribution<int>(0, 1)(draws);
    if (pick == 0) {
        reply.misbehave =
            Misbehaviours[std::uniform_int_distribution<std::size_t>(0, std::size(Misbehaviours) - 1)(draws)];
        return;
    }
    // Replaces the whole reply, so the handler's headers, body and any misbehaviour it asked for
    // are gone. The branches above change just the misbehaviour and keep the rest.
    reply = Reply::Text(
        "Error", ErrorStatuses[std::uniform_int_distribution<std::size_t>(0, std::size(ErrorStatuses) - 1)(draws)]);
}

// Sends a reply as its misbehaviour asks; false when the connection is to close after it.
bool SendReply(int fd, const Reply& reply, bool clientCloses, int stop)
{
    switch (reply.misbehave) {
    case Misbehaviour::Close:
        return false;
    case Misbehaviour::Stall:
        HoldOpen(fd, stop);
        return false;
    case Misbehaviour::CutBody: {
        // The head announces the full length but half the body follows, rounded down: of 5 bytes,
        // 2 are sent. Chunking is switched off so that Content-Length is what shows the client
        // that bytes are lacking.
        Reply whole = reply;
        whole.chunked = false;
        SendAll(fd, ReplyHead(whole, reply.body.size(), true) + reply.body.substr(0, reply.body.size() / 2), stop);
        return false;
    }
    case Misbehaviour::Flood: {
        if (!SendAll(fd, "HTTP/1.1 200 OK\r\n", stop))
            return false;
        // Header lines repeat without the blank line that would end the head, so the client never
        // reaches a body. The loop ends when a send fails or the owner stops.
        const std::string line = "X-Flood: " + std::string(FloodLine, 'f') + "\r\n";
        while (SendAll(fd, line, stop)) {
        }
        return false;
    }
    // The framing stays valid, with a length that matches the substitute body, so the fault shows
    // in the client's parsing of the content and not in its HTTP layer. This is the one
    // misbehaviour after which the connection may stay open.
    case Misbehaviour::Garbage: {
        Reply garbage = reply;
        garbage.body = GarbageBody;
        garbage.chunked = false;
        const bool closing = clientCloses;
        return SendAll(fd, ReplyHead(garbage, garbage.body.size(), closing) + garbage.body, stop) && !closing;
    }
    case Misbehaviour::Trickle: {
        const std::string body = reply.chunked ? ChunkedBody(reply.body) : reply.body;
        // The head is trickled as well as the body, so a client can wait a long time even for the
        // status line.
        SendSlowly(fd, ReplyHead(reply, reply.body.size(), true) + body, reply, stop);
        return false;
    }
    case Misbehaviour::Endless: {
        Reply endless = reply;
        endless.chunked = true;
        // An empty body is swapped for filler, because a chunk of size zero would mark the end of
        // the reply. The same chunk is then repeated and the end marker is not sent.
        const std::string piece = reply.body.empty() ? std::string(ChunkedPiece, 'e') : reply.body;
        const std::string chunk = HexNumber(piece.size()) + "\r\n" + piece + "\r\n";
        if (SendAll(fd, ReplyHead(endless, 0, true), stop)) {
            while (SendAll(fd, chunk, stop)) {
            }
        }
        return false;
    }
    case Misbehaviour::None:
        break;
    }
    // Raw bytes go out exactly as given, with no head added. Their framing is unknown here, so
    // closing the connection is what marks their end. This point is reached just for replies
    // without a misbehaviour.
    if (!reply.raw.empty()) {
        SendAll(fd, reply.raw, stop);
        return false;
    }
    bool closing = clientCloses;
    // A handler can ask for the close through its own header; the name and value must match in
    // exactly this case.
    for (const auto& [name, value] : reply.headers) {
        if (name == "Connection" && value == "close")
            closing = true;
    }
    const std::string body = reply.chunked ? ChunkedBody(reply.body) : reply.body;
    return SendAll(fd, ReplyHead(reply, reply.body.size(), closing) + body, stop) && !closing;
}

// Cuts one request off the front of the buffer, reading more as needed; false when the connection ends first.
bool ReadRequest(int fd, std::string& buffer, Request& request, int stop)
{
    std::size_t headEnd;
    // The head may arrive in several reads, so the search runs again over the whole buffer after
    // each one. The buffer can also already hold a full request left from the previous call, in
    // which case nothing is read.
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!ReadMore(fd, buffer, stop))
            return false;
    }
    const std::string head = buffer.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace == std::string::npos ? 0 : firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos)
        return false;
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const auto question = request.target.find('?');
    // The path is kept as sent, without percent decoding, so routes are compared with the encoded
    // form. Without a question mark it is the whole target.
    request.path = request.target.substr(0, question);
    if (question != std::string::npos) {
        const std::string query = request.target.substr(question + 1);
        std::size_t at = 0;
        // Pairs are split before they are decoded, so an encoded "&" or "=" stays inside its
        // value: "a=1%262&b" gives a = "1&2" and b = "". A repeated name keeps its last value, and
        // empty pairs are skipped.
        while (at <= query.size()) {
            auto end = query.find('&', at);
            if (end == std::string::npos)
                end = query.size();
            const std::string pair = query.substr(at, end - at);
            if (!pair.empty()) {
                const auto equals = pair.find('=');
                if (equals == std::string::npos)
                    request.query[PercentDecode(pair)] = "";
                else
                    request.query[PercentDecode(pair.substr(0, equals))] = PercentDecode(pair.substr(equals + 1));
            }
            at = end + 1;
        }
    }
    // Each pass starts just after the previous line break. The last header has no break after it
    // because the head was cut before the blank line, so npos there ends the loop once that line
    // is taken.
    while (lineEnd != std::string::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            request.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    // Drops the head and its four-byte blank line, leaving the buffer to start at the body.
    buffer.erase(0, headEnd + 4);
    const std::string lengthText = request.Header("Content-Length");
    const std::size_t length = lengthText.empty() ? 0 : std::strtoul(lengthText.c_str(), nullptr, 10);
    while (buffer.size() < length) {
        if (!ReadMore(fd, buffer, stop))
            return false;
    }
    request.body = buffer.substr(0, length);
    // Bytes past the body belong to the next request and stay in the buffer for the following
    // call.
    buffer.erase(0, length);
    return true;
}

Reply NotFound(const Request&)
{
    return Reply::Text("Not found", 404);
}

// Gives each accepted connection its own thread until the owner stops. The threads remain in the
// list after they finish, and the owner's destructor joins them.
template <typename Work>
void AcceptConnections(const Listener& listener, std::mutex& mutex, std::vector<std::thread>& workers, Work work)
{
    for (;;) {
        if (WaitFor(listener.Socket(), POLLIN, listener.StopSignal()) != Wait::Ready)
            return;
        const int connection = accept(listener.Socket(), nullptr, nullptr);
        // The client may have gone between poll and accept. As the listening socket is
        // non-blocking, accept then fails at once and the loop waits again.
        if (connection < 0)
            continue;
        MakeNonBlocking(connection);
        // The lock is held while the thread is added. Work that takes the same mutex, as Serve
        // does first, simply waits until the list is updated.
        const std::lock_guard lock(mutex);
        workers.emplace_back(work, connection);
    }
}

// Gives a connected non-blocking socket, or -1. The last colon separates the port, which defaults
// to 80. The connect itself runs while the socket still blocks, so success is known on return; it
// does not watch the stop pipe.
int ConnectTo(const std::string& hostAndPort)
{
    const auto colon = hostAndPort.rfind(':');
    const std::string host = hostAndPort.substr(0, colon);
    const std::string port = colon == std::string::npos ? "80" : hostAndPort.substr(colon + 1);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr)
        return -1;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd >= 0 && connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
        close(fd);
        freeaddrinfo(found);
        return -1;
    }
    freeaddrinfo(found);
    if (fd >= 0)
        MakeNonBlocking(fd);
    return fd;
}

} // namespace

// Decodes a percent sign followed by two hexadecimal digits and copies everything else, including
// "+" and incomplete escapes: "a%20b%2" becomes "a b%2".
std::string PercentDecode(const std::string& text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Compares names in exact case, unlike ContentType, and gives the first match. Absent and empty
// headers both yield "", so use HasHeader to tell them apart.
std::string Request::Header(const std::string& name) const
{
    for (const auto& [headerName, value] : headers) {
        if (headerName == name)
            return value;
    }
    return "";
}

bool Request::HasHeader(const std::string& name) const
{
    for (const auto& header : headers) {
        if (header.first == name)
            return true;
    }
    return false;
}

// Splits a form body into its parts. With boundary B the body must begin with "--B"; each further
// delimiter is "\r\n--B", and "--" directly after one ends the form. Malformed or cut input does
// not throw: the parts completed so far are returned, and none if the boundary is lacking.
std::vector<FormPart> ParseMultipart(const std::string& contentType, const std::string& body)
{
    std::vector<FormPart> parts;
    const auto boundaryAt = contentType.find("boundary=");
    if (boundaryAt == std::string::npos)
        return parts;
    std::string boundary = contentType.substr(boundaryAt + 9);
    boundary = boundary.substr(0, boundary.find_first_of(";, "));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    const std::string delimiter = "--" + boundary;
    if (body.compare(0, delimiter.size(), delimiter) != 0)
        return parts;
    std::size_t at = delimiter.size();
    for (;;) {
        // The position is just behind a delimiter. A line break means another part follows; the
        // closing "--" or anything else ends the parsing.
        if (body.compare(at, 2, "--") == 0 || body.compare(at, 2, "\r\n") != 0)
            return parts;
        at += 2;
        const auto headEnd = body.find("\r\n\r\n", at);
        if (headEnd == std::string::npos)
            return parts;
        FormPart part;
        std::size_t lineStart = at;
        while (lineStart < headEnd) {
            auto lineEnd = body.find("\r\n", lineStart);
            if (lineEnd == std::string::npos || lineEnd > headEnd)
                lineEnd = headEnd;
            const std::string line = body.substr(lineStart, lineEnd - lineStart);
            const auto colon = line.find(':');
            if (colon != std::string::npos && EqualsIgnoringCase(line.substr(0, colon), "content-disposition")) {
                std::string rest = line.substr(colon + 1);
                std::size_t paramAt = 0;
                while (paramAt <= rest.size()) {
                    auto end = rest.find(';', paramAt);
                    if (end == std::string::npos)
                        end = rest.size();
                    const std::string param = Trim(rest.substr(paramAt, end - paramAt));
                    const auto equals = param.find('=');
                    if (equals != std::string::npos) {
                        std::string value = param.substr(equals + 1);
                        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                            value = value.substr(1, value.size() - 2);
                        // The comparison covers the whole text before the equals sign, so
                        // "filename" is not taken for "name".
                        if (param.compare(0, equals, "name") == 0)
                            part.name = value;
                        else if (param.compare(0, equals, "filename") == 0)
                            part.fileName = value;
                    }
                    paramAt = end + 1;
                }
            }
            lineStart = lineEnd + 2;
        }
        const std::size_t dataStart = headEnd + 4;
        // The line break before the delimiter belongs to the delimiter, so it is not part of the
        // data. Line breaks inside the data are kept.
        const auto dataEnd = body.find("\r\n" + delimiter, dataStart);
        if (dataEnd == std::string::npos)
            return parts;
        part.data = body.substr(dataStart, dataEnd - dataStart);
        parts.push_back(std::move(part));
        // Skips the two bytes of the line break and the delimiter, back to the position the loop
        // head expects.
        at = dataEnd + 2 + delimiter.size();
    }
}

std::string Request::ContentType() const
{
    for (const auto& [name, value] : headers) {
        if (EqualsIgnoringCase(name, "Content-Type"))
            return value;
    }
    return "";
}

// Parses the body anew on each call. When a name occurs twice, emplace keeps the first part's
// data, the opposite of the query map, where the last one wins.
std::map<std::string, std::string> Request::FormFields() const
{
    std::map<std::string, std::string> fields;
    for (auto& part : ParseMultipart(ContentType(), body))
        fields.emplace(part.name, std::move(part.data));
    return fields;
}

std::string Request::FormFileName(const std::string& name) const
{
    for (const auto& part : ParseMultipart(ContentType(), body)) {
        if (part.name == name)
            return part.fileName;
    }
    return "";
}

Reply Reply::Text(std::string body, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// Opens the stop pipe and a listening socket on loopback. Port 0 lets the system choose a free
// port, so several servers can run at once; getsockname then reads back the number chosen. Throws
// when the pipe or the listening socket cannot be set up.
Listener::Listener()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("stand-in: no pipe");
    stopRead = pipeEnds[0];
    stopWrite = pipeEnds[1];
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket, Backlog) != 0)
        throw std::runtime_error("stand-in: cannot listen");
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    MakeNonBlocking(socket);
}

// The owner must have joined its threads before this runs, since they poll the descriptors closed
// here.
Listener::~Listener()
{
    SignalStop();
    close(socket);
    close(stopRead);
}

// Closing the write end wakes every thread that polls the read end. Nothing is written, so no
// thread can consume the signal and later polls see it too. The -1 makes a second call harmless,
// which matters because both the owner and the Listener destructor call it.
void Listener::SignalStop()
{
    if (stopWrite >= 0) {
        close(stopWrite);
        stopWrite = -1;
    }
}

Server::Server() : fallback(NotFound)
{
    acceptor = std::thread(&Server::AcceptLoop, this);
}

// The order matters: signal first so that waits end, then join the acceptor, after which no worker
// can be added and the list can be walked without the lock. A handler still running is waited for.
Server::~Server()
{
    listener.SignalStop();
    acceptor.join();
    for (auto& worker : workers)
        worker.join();
}

int Server::Port() const
{
    return listener.Port();
}

std::string Server::Address() const
{
    return "127.0.0.1:" + std::to_string(Port());
}

std::string Server::Url(const std::string& target) const
{
    return "http://" + Address() + target;
}

void Server::Route(std::string method, std::string path, Handler handler)
{
    const std::lock_guard lock(mutex);
    routes.emplace_back(std::make_pair(std::move(method), std::move(path)), std::move(handler));
}

void Server::Fallback(Handler handler)
{
    const std::lock_guard lock(mutex);
    fallback = std::move(handler);
}

// Gives a copy, so the caller can inspect it while connections go on adding requests.
std::vector<Request> Server::Received() const
{
    const std::lock_guard lock(mutex);
    return received;
}

void Server::ClearReceived()
{
    const std::lock_guard lock(mutex);
    received.clear();
}

int Server::Connections() const
{
    const std::lock_guard lock(mutex);
    return connections;
}

int Server::OpenConnections() const
{
    const std::lock_guard lock(mutex);
    return openConnections;
}

// Searches from the newest route back, so a test can replace a route by adding another with the
// same method and path. The caller must hold the mutex, as the routes are read without locking
// here.
Server::Handler Server::FindHandler(const Request& request) const
{
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
        if (route->first.first == request.method && route->first.second == request.path)
            return route->second;
    }
    return fallback;
}

void Server::AcceptLoop()
{
    AcceptConnections(listener, mutex, workers, [this](int connection) { Serve(connection); });
}

void Server::Serve(int connection)
{
    {
        const std::lock_guard lock(mutex);
        ++connections;
        ++openConnections;
    }
    ServeRequests(connection);
    // Closed before the count goes down, so an open count of zero means the served sockets have
    // been closed.
    close(connection);
    const std::lock_guard lock(mutex);
    --openConnections;
}

// The share runs from 0, which disables faults, to 1, which spoils each reply. The same seed gives
// the same sequence of draws, though with parallel connections the order of requests decides which
// reply gets which draw.
void Server::SetFaults(double share, unsigned seed)
{
    const std::lock_guard lock(mutex);
    faultShare = share;
    faultDraws.seed(seed);
}

int Server::FaultsSent() const
{
    const std::lock_guard lock(mutex);
    return faultsSent;
}

void Server::ServeRequests(int connection)
{
    // Lives across the loop, because one read may bring the start of the next request along with
    // the current one.
    std::string buffer;
    for (;;) {
        Request request;
        if (!ReadRequest(connection, buffer, request, listener.StopSignal()))
            return;
        Handler handler;
        {
            const std::lock_guard lock(mutex);
            // Recorded before the handler runs, so a request counts as received even if its
            // handler throws or its reply is spoiled. The handler is copied out so that it runs
            // without the lock and may itself call methods that take it.
            received.push_back(request);
            handler = FindHandler(request);
        }
        Reply reply;
        try {
            reply = handler(request);
        } catch (const std::exception& error) {
            // An exception that left the thread would terminate the process, so a std::exception
            // becomes a 500 with its message as the body.
            reply = Reply::Text(error.what(), 500);
        }
        {
            const std::lock_guard lock(mutex);
            // The handler has already run, so its effects on the state remain even when the client
            // sees a fault. The draws are made under the lock because the connections share one
            // generator.
            if (faultShare > 0 && std::uniform_real_distribution<double>(0, 1)(faultDraws) < faultShare) {
                SpoilReply(reply, faultDraws);
                ++faultsSent;
            }
        }
        const bool clientCloses = request.Header("Connection") == "close";
        if (!SendReply(connection, reply, clientCloses, listener.StopSignal()))
            return;
    }
}

ForwardingProxy::ForwardingProxy()
{
    acceptor = std::thread(&ForwardingProxy::AcceptLoop, this);
}

ForwardingProxy::~ForwardingProxy()
{
    listener.SignalStop();
    acceptor.join();
    for (auto& worker : workers)
        worker.join();
}

int ForwardingProxy::Port() const
{
    return listener.Port();
}

std::string ForwardingProxy::Address() const
{
    return "127.0.0.1:" + std::to_string(Port());
}

std::vector<std::string> ForwardingProxy::RequestLines() const
{
    const std::lock_guard lock(mutex);
    return requestLines;
}

void ForwardingProxy::AcceptLoop()
{
    AcceptConnections(listener, mutex, workers, [this](int connection) { Forward(connection); });
}

void ForwardingProxy::Forward(int connection)
{
    const SocketHandle client(connection);
    const int stop = listener.StopSignal();
    std::string buffer;
    std::size_t lineEnd;
    while ((lineEnd = buffer.find("\r\n")) == std::string::npos) {
        if (!ReadMore(connection, buffer, stop))
            return;
    }
    const std::string requestLine = buffer.substr(0, lineEnd);
    {
        const std::lock_guard lock(mutex);
        requestLines.push_back(requestLine);
    }
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    const std::string scheme = "http://";
    if (firstSpace == std::string::npos || secondSpace == std::string::npos ||
        requestLine.compare(firstSpace + 1, scheme.size(), scheme) != 0)
        return;
    const std::string url =
        requestLine.substr(firstSpace + 1 + scheme.size(), secondSpace - firstSpace - 1 - scheme.size());
    const auto slash = url.find('/');
    const std::string host = url.substr(0, slash);
    const std::string path = slash == std::string::npos ? "/" : url.substr(slash);
    const SocketHandle upstream(ConnectTo(host));
    if (upstream.Get() < 0) {
        SendAll(connection, "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", stop);
        return;
    }
    const std::string rewritten = requestLine.substr(0, firstSpace + 1) + path + requestLine.substr(secondSpace);
    // The rest of the buffer follows the rewritten line, starting with that line's own break, so
    // headers or body bytes already read are not lost.
    if (!SendAll(upstream.Get(), rewritten + buffer.substr(lineEnd), stop))
        return;
    for (;;) {
        pollfd fds[3] = {{connection, POLLIN, 0}, {upstream.Get(), POLLIN, 0}, {stop, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[2].revents != 0)
            return;
        for (int side = 0; side < 2; ++side) {
            // Any event leads to a read, hang-ups included: ReadMore hands over remaining bytes
            // first and reports the close afterwards. A close on either side ends the relay, and
            // both sockets are closed by their handles.
            if (fds[side].revents == 0)
                continue;
            std::string bytes;
            const int from = side == 0 ? connection : upstream.Get();
            const int to = side == 0 ? upstream.Get() : connection;
            if (!ReadMore(from, bytes, stop) || !SendAll(to, bytes, stop))
                return;
        }
    }
}

} // namespace standin

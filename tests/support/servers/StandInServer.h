#pragma once

// A stand-in for the game's servers, for tests: a real listening socket on a free loopback port that speaks
// HTTP/1.1 with keep-alive, hands each request to a route, and can misbehave on purpose. Routes are added by the
// tests (or by the fixtures built on this core); everything else gets the fallback.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace standin {

// What a client sent.
struct Request
{
    std::string method;
    std::string target;                                       // path and query as sent, e.g. "/Browse.json?Start=0"
    std::string path;                                         // the target before '?'
    std::map<std::string, std::string> query;                 // percent-decoded
    std::vector<std::pair<std::string, std::string>> headers; // in order, as sent
    std::string body;

    // The value of the first header of exactly this name; "" when there is none.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
    // The media type header, whatever the case of its name.
    std::string ContentType() const;
    // The parts of a multipart/form-data body by name (a file part by its name, not its file name).
    std::map<std::string, std::string> FormFields() const;
    // The file name of a multipart part, "" when the part has none.
    std::string FormFileName(const std::string& name) const;
};

enum class Misbehaviour
{
    None,
    Stall,   // reads the request and never answers, holding the connection open
    CutBody, // sends the head and half the body, then closes
    Flood,   // sends a status line and then header bytes without end
    Garbage, // answers with the status and headers given, but with bytes that are no document as the body
    Close,   // closes the connection without a word
    Trickle, // sends the reply a piece at a time with a pause after each, for as long as the client stays
    Endless, // sends the head of a chunked reply, then the body as a chunk again and again while the client reads
};

struct Reply
{
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool chunked = false;
    Misbehaviour misbehave = Misbehaviour::None;
    // The pace of Misbehaviour::Trickle: by default a byte a second.
    int tricklePieceBytes = 1;
    int trickleMilliseconds = 1000;
    // When not empty, sent exactly as it stands in place of everything above (then the connection closes).
    std::string raw;

    static Reply Text(std::string body, int status = 200);
};

// The reply body that Misbehaviour::Garbage sends.
extern const char* const GarbageBody;

// Reads the parts of a multipart/form-data body, given the value of the request's content type header.
struct FormPart
{
    std::string name;
    std::string fileName;
    std::string data;
};
std::vector<FormPart> ParseMultipart(const std::string& contentType, const std::string& body);

std::string PercentDecode(const std::string& text);

// A listening socket on a free loopback port, with the stop signal of the threads that serve it; used by both
// servers below.
class Listener
{
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return port; }
    int Socket() const { return socket; }
    // Readable once the owner is stopping; every thread of the server polls it beside its own socket.
    int StopSignal() const { return stopRead; }
    void SignalStop();

private:
    int socket = -1;
    int port = 0;
    int stopRead = -1;
    int stopWrite = -1;
};

class Server
{
public:
    Server();
    // Stops and joins every thread, also with clients stalled.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const;
    std::string Address() const;                      // "127.0.0.1:<port>"
    std::string Url(const std::string& target) const; // "http://127.0.0.1:<port>" + target

    using Handler = std::function<Reply(const Request&)>;
    // An exact path; the route added last wins.
    void Route(std::string method, std::string path, Handler handler);
    // For requests that no route matches (by default a 404).
    void Fallback(Handler handler);

    // Every request so far, in order of arrival.
    std::vector<Request> Received() const;
    void ClearReceived();
    // How many connections have been accepted so far, and how many of them are still open.
    int Connections() const;
    int OpenConnections() const;

    // From now on, a seeded share (0 to 1) of the replies misbehave or fail with an error status, whatever their
    // routes give; stalls are the rarest, since each holds its client until the client gives up. 0, the default,
    // sends every reply as its route made it.
    void SetFaults(double share, unsigned seed);
    // How many replies were spoiled so far.
    int FaultsSent() const;

private:
    void AcceptLoop();
    void Serve(int connection);
    void ServeRequests(int connection);
    Handler FindHandler(const Request& request) const;

    Listener listener;
    mutable std::mutex mutex; // guards everything below
    std::vector<std::pair<std::pair<std::string, std::string>, Handler>> routes;
    Handler fallback;
    std::vector<Request> received;
    int connections = 0;
    int openConnections = 0;
    double faultShare = 0;
    std::mt19937 faultDraws;
    int faultsSent = 0;
    std::vector<std::thread> workers;
    std::thread acceptor;
};

// A forwarding proxy: takes requests whose target is a whole "http://host:port/path" address, sends them on to that
// host with the path alone, and passes the reply back as it comes.
class ForwardingProxy
{
public:
    ForwardingProxy();
    ~ForwardingProxy();
    ForwardingProxy(const ForwardingProxy&) = delete;
    ForwardingProxy& operator=(const ForwardingProxy&) = delete;

    int Port() const;
    std::string Address() const;
    // The request lines received so far, in order.
    std::vector<std::string> RequestLines() const;

private:
    void AcceptLoop();
    void Forward(int connection);

    Listener listener;
    mutable std::mutex mutex;
    std::vector<std::string> requestLines;
    std::vector<std::thread> workers;
    std::thread acceptor;
};

} // namespace standin

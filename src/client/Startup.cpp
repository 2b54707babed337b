#include "client/Client.h"
#include "client/JsonReply.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "base/Text.h"
#include "client/UpdateInstaller.h"
#include "client/http/HttpClient.h"
#include "client/http/HttpForms.h"
#include "client/requests/RequestBroker.h"

namespace {

// The version that update offers are weighed against.
constexpr int VersionMajor = 91;
constexpr int VersionMinor = 3;
constexpr int VersionBuild = 328;
constexpr int VersionSnapshot = 1;
constexpr int StatusOk = 200;

// Ends a request that may still be running without waiting for it.
void Drop(HttpRequestContext*& request)
{
    if (!request)
        return;
    HttpAbortRequest(request);
    HttpReleaseRequest(request);
    request = nullptr;
}

bool SameSession(const User& a, const User& b)
{
    return a.UserID == b.UserID && a.SessionID == b.SessionID;
}

} // namespace

Client::~Client()
{
    Drop(saveServerStartup);
    Drop(updateServerStartup);
}

void Client::Teardown()
{
    RequestBroker::Instance().StopWorker();
    ResetThumbnailSlots();
    Drop(saveServerStartup);
    Drop(updateServerStartup);
    HttpCleanup();
    SavePreferences();
}

void Client::ChangeProxy(const std::string& proxy)
{
    HttpCleanup();
    HttpStartup(proxy.empty() ? nullptr : proxy.c_str());
}

void Client::ResetThumbnailSlots()
{
    for (ThumbnailSlot& slot : thumbnailSlots) {
        if (slot.request)
            HttpReleaseRequest(slot.request);
        slot = ThumbnailSlot();
    }
}

void Client::Startup(const std::string& proxy)
{
    if (ReadPrefBool("version.update", false)) {
        StorePref("version.update", false);
        CompleteUpdateOnStart();
    }
    HttpStartup(proxy.empty() ? nullptr : proxy.c_str());
    LoadStampIndex();

    const User user = GetLoggedInUser();
    startupSession = user;
    const std::string saveServerUrl = "http://" + settings.saveServerHost + "/Startup.json";
    saveServerStartup = HttpBeginRequest(nullptr, saveServerUrl.c_str(), nullptr, 0, false);
    HttpLimitReply(saveServerStartup, HttpDocumentReplyBytes);
    if (user.UserID != 0)
        HttpAppendAuthHeaders(saveServerStartup, std::to_string(user.UserID).c_str(), user.SessionID.c_str());

    const std::string updateServerUrl = "http://" + settings.updateServerHost + "/KLV/Startup.json";
    updateServerStartup = HttpBeginRequest(nullptr, updateServerUrl.c_str(), nullptr, 0, false);
    HttpLimitReply(updateServerStartup, HttpDocumentReplyBytes);
    if (user.UserID != 0)
        HttpAppendAuthHeaders(updateServerStartup, user.Username.c_str(), nullptr);
}

void Client::Poll()
{
    RequestBroker::Instance().DeliverCompleted();
    if (saveServerStartup && ProcessStartupReply(saveServerStartup, true))
        saveServerStartup = nullptr;
    if (updateServerStartup && ProcessStartupReply(updateServerStartup, false))
        updateServerStartup = nullptr;
}

bool Client::ProcessStartupReply(HttpRequestContext* request, bool fromSaveServer)
{
    if (!HttpPollRequest(request))
        return false;
    int status = 0;
    int length = 0;
    const HttpBody body(HttpFinishRequest(request, &status, &length));
    if (status != StatusOk || !body)
        return true;

    // The session the save server judged: the one the start-up request carried, or for a request of someone else's,
    // whoever is logged in now.
    const User judged = request == saveServerStartup ? startupSession : GetLoggedInUser();
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value reply;
    std::string errors;
    try {
        if (!WithinJsonValueBound(body.get(), body.get() + length)) {
            std::fputs("Client: a start-up reply holds more values than any start-up reply\n", stderr);
            return true;
        }
        if (!reader->parse(body.get(), body.get() + length, &reply, &errors)) {
            std::fprintf(stderr, "Client: could not read a start-up reply: %s\n",
                         SanitizeText(errors, false, false, true, false).c_str());
            return true;
        }
        ReadStartupReply(reply, fromSaveServer, judged);
    } catch (const std::exception&) {
        // A member of the wrong type ends the reading there; what was taken before it stays.
    }
    return true;
}

void Client::ReadStartupReply(const Json::Value& reply, bool fromSaveServer, const User& judged)
{
    if (fromSaveServer && !reply["Session"].asBool()) {
        // A session that was replaced while the reply was on its way is not the one the server judged.
        if (SameSession(GetLoggedInUser(), judged))
            SetLoggedInUser(User());
    }
    const Json::Value& notices = reply["Notifications"];
    for (Json::ArrayIndex i = 0; i < notices.size(); ++i) {
        const Json::Value& notice = notices[i];
        AddNotice(ServerNotice(notice["Text"].asString(), notice["Link"].asString()));
    }
    if (fromSaveServer)
        return;
    SetMotd(reply["MessageOfTheDay"].asString());
    ReadUpdateOffers(reply["Updates"]);
}

void Client::ReadUpdateOffers(const Json::Value& updates)
{
    if (!hasUpdateOffer) {
        const Json::Value& beta = updates["Beta"];
        const int major = beta["Major"].asInt();
        const int minor = beta["Minor"].asInt();
        const int build = beta["Build"].asInt();
        const std::string file = beta["File"].asString();
        const std::string changelog = beta["Changelog"].asString();
        if (major > VersionMajor || (major == VersionMajor && minor > VersionMinor) || build > VersionBuild) {
            hasUpdateOffer = true;
            currentOffer = UpdateOffer();
            currentOffer.File = file;
            currentOffer.Changelog = changelog;
            currentOffer.Major = major;
            currentOffer.Minor = minor;
            currentOffer.Build = build;
            currentOffer.Kind = UpdateOfferKind::Beta;
        }
    }
    const Json::Value& snapshot = updates["Snapshot"];
    const int number = snapshot["Snapshot"].asInt();
    const std::string file = snapshot["File"].asString();
    const std::string changelog = snapshot["Changelog"].asString();
    if (number > VersionSnapshot) {
        hasUpdateOffer = true;
        currentOffer = UpdateOffer();
        currentOffer.File = file;
        currentOffer.Changelog = changelog;
        currentOffer.Snapshot = number;
        currentOffer.Kind = UpdateOfferKind::Snapshot;
    }
    if (hasUpdateOffer)
        BroadcastUpdateAvailable();
}

void Client::SetMotd(const std::string& text)
{
    {
        const std::lock_guard lock(stateLock);
        motdText = text;
    }
    BroadcastMotdChanged();
}

std::string Client::GetMotd() const
{
    const std::lock_guard lock(stateLock);
    return motdText;
}

void Client::AddNotice(const ServerNotice& notice)
{
    {
        const std::lock_guard lock(stateLock);
        noticeList.push_back(notice);
    }
    BroadcastNotification(notice);
}

std::vector<ServerNotice> Client::GetNotices() const
{
    const std::lock_guard lock(stateLock);
    return noticeList;
}

UpdateOffer Client::GetUpdateOffer() const
{
    return currentOffer;
}

/*
 * Loads a save's data file, its record and a page of comments as separate background downloads,
 * and passes the results on to the subscribed observers. StartFetch starts the jobs, and
 * PollDownloads takes the ones that have finished. The data file and the record can arrive in
 * either order, so whichever comes second triggers AttachDecodedSave, which decodes the data into
 * the record. The comment page runs apart from these two: pageReady is false while it is under
 * way, and FetchCommentPage refuses to start another until it is true again.
 */
#include "screens/online/preview/PreviewModel.h"

#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/OnlineSave.h"
#include "client/SaveServerRequests.h"
#include "client/http/FetchJob.h"
#include "saves/GameSave.h"
#include "ui/dialogues/ErrorMessage.h"

#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

constexpr int StatusOk = 200;
constexpr const char* HighlightedCommenterColour = "\bt";

std::string Decimal(long long number)
{
    return std::to_string(number);
}

// A missing member is a null value, which asInt reads as 0. A negative count becomes 0 too, while
// text throws and ends up in ReadRecord's catch.
int CountOrZero(const Json::Value& value)
{
    return std::max(0, value.asInt());
}

// How a text stream reads an int from the start of the text; 0 when no number can be read.
int LeadingInteger(const std::string& text)
{
    std::istringstream in(text);
    int value = 0;
    // "12ab" gives 12 and "abc" gives 0. A number too large for an int also fails the read and
    // gives 0.
    if (!(in >> value))
        return 0;
    return value;
}

// A reply of more values than the server ever sends would take far more memory read than its bytes.
Json::Value ParseDocument(const std::string& text)
{
    if (!WithinJsonValueBound(text.data(), text.data() + text.size()))
        throw std::runtime_error("too many values");
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // Both readers catch std::exception, so malformed text reaches their callers as false, not as
    // an exception.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
        throw std::runtime_error(errors);
    return root;
}

} // namespace

DownloadHandle::~DownloadHandle()
{
    if (job)
        job->Abort();
}

DownloadHandle& DownloadHandle::operator=(DownloadHandle&& other) noexcept
{
    // Without this check a self-assignment would abort the very job it is meant to keep.
    if (this != &other) {
        if (job)
            job->Abort();
        job = other.job;
        // The source must let go of the job, or its destructor would abort the download that has
        // just moved here.
        other.job = nullptr;
    }
    return *this;
}

bool DownloadHandle::Finished() const
{
    return job && job->IsDone();
}

DownloadHandle::Result DownloadHandle::Take()
{
    Result result;
    if (!job)
        return result;
    int length = 0;
    // The body comes as a C buffer that has to be released with std::free; the pointer does so
    // after the bytes are copied into the string.
    const std::unique_ptr<char, decltype(&std::free)> body(job->TakeResult(&length, &result.status), &std::free);
    // From here on Finished() is false and the destructor has nothing to abort, so a reply is
    // taken once.
    job = nullptr;
    if (body)
        result.body.emplace(body.get(), static_cast<std::size_t>(std::max(length, 0)));
    return result;
}

PreviewModel::PreviewModel(Client& client) : client(client) {}

PreviewModel::~PreviewModel() = default;

// The observer is kept as a plain pointer and never removed, so it has to outlive the model's last
// broadcast. An earlier load failure is not repeated to it.
void PreviewModel::Subscribe(PreviewObserver* observer)
{
    views.push_back(observer);
    observer->NotifyRecordChanged(*this);
    observer->NotifyCommentListChanged(*this);
    observer->NotifyPageNumberChanged(*this);
    observer->NotifyCommentingChanged(*this);
}

// The reply limit and the credentials are set before Begin. The caller puts the returned job into
// a DownloadHandle, which aborts it if it is dropped early.
FetchJob* PreviewModel::StartDownload(const std::string& url, bool withCredentials, std::size_t replyLimit)
{
    auto* job = new FetchJob(url, false);
    job->LimitReply(replyLimit);
    if (withCredentials) {
        const User user = client.GetLoggedInUser();
        job->SetCredentials(Decimal(user.UserID), user.SessionID);
    }
    job->Begin();
    return job;
}

void PreviewModel::StartFetch(int saveId, int saveDate)
{
    recordId = saveId;
    recordDate = saveDate;
    // The old state goes before the broadcasts below, so observers clear what they show of the
    // previous save while the new one loads.
    record.reset();
    dataBytes.reset();
    DropComments();
    if (!views.empty()) {
        BroadcastRecord();
        BroadcastCommentList();
    }

    const Settings& servers = client.GetServerSettings();
    // Save 1234 with date 0 is fetched as "/1234.kvb", with date 99 as "/1234_99.kvb".
    const std::string dated = saveDate != 0 ? "_" + Decimal(saveDate) : "";
    // Assigning to the handle aborts a download still running from an earlier fetch, so its late
    // reply cannot be mistaken for this save's.
    dataJob =
        DownloadHandle(StartDownload("http://" + servers.staticServerHost + "/" + Decimal(saveId) + dated + ".kvb",
                                     false, saveserver::LargestSaveBytes));
    const std::string recordDated = saveDate != 0 ? "&Date=" + Decimal(saveDate) : "";
    recordJob = DownloadHandle(
        StartDownload("http://" + servers.saveServerHost + "/Browse/View.json?ID=" + Decimal(saveId) + recordDated,
                      true, HttpDocumentReplyBytes));
    // The flag is read here, so MarkOpenPending has to be called before StartFetch for the
    // comments to be left out.
    if (!openPending) {
        pageReady = false;
        StartCommentDownload();
    }
}

void PreviewModel::StartCommentDownload()
{
    // Pages count from 1 and the server's offset from 0: page 1 starts at 0, page 3 at 40. The
    // product is taken in long long so that a large page number cannot overflow.
    const long long start = static_cast<long long>(pageNumber) * CommentsPerPage - CommentsPerPage;
    pageJob = DownloadHandle(StartDownload("http://" + client.GetServerSettings().saveServerHost +
                                               "/Browse/Comments.json?ID=" + Decimal(recordId) +
                                               "&Start=" + Decimal(start) + "&Count=" + Decimal(CommentsPerPage),
                                           true, HttpDocumentReplyBytes));
}

// Called for successful replies as well; the text is used just where the reply turns out to have
// failed.
std::string PreviewModel::DownloadError(int status)
{
    client.EvaluateServerReply(nullptr, status, true);
    return client.LastErrorText();
}

void PreviewModel::PollDownloads()
{
    if (dataJob.Finished()) {
        const DownloadHandle::Result reply = dataJob.Take();
        const std::string error = DownloadError(reply.status);
        if (reply.body && reply.status == StatusOk) {
            dataBytes.emplace(reply.body->begin(), reply.body->end());
            // If the record is not here yet, the bytes wait in dataBytes and the record's branch
            // below does the attaching.
            if (record)
                AttachDecodedSave();
        } else {
            BroadcastLoadFailed(error);
        }
    }

    if (recordJob.Finished()) {
        const DownloadHandle::Result reply = recordJob.Take();
        const std::string error = DownloadError(reply.status);
        if (reply.body && reply.status == StatusOk) {
            if (ReadRecord(*reply.body)) {
                if (dataBytes)
                    AttachDecodedSave();
            } else {
                BroadcastLoadFailed("Could not parse save info");
            }
        } else {
            BroadcastLoadFailed(error);
        }
    }

    if (pageJob.Finished()) {
        const DownloadHandle::Result reply = pageJob.Take();
        DropComments();
        // A failed comment page is not reported as a load failure. The list stays null, but
        // pageReady still becomes true, so a page can be requested again.
        DownloadError(reply.status);
        if (reply.body && reply.status == StatusOk)
            ReadCommentPage(*reply.body);
        pageReady = true;
        BroadcastCommentList();
        BroadcastPageNumber();
    }
}

// The record is built in a local and moved in at the end, so a value of the wrong type leaves no
// half-read record behind, just null and false.
bool PreviewModel::ReadRecord(const std::string& text)
{
    record.reset();
    try {
        const Json::Value root = ParseDocument(text);
        if (!root.isObject())
            throw std::runtime_error("not an object");
        std::vector<std::string> tags;
        const Json::Value& tagList = root["Tags"];
        // A missing tag list counts as no tags, since iterating a null value yields nothing.
        if (!tagList.isNull() && !tagList.isArray())
            throw std::runtime_error("tags are not a list");
        for (const Json::Value& tag : tagList)
            tags.push_back(tag.asString());
        auto read = std::make_unique<OnlineSave>(
            root["ID"].asInt(), root["Date"].asInt(), root["ScoreUp"].asInt(), root["ScoreDown"].asInt(),
            root["ScoreMine"].asInt(), root["Username"].asString(), root["Name"].asString(),
            root["Description"].asString(), root["Published"].asBool(), std::move(tags));
        read->Comments = CountOrZero(root["Comments"]);
        read->Favourite = root["Favourite"].asBool();
        read->Views = CountOrZero(root["Views"]);
        read->SetVersion(root["Version"].asInt());
        record = std::move(read);
        return true;
    } catch (const std::exception&) {
        record.reset();
        return false;
    }
}

bool PreviewModel::ReadCommentPage(const std::string& text)
{
    // The list exists before the parse, so an unreadable reply shows as an empty page. Comments
    // read before a bad entry are kept even though the result is false.
    pageComments.emplace();
    try {
        const Json::Value root = ParseDocument(text);
        if (!root.isArray())
            return false;
        const std::string& highlighted = client.GetServerSettings().highlightedCommenter;
        for (const Json::Value& entry : root) {
            Comment comment;
            // asString accepts the ID as a number or as text.
            comment.UserID = LeadingInteger(entry["UserID"].asString());
            comment.Username = entry["Username"].asString();
            comment.FormattedUsername = entry["FormattedUsername"].asString();
            // The empty check keeps an unset highlight from matching comments whose formatted name
            // is empty.
            if (!highlighted.empty() && comment.FormattedUsername == highlighted)
                comment.FormattedUsername = HighlightedCommenterColour + comment.FormattedUsername;
            comment.Text = entry["Text"].asString();
            pageComments->push_back(std::move(comment));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Needs both record and dataBytes; PollDownloads checks for the other half before calling. The
// page count is taken from the record here, so it stays as it was until both have arrived.
void PreviewModel::AttachDecodedSave()
{
    commentCount = std::max(0, record->Comments);
    try {
        auto save = std::make_unique<GameSave>(*dataBytes);
        if (save->madeByNewerVersion)
            new ErrorMessage("This save is from a newer version",
                             "Please update KLV in game or at http://" + client.GetServerSettings().saveServerHost,
                             nullptr);
        record->SetContent(std::move(save));
    } catch (const ParseException& error) {
        new ErrorMessage("Error", error.what(), nullptr);
        // The record is still broadcast without content, which lets the view show its texts and
        // disable the Open button.
        openable = false;
    }
    BroadcastRecord();
    BroadcastPageNumber();
    // Comments that came before the record are announced again, because the view needs the record
    // to colour the author's own comments.
    if (pageReady)
        BroadcastCommentList();
}

int PreviewModel::PageCount() const
{
    const int64_t count = std::max(commentCount, 0);
    // Rounds up: 20 comments make 1 page, 21 make (21 + 19) / 20 = 2, and none still make 1. With
    // 64 bits the added 19 cannot overflow.
    const int64_t pages = (count + CommentsPerPage - 1) / CommentsPerPage;
    return static_cast<int>(std::max<int64_t>(pages, 1));
}

// The page number is used as given; keeping it between 1 and PageCount() is up to the caller.
void PreviewModel::FetchCommentPage(int page)
{
    if (!pageReady)
        return;
    pageReady = false;
    DropComments();
    pageNumber = page;
    if (!openPending)
        StartCommentDownload();
    BroadcastCommentList();
    BroadcastPageNumber();
}

void PreviewModel::ChangeFavourite(bool favourite)
{
    if (!record)
        return;
    // The server is asked first, so after a refusal the local flag still matches what the server
    // holds.
    if (client.SetSaveFavourite(record->GetID(), favourite) != 0)
        throw PreviewModelException(
            (favourite ? "Error, could not fav. the save: " : "Error, could not unfav. the save: ") +
            client.LastErrorText());
    record->Favourite = favourite;
    BroadcastRecord();
}

// Raises the record's own count and the copy that PageCount() uses. Nothing is broadcast, so the
// page label changes with the next page broadcast.
void PreviewModel::CountNewComment()
{
    if (!record)
        return;
    if (record->Comments < INT_MAX)
        ++record->Comments;
    if (commentCount < INT_MAX)
        ++commentCount;
}

void PreviewModel::AllowCommenting(bool allowed)
{
    // Observers may rebuild their entry on this notice, as the view does, so repeating the same
    // value would throw away a comment being typed.
    if (allowed == commentingAllowed)
        return;
    commentingAllowed = allowed;
    BroadcastCommenting();
}

void PreviewModel::BroadcastRecord()
{
    for (PreviewObserver* view : views)
        view->NotifyRecordChanged(*this);
}

void PreviewModel::BroadcastCommentList()
{
    for (PreviewObserver* view : views)
        view->NotifyCommentListChanged(*this);
}

void PreviewModel::BroadcastPageNumber()
{
    for (PreviewObserver* view : views)
        view->NotifyPageNumberChanged(*this);
}

void PreviewModel::BroadcastCommenting()
{
    for (PreviewObserver* view : views)
        view->NotifyCommentingChanged(*this);
}

void PreviewModel::BroadcastLoadFailed(const std::string& error)
{
    for (PreviewObserver* view : views)
        view->NotifyLoadFailed(error);
}

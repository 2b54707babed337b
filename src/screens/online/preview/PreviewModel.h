#pragma once

#include "client/Comment.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class Client;
class FetchJob;
class OnlineSave;
class PreviewModel;

// What the save preview's window is told as the downloads come in.
class PreviewObserver
{
public:
    virtual ~PreviewObserver() = default;
    virtual void NotifyRecordChanged(const PreviewModel& model) = 0;
    virtual void NotifyCommentListChanged(const PreviewModel& model) = 0;
    virtual void NotifyPageNumberChanged(const PreviewModel& model) = 0;
    virtual void NotifyCommentingChanged(const PreviewModel& model) = 0;
    virtual void NotifyLoadFailed(const std::string& error) = 0;
};

// A favourite change that the server refused; the message is shown to the user as it stands.
class PreviewModelException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A download that the model started: the runner owns the job, the handle only gives it up (aborting it) when the
// download is dropped before its result was taken.
class DownloadHandle
{
public:
    DownloadHandle() = default;
    explicit DownloadHandle(FetchJob* job) : job(job) {}
    ~DownloadHandle();
    DownloadHandle(DownloadHandle&& other) noexcept : job(other.job) { other.job = nullptr; }
    DownloadHandle& operator=(DownloadHandle&& other) noexcept;
    DownloadHandle(const DownloadHandle&) = delete;
    DownloadHandle& operator=(const DownloadHandle&) = delete;

    bool Running() const { return job != nullptr; }
    bool Finished() const;
    // The reply of a finished download, which ends the handle's hold on the job.
    struct Result
    {
        std::optional<std::string> body; // none when no body came back
        int status = 0;
    };
    Result Take();

private:
    FetchJob* job = nullptr;
};

// The state of the save preview: the save's record with its decoded simulation, and one page of its comments. It
// downloads the save's data file, its record and a comment page in the background and takes the finished downloads
// once per frame, on the main thread.
class PreviewModel
{
public:
    static constexpr int CommentsPerPage = 20;

    explicit PreviewModel(Client& client);
    ~PreviewModel();
    PreviewModel(const PreviewModel&) = delete;
    PreviewModel& operator=(const PreviewModel&) = delete;

    // The observer is told the whole current state at once.
    void Subscribe(PreviewObserver* observer);
    // A date of 0 asks for the latest version of the save.
    void StartFetch(int saveId, int saveDate);
    void PollDownloads();
    // Refused while a page is being fetched.
    void FetchCommentPage(int page);
    // Throws PreviewModelException when the server refuses.
    void ChangeFavourite(bool favourite);
    void CountNewComment();
    void AllowCommenting(bool allowed);

    bool CommentingAllowed() const { return commentingAllowed; }
    void MarkOpenPending(bool pending) { openPending = pending; }
    bool OpenPending() const { return openPending; }
    bool Openable() const { return openable; }
    // Still owned by the model; null until the record has arrived.
    OnlineSave* CurrentRecord() const { return record.get(); }
    // Null before the first page and while a page is being fetched.
    const std::vector<Comment>* CommentList() const { return pageComments ? &*pageComments : nullptr; }
    int CurrentPage() const { return pageNumber; }
    int PageCount() const;
    bool PageReady() const { return pageReady; }
    // Whether the save's data file has arrived.
    bool HasData() const { return dataBytes.has_value(); }
    int SaveId() const { return recordId; }

    // The readers of the replies; false when the text is not such a reply.
    bool ReadRecord(const std::string& text);
    bool ReadCommentPage(const std::string& text);

private:
    void StartCommentDownload();
    // The reply may hold at most replyLimit bytes: what the download can be, a save or a document.
    FetchJob* StartDownload(const std::string& url, bool withCredentials, std::size_t replyLimit);
    // The text of a failed download, made from its status.
    std::string DownloadError(int status);
    void AttachDecodedSave();
    void DropComments() { pageComments.reset(); }

    void BroadcastRecord();
    void BroadcastCommentList();
    void BroadcastPageNumber();
    void BroadcastCommenting();
    void BroadcastLoadFailed(const std::string& error);

    Client& client;
    bool openPending = false;
    bool openable = true;
    std::vector<PreviewObserver*> views;
    std::unique_ptr<OnlineSave> record;
    std::optional<std::vector<char>> dataBytes;
    std::optional<std::vector<Comment>> pageComments;
    DownloadHandle dataJob;
    DownloadHandle recordJob;
    DownloadHandle pageJob;
    int recordId = 0;
    int recordDate = 0;
    bool commentingAllowed = false;
    bool pageReady = false;
    int commentCount = 0;
    int pageNumber = 1;
};

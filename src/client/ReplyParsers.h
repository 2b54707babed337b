#pragma once

#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "client/Comment.h"
#include "client/OnlineSave.h"
#include "client/UserInfo.h"

// Turns the body of a save-server reply into the result that a request delivers to its listener. Runs on the
// request broker's worker and touches nothing but the body and the new result.
class APIResultParser
{
public:
    // The result, or null when the reply is unusable. The body is NUL-terminated; it is read up to that NUL.
    virtual void* ParseReply(const char* body, int length);
    // Releases a result that will never be delivered.
    virtual void FreeResult(void* result);
    virtual ~APIResultParser() = default;
};

// The result is a token, not an object: non-null exactly when "Status" is 1.
class StatusParser : public APIResultParser
{
public:
    void* ParseReply(const char* body, int length) override;
    void FreeResult(void* result) override;
};

// The result is a new UserInfo.
class UserInfoParser : public APIResultParser
{
public:
    void* ParseReply(const char* body, int length) override;
    void FreeResult(void* result) override;
};

// The result is a new OnlineSave, without content.
class SaveInfoParser : public APIResultParser
{
public:
    void* ParseReply(const char* body, int length) override;
    void FreeResult(void* result) override;
};

using CommentList = std::vector<std::unique_ptr<Comment>>;

// The result is a new CommentList in the server's order. The comments of the account named by highlightedCommenter
// (empty: nobody) have their shown name in light blue.
class CommentsParser : public APIResultParser
{
public:
    explicit CommentsParser(std::string highlightedCommenter);
    void* ParseReply(const char* body, int length) override;
    void FreeResult(void* result) override;

private:
    std::string highlightedCommenter;
};

// The readers the parsers and the blocking calls share. They throw on a value of the wrong type; run them inside
// ReadJsonReply.

// True when the reply refuses: its "Status" is present and not 1. The reason is its "Error", or "Unspecified Error".
bool ReadRefusal(const Json::Value& reply, std::string& reason);
std::unique_ptr<OnlineSave> ReadSaveRecord(const Json::Value& record);
UserInfo ReadUserInfo(const Json::Value& reply);
CommentList ReadComments(const Json::Value& reply, const std::string& highlightedCommenter);

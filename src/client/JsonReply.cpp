#include "client/JsonReply.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {
// Deeper documents are refused rather than read.
constexpr int NestingLimit = 256;
} // namespace

bool ParseJsonReply(const char* body, Json::Value& document, std::string& error)
{
    if (body == nullptr)
        body = "";
    try {
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = true;
        builder["stackLimit"] = NestingLimit;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string messages;
        if (reader->parse(body, body + std::strlen(body), &document, &messages))
            return true;
        error = messages;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    document = Json::Value();
    return false;
}

const Json::Value& JsonArray(const Json::Value& value)
{
    if (!value.isArray() && !value.isNull())
        throw std::runtime_error("Value is not an array.");
    return value;
}

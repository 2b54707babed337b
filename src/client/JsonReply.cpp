/*
 * Reads a server's JSON text into a document with limits on its size and depth, and reports
 * failure as a return value with a message. The text is scanned for its number of values first, so
 * an oversized one is turned down before the parser allocates anything for it.
 */
#include "client/JsonReply.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {
// Deeper documents are refused rather than read.
constexpr int NestingLimit = 256;
} // namespace

// For standard JSON the count may be too high but not too low: {"a":[1,2]} gives 4, which is
// exact, while [] gives 2.
bool WithinJsonValueBound(const char* begin, const char* end)
{
    // Every value but the first follows an opening bracket, a comma or a colon.
    std::size_t values = 1;
    bool inString = false;
    for (const char* at = begin; at < end; ++at) {
        const char c = *at;
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == ',' || c == ':') {
            if (++values > MostJsonValues)
                return false;
        }
    }
    return true;
}

bool ParseJsonReply(const char* body, Json::Value& document, std::string& error)
{
    if (body == nullptr)
        body = "";
    const char* const end = body + std::strlen(body);
    if (!WithinJsonValueBound(body, end)) {
        document = Json::Value();
        error = "The reply holds more values than any reply of the server";
        return false;
    }
    try {
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = true;
        builder["stackLimit"] = NestingLimit;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string messages;
        if (reader->parse(body, end, &document, &messages))
            return true;
        error = messages;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // A failed parse can leave a partly filled document, so it is reset to null.
    document = Json::Value();
    return false;
}

const Json::Value& JsonArray(const Json::Value& value)
{
    // Null passes because it iterates like an empty array, as with a missing member.
    if (!value.isArray() && !value.isNull())
        throw std::runtime_error("Value is not an array.");
    return value;
}

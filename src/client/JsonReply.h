#pragma once

#include <cstddef>
#include <exception>
#include <string>

#include <json/json.h>

// Reading the save server's JSON replies. The JSON library reports a value of the wrong type, a key looked up in a
// value that has none and nesting beyond its limit by throwing; these functions turn every such failure into false
// with the library's message, so that no reply can throw past them.

// The most values a reply may hold. Each value read takes the library some hundred bytes whatever its text, so a
// reply of nothing but short numbers would take far more memory read than sent.
constexpr std::size_t MostJsonValues = 200000;
// Whether the text, up to its end, holds no more values than that; it is counted by the separators outside strings.
bool WithinJsonValueBound(const char* begin, const char* end);

// Reads the body, up to its first NUL, as exactly one JSON document: trailing bytes other than white space fail, as
// does a document of more than MostJsonValues values.
bool ParseJsonReply(const char* body, Json::Value& document, std::string& error);

// The elements of a value that must be an array; null counts as an empty one. Anything else throws.
const Json::Value& JsonArray(const Json::Value& value);

// Parses the body and runs read on the document, catching every failure of either.
template <typename Read> bool ReadJsonReply(const char* body, Read&& read, std::string& error)
{
    try {
        Json::Value document;
        if (!ParseJsonReply(body, document, error))
            return false;
        read(static_cast<const Json::Value&>(document));
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

/*
 * Builds the addresses of thumbnails and avatars and submits image work to the broker. The fetch
 * methods all end in FetchImage, while RenderSaveThumbnail submits a local render instead of a
 * download.
 */
#include <string>

#include "base/Settings.h"
#include "client/requests/ImageRequest.h"
#include "client/requests/RequestBroker.h"
#include "client/requests/ThumbRenderRequest.h"
#include "saves/GameSave.h"

namespace {

// Letters, digits and these four marks are the unreserved characters of a URL. The ranges are
// spelled out, so the locale has no influence.
bool KeptInPathSegment(unsigned char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '_' || byte == '.' || byte == '~';
}

// A user name as one segment of a path: nothing in it can end the segment, start a query or climb a folder.
std::string EncodePathSegment(const std::string& text)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // Where char is signed, a byte such as 0xC3 would be negative, and the shift below would
        // index before the start of the table.
        const auto byte = static_cast<unsigned char>(character);
        if (KeptInPathSegment(byte)) {
            encoded += character;
        } else {
            encoded += '%';
            // High four bits first, then the low four: a slash, 0x2F, becomes %2F.
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0xF];
        }
    }
    return encoded;
}

} // namespace

std::string SaveThumbnailUrl(const std::string& host, int saveId, int saveDate)
{
    std::string url = "http://" + host + "/" + FormatInteger(saveId);
    // A date of 0 leaves the middle part out: save 123 gives /123_small.kvi, and with date 456 it
    // gives /123_456_small.kvi.
    if (saveDate != 0)
        url += "_" + FormatInteger(saveDate);
    return url + "_small.kvi";
}

std::string AvatarUrl(const std::string& host, const std::string& userName)
{
    return "http://" + host + "/avatars/" + EncodePathSegment(userName) + ".kvi";
}

void RequestBroker::FetchImage(const std::string& url, int width, int height, RequestListener* listener)
{
    Submit(std::make_unique<ImageRequest>(url, width, height), listener, 0);
}

void RequestBroker::FetchSaveThumbnail(int saveId, int saveDate, int width, int height, RequestListener* listener)
{
    FetchImage(SaveThumbnailUrl(GetSettings().staticServerHost, saveId, saveDate), width, height, listener);
}

void RequestBroker::FetchSaveThumbnail(int saveId, int width, int height, RequestListener* listener)
{
    FetchSaveThumbnail(saveId, 0, width, height, listener);
}

void RequestBroker::FetchAvatar(const std::string& userName, int width, int height, RequestListener* listener)
{
    FetchImage(AvatarUrl(GetSettings().staticServerHost, userName), width, height, listener);
}

void RequestBroker::RenderSaveThumbnail(const GameSave* save, bool decorations, bool fire, int width, int height,
                                        RequestListener* listener)
{
    // A null save submits nothing, so no request exists that could answer the listener.
    if (!save)
        return;
    // The request owns a copy, so the caller's save may be destroyed before the worker gets to it.
    Submit(std::make_unique<ThumbRenderRequest>(std::make_unique<GameSave>(*save), decorations, fire, width, height),
           listener, 0);
}

void RequestBroker::RenderSaveThumbnail(const GameSave* save, int width, int height, RequestListener* listener)
{
    RenderSaveThumbnail(save, true, true, width, height, listener);
}

#pragma once

#include <memory>
#include <string>

#include "client/requests/RequestBroker.h"

class ImageBuffer;
struct HttpRequestContext;

// A packed image from the static content server, kept full size in the broker's cache and delivered as an
// ImageBuffer resized to fit width x height. Identical requests active together share one download.
class ImageRequest : public RequestBroker::Request
{
public:
    ImageRequest(std::string url, int width, int height, int listenerId = 0, RequestListener* listener = nullptr,
                 int identifier = 0);
    ~ImageRequest() override;

    RequestBroker::StepResult Step(RequestBroker& broker) override;
    void DiscardResult() override;

    const std::string& Url() const { return url; }

    // The side of the placeholder that stands for a picture that arrived but cannot be decoded.
    static constexpr int PlaceholderSide = 32;
    // No screen draws a thumbnail or an avatar larger than the simulation field, so a picture is kept at most this
    // large; one that declares more than LargestPicturePixels pixels is not even decoded (a packed image of a few
    // hundred bytes may declare 65535 x 65535) and stands as the placeholder.
    static constexpr int KeptPictureSide = 612;
    static constexpr long long LargestPicturePixels = 2048LL * 2048;
    // The picture of a reply body: the packed image, shrunk to fit KeptPictureSide square, or the placeholder.
    static std::unique_ptr<ImageBuffer> DecodePicture(const char* data, int length);

private:
    RequestBroker::Request* FindIdenticalActive(const RequestBroker& broker) const;
    void TakeResizedCopy(const ImageBuffer& picture);
    void DeliverToAll(const ImageBuffer& picture);

    int width;
    int height;
    std::string url;
    HttpRequestContext* context = nullptr; // the download once begun; owned until finished
};

/*
 * Turns a picture address into scaled ImageBuffers, in repeated steps on the broker's worker. A
 * step looks in the cache first, then either merges into an active request for the same url or
 * starts a download, which later steps poll. The finished reply is decoded, cached at its kept
 * size and copied, scaled, into the Result of this request and of those merged into it. A reply
 * that cannot be shown becomes a cached placeholder, while a failed fetch leaves the cache as it
 * was.
 */
#include "client/requests/ImageRequest.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "client/http/HttpClient.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"

namespace {

constexpr int HttpOk = 200;
constexpr int PlaceholderGlyph = 'x';
constexpr int PlaceholderGlyphAt = 14;
constexpr int White = 255;
constexpr int Opaque = 255;

// Moves every request merged into this one, and those merged into them, into one flat list.
void TakeMerged(RequestBroker::Request& request, std::vector<std::unique_ptr<RequestBroker::Request>>& into)
{
    // Nesting arises when requests A, B and C for one url become active together: A merges into B,
    // B into C, and C downloads. Called on C, this yields A, then B, both with empty Children. The
    // flat list matters because the worker queues only the direct children of a finished request.
    std::vector<std::unique_ptr<RequestBroker::Request>> children = std::move(request.Children);
    request.Children.clear();
    for (std::unique_ptr<RequestBroker::Request>& child : children) {
        TakeMerged(*child, into);
        into.push_back(std::move(child));
    }
}

std::unique_ptr<ImageBuffer> MakePlaceholder()
{
    auto placeholder = std::make_unique<ImageBuffer>(ImageRequest::PlaceholderSide, ImageRequest::PlaceholderSide);
    placeholder->SetGlyph(PlaceholderGlyphAt, PlaceholderGlyphAt, PlaceholderGlyph, White, White, White, Opaque);
    return placeholder;
}

} // namespace

ImageRequest::ImageRequest(std::string url, int width, int height, int listenerId, RequestListener* listener,
                           int identifier)
    : Request(RequestBroker::KindImage), width(width), height(height), url(std::move(url))
{
    ListenerID = listenerId;
    Listener = listener;
    Identifier = identifier;
}

ImageRequest::~ImageRequest()
{
    if (context) {
        HttpAbortRequest(context);
        HttpReleaseRequest(context);
    }
}

std::unique_ptr<ImageBuffer> ImageRequest::DecodePicture(const char* data, int length)
{
    int pictureWidth = 0;
    int pictureHeight = 0;
    const std::size_t size = static_cast<std::size_t>(length);
    // The declared sides are checked before decoding. The product is taken in long long because
    // 65535 x 65535 is 4294836225, past a 32-bit int; 2048 x 2048 still passes, 2049 x 2048 does
    // not.
    const bool tooLarge = PackedImageSides(data, size, pictureWidth, pictureHeight) &&
                          static_cast<long long>(pictureWidth) * pictureHeight > LargestPicturePixels;
    if (tooLarge) {
        std::printf("Image too large, %d x %d\n", pictureWidth, pictureHeight);
        std::fflush(stdout);
    }
    const auto pixels = tooLarge ? std::nullopt : UnpackImage(data, size, pictureWidth, pictureHeight);
    if (pixels && pictureWidth > 0 && pictureHeight > 0) {
        auto picture = std::make_unique<ImageBuffer>(pixels->data(), pictureWidth, pictureHeight);
        if (pictureWidth > KeptPictureSide || pictureHeight > KeptPictureSide)
            picture->ScaleTo(KeptPictureSide, KeptPictureSide, true, true);
        // A sliver that shrinks to nothing is not resized at all; it is no picture for any screen either.
        if (picture->width <= KeptPictureSide && picture->height <= KeptPictureSide)
            return picture;
    }
    return MakePlaceholder();
}

RequestBroker::Request* ImageRequest::FindIdenticalActive(const RequestBroker& broker) const
{
    for (const std::unique_ptr<RequestBroker::Request>& active : broker.ActiveRequests()) {
        if (active.get() == this || active->Kind != RequestBroker::KindImage)
            continue;
        const auto* image = dynamic_cast<const ImageRequest*>(active.get());
        // Only the url has to match: each merged request scales the shared picture to its own
        // width and height.
        if (image && image->url == url)
            return active.get();
    }
    return nullptr;
}

RequestBroker::StepResult ImageRequest::Step(RequestBroker& broker)
{
    if (const ImageBuffer* cached = broker.FindCachedImage(url)) {
        DeliverToAll(*cached);
        return RequestBroker::StepDone;
    }
    if (!context) {
        mergeTarget = FindIdenticalActive(broker);
        if (mergeTarget)
            return RequestBroker::StepMerged;
        context = HttpBeginRequest(nullptr, url.c_str(), nullptr, 0, false);
        HttpLimitReply(context, HttpPictureReplyBytes);
        return RequestBroker::StepPending;
    }
    if (!HttpPollRequest(context))
        return RequestBroker::StepPending;
    int status = 0;
    int length = 0;
    const HttpBody body(HttpFinishRequest(std::exchange(context, nullptr), &status, &length));
    // A reply that is no picture at all, past the limit of one or malformed, came but cannot be shown: it stands as
    // the placeholder like a picture that does not decode, and is not fetched again.
    if (status == HttpMalformedResponse) {
        DeliverToAll(broker.CacheImage(url, MakePlaceholder()));
        return RequestBroker::StepDone;
    }
    // Nothing is cached on this path, so a later request for the url downloads it again.
    if (!body || status != HttpOk)
        return RequestBroker::StepFailed;
    DeliverToAll(broker.CacheImage(url, DecodePicture(body.get(), length)));
    return RequestBroker::StepDone;
}

void ImageRequest::TakeResizedCopy(const ImageBuffer& picture)
{
    // The picture belongs to the cache, so a copy is scaled instead.
    auto copy = std::make_unique<ImageBuffer>(picture);
    copy->ScaleTo(width, height, true, true);
    Result = copy.release();
}

void ImageRequest::DeliverToAll(const ImageBuffer& picture)
{
    TakeResizedCopy(picture);
    std::vector<std::unique_ptr<RequestBroker::Request>> merged;
    TakeMerged(*this, merged);
    for (std::unique_ptr<RequestBroker::Request>& request : merged) {
        auto* image = dynamic_cast<ImageRequest*>(request.get());
        if (!image)
            continue;
        image->TakeResizedCopy(picture);
        // Goes back under Children, where the worker finds it and queues it for its own listener.
        Children.push_back(std::move(request));
    }
}

void ImageRequest::DiscardResult()
{
    Request::DiscardResult();
    // Result is a void pointer, so the cast is needed for the ImageBuffer destructor to run.
    delete static_cast<ImageBuffer*>(std::exchange(Result, nullptr));
}

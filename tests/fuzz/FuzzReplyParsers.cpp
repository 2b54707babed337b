// Any bytes as a save-server reply: every parser and the reply judgement either read them or refuse them, never
// throw, and what they read is whole.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/Client.h"
#include "client/ReplyParsers.h"

namespace {
constexpr std::size_t MaxInput = 1 << 16;

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

Client& Judge()
{
    static Client client;
    return client;
}
} // namespace

// The JSON library is built without frame pointers, so the sanitizer's fast unwinder takes whatever lies on the stack
// beyond its frames for return addresses: almost every allocation made inside the library then records a stack never
// seen before, and the sanitizer keeps every stack it records for the life of the process. Left at its default depth
// that table grows by about a kilobyte per input until the run hits its memory limit. Two frames (the allocator and
// its caller) are always sound and still name the allocation site in a report; the stack of a fault itself is
// unwound in full. ASAN_OPTIONS still overrides this.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > MaxInput)
        return 0;
    // Replies reach the parsers NUL-terminated.
    const std::string body(reinterpret_cast<const char*>(data), size);
    const int length = static_cast<int>(size);

    StatusParser status;
    void* token = status.ParseReply(body.c_str(), length);
    if (token != nullptr && token != reinterpret_cast<void*>(std::uintptr_t{1}))
        Fail("the status token is not 1");
    status.FreeResult(token);

    UserInfoParser profile;
    profile.FreeResult(profile.ParseReply(body.c_str(), length));

    SaveInfoParser record;
    if (auto* save = static_cast<OnlineSave*>(record.ParseReply(body.c_str(), length))) {
        const std::vector<std::string> tags = save->GetTags();
        if (!std::is_sorted(tags.begin(), tags.end()) || save->GetContent() != nullptr)
            Fail("a record came with unsorted tags or content");
        record.FreeResult(save);
    }

    CommentsParser comments("\bt");
    if (auto* list = static_cast<CommentList*>(comments.ParseReply(body.c_str(), length))) {
        for (const auto& comment : *list)
            if (!comment)
                Fail("a comment list holds no comment");
        comments.FreeResult(list);
    }

    for (const bool json : {true, false}) {
        const int verdict = Judge().EvaluateServerReply(body.c_str(), 200, json);
        if (verdict != 0 && verdict != 1)
            Fail("a judgement other than 0 or 1");
        if (verdict == 0 && !Judge().LastErrorText().empty())
            Fail("a success left a reason");
    }
    return 0;
}

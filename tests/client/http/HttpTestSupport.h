#pragma once

#include "base/Clock.h"
#include "client/http/HttpClient.h"

#include <gtest/gtest.h>

#include <string>

// Every request test starts the layer without a proxy and stops it afterwards.
class HttpLayer : public testing::Test
{
protected:
    void SetUp() override { HttpStartup(nullptr); }
    void TearDown() override { HttpCleanup(); }
};

// What a finished request gave.
struct HttpOutcome
{
    int status = 0;
    int length = -1;
    bool hasBody = false;
    std::string body;
};

inline HttpOutcome Finish(HttpRequestContext* context)
{
    HttpOutcome outcome;
    HttpBody body(HttpFinishRequest(context, &outcome.status, &outcome.length));
    outcome.hasBody = body != nullptr;
    if (body)
        outcome.body.assign(body.get(), static_cast<std::size_t>(outcome.length));
    return outcome;
}

// Polls until the condition holds or the request finishes; fails the test instead of hanging when neither happens.
template <typename Condition> bool PollUntil(HttpRequestContext* context, Condition condition)
{
    constexpr int SafetyMilliseconds = 20000;
    const int start = MonotonicMilliseconds();
    while (!condition()) {
        if (HttpPollRequest(context) != 0)
            return condition();
        if (MonotonicMilliseconds() - start > SafetyMilliseconds) {
            ADD_FAILURE() << "the condition never came";
            return false;
        }
        SleepMilliseconds(1);
    }
    return true;
}

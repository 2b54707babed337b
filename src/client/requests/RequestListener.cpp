/*
 * Numbers listeners from one process-wide atomic counter, unregisters them from the broker on
 * destruction and ignores both notices unless a subclass overrides them.
 */
#include "client/requests/RequestListener.h"

#include <atomic>

#include "client/requests/RequestBroker.h"

namespace {

std::atomic<int> nextListenerId{0};

} // namespace

RequestListener::RequestListener() : ListenerID(nextListenerId.fetch_add(1)) {}

RequestListener::~RequestListener()
{
    RequestBroker::Instance().UnregisterListener(this);
}

void RequestListener::OnRequestDone(void*, int) {}

void RequestListener::OnRequestFailed(int) {}

#pragma once

// An object that awaits results of the request broker. Each takes a new ListenerID when built, so that a result can
// never reach a newer object that happens to occupy the address of a destroyed one.
//
// A class that implements it must call RequestBroker::Instance().UnregisterListener(this) first thing in its own
// destructor: failure notices arrive on the broker's worker, and only unregistering waits for one in progress. The
// destructor here unregisters too, for classes that have nothing to tear down.
class RequestListener
{
public:
    RequestListener();
    virtual ~RequestListener();
    RequestListener(const RequestListener&) = delete;
    RequestListener& operator=(const RequestListener&) = delete;

    // Main thread. The listener takes the result; its type is that of the request kind that produced it.
    virtual void OnRequestDone(void* result, int identifier);
    // The broker's worker, with the broker's listener registry locked: it must not call into the broker.
    virtual void OnRequestFailed(int identifier);

    int ListenerID;
};

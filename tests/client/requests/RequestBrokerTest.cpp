/*
 * Drives the request broker with scripted requests that the tests steer through a shared Track:
 * setting release lets a request finish, while steps, discarded and deleted report what has become
 * of it. The broker is one process-wide object, so the tests that use it in this process begin
 * with ResetBroker. They then submit requests and wait: with DeliverUntil where a result has to
 * arrive on the testing thread, with WaitUntil where progress on the worker is enough. The last
 * test needs a process that really exits and runs its body in a child.
 */
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client/requests/BrokerTesting.h"

using namespace brokertest;

namespace {

using IntListener = RecordingListener<int>;
using Ending = ScriptedRequest::Ending;

// The track is released before it is even submitted, so its request can finish without a further
// signal from the test.
std::shared_ptr<Track> Released()
{
    auto track = std::make_shared<Track>();
    track->release = true;
    return track;
}

} // namespace

TEST(RequestBrokerThreads, DeliversOnThePollingThreadWithTheIdentifier)
{
    ResetBroker();
    IntListener listener;
    const auto track = Released();
    Broker().Submit(std::make_unique<ScriptedRequest>(track, Ending::Done, 42), &listener, 7);

    ASSERT_TRUE(DeliverUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(*listener.results[0], 42);
    EXPECT_EQ(listener.doneIdentifiers, std::vector<int>{7});
    EXPECT_EQ(listener.doneThreads[0], std::this_thread::get_id());
    // The deletion need not have happened by the time the result arrives, so it is waited for.
    EXPECT_TRUE(WaitUntil([&] { return track->deleted.load(); }));
    EXPECT_FALSE(track->discarded);
    EXPECT_EQ(listener.Failures(), 0U);
}

TEST(RequestBrokerThreads, ListenerThatGoesAwayGetsNothingAndNeitherDoesOneBuiltInItsPlace)
{
    ResetBroker();
    // Raw storage lets one listener end and the next begin at exactly the same address, which
    // separate objects would not promise. The alignas is needed because a plain char array may
    // start at any byte.
    alignas(IntListener) unsigned char storage[sizeof(IntListener)];
    auto* first = new (storage) IntListener;
    const auto firstTrack = std::make_shared<Track>();
    const auto secondTrack = std::make_shared<Track>();
    // Neither track is released yet, so both requests are still unfinished when their listener is
    // destroyed.
    Broker().Submit(std::make_unique<ScriptedRequest>(firstTrack, Ending::Done), first, 0);
    Broker().Submit(std::make_unique<ScriptedRequest>(secondTrack, Ending::Done), first, 0);
    EXPECT_TRUE(Broker().IsListenerRegistered(first->ListenerID, first));

    // The id must be copied out before the destructor runs, as the members may not be read
    // afterwards.
    const int firstId = first->ListenerID;
    first->~IntListener();
    EXPECT_FALSE(Broker().IsListenerRegistered(firstId, first));

    // A new listener at the very same address, with a new id.
    auto* second = new (storage) IntListener;
    firstTrack->release = true;
    secondTrack->release = true;
    ASSERT_TRUE(DeliverUntil([&] { return firstTrack->deleted && secondTrack->deleted; }));
    EXPECT_TRUE(firstTrack->discarded);
    EXPECT_TRUE(secondTrack->discarded);
    // The address matches but the id does not. A broker that compared addresses alone would hand
    // both results to this listener.
    EXPECT_TRUE(second->results.empty());
    second->~IntListener();
}

TEST(RequestBrokerThreads, FailuresReachTheListenerOnTheWorkerAndTheWorkerGoesOn)
{
    ResetBroker();
    IntListener listener;
    const auto failing = Released();
    const auto throwing = Released();
    const auto after = Released();
    Broker().Submit(std::make_unique<ScriptedRequest>(failing, Ending::Fail), &listener, 5);
    Broker().Submit(std::make_unique<ScriptedRequest>(throwing, Ending::Throw), &listener, 6);
    // This request follows one that fails and one that throws, so its result shows that the worker
    // survived both.
    Broker().Submit(std::make_unique<ScriptedRequest>(after, Ending::Done, 9), &listener, 0);

    ASSERT_TRUE(DeliverUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(*listener.results[0], 9);
    // The arrival of 9 says nothing about the failure callbacks, so they get a wait of their own.
    ASSERT_TRUE(WaitUntil([&] { return listener.Failures() == 2; }));
    EXPECT_EQ(listener.FailedIdentifiers(), (std::vector<int>{5, 6}));
    // Results arrive on the polling thread but failures arrive on the worker, so whatever a
    // listener changes in its failure callback needs protection against the other thread.
    for (const std::thread::id thread : listener.FailureThreads())
        EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_TRUE(failing->deleted);
    EXPECT_TRUE(throwing->deleted);
}

TEST(RequestBrokerThreads, OneListenerWithTwoRequestsHoldsTwoKeysAndLosesBoth)
{
    ResetBroker();
    IntListener listener;
    const auto track = std::make_shared<Track>();
    Broker().Submit(std::make_unique<ScriptedRequest>(track, Ending::Done), &listener, 0);
    // Submit has already registered the listener, so this is a second registration. The single
    // unregistration that follows has to remove both.
    Broker().RegisterListener(&listener);
    Broker().UnregisterListener(&listener);
    EXPECT_FALSE(Broker().IsListenerRegistered(listener.ListenerID, &listener));

    track->release = true;
    ASSERT_TRUE(DeliverUntil([&] { return track->deleted.load(); }));
    EXPECT_TRUE(listener.results.empty());
}

TEST(RequestBrokerThreads, AtMostSixAreActiveAndTheRestFollowInSubmissionOrder)
{
    ResetBroker();
    IntListener listener;
    std::vector<std::shared_ptr<Track>> tracks;
    for (int i = 0; i < 10; ++i) {
        tracks.push_back(std::make_shared<Track>());
        Broker().Submit(std::make_unique<ScriptedRequest>(tracks.back(), Ending::Done, i), &listener, 0);
    }
    // Once each of the first six has been stepped a few passes, the others would have been stepped too.
    const auto steppedAFewTimes = [&](int first, int last) {
        // Both ends of the range count: (0, 5) asks for at least three steps from each of six
        // requests, (6, 6) from just one.
        return WaitUntil([&] {
            for (int i = first; i <= last; ++i) {
                if (tracks[i]->steps < 3)
                    return false;
            }
            return true;
        });
    };
    ASSERT_TRUE(steppedAFewTimes(0, 5));
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(tracks[i]->steps, 0) << "request " << i;

    // Finishing request 0 frees one of the six places. It must go to request 6, the oldest one
    // waiting, while 7, 8 and 9 stay at zero steps.
    tracks[0]->release = true;
    ASSERT_TRUE(steppedAFewTimes(6, 6));
    for (int i = 7; i < 10; ++i)
        EXPECT_EQ(tracks[i]->steps, 0) << "request " << i;

    for (const auto& track : tracks)
        track->release = true;
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 10; }));
    // Request 0 was released while all the others were still held, so its result must come first.
    // The order of the rest is not checked.
    EXPECT_EQ(*listener.results[0], 0);
}

TEST(RequestBrokerThreads, WorkerStartsOnSubmissionEndsWhenIdleAndStartsAgain)
{
    ResetBroker();
    EXPECT_FALSE(Broker().WorkerRunning());
    IntListener listener;
    Broker().Submit(std::make_unique<ScriptedRequest>(Released(), Ending::Done, 1), &listener, 0);
    EXPECT_TRUE(Broker().WorkerRunning());
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 1; }));

    // The first worker has to end before the next submission, which would otherwise only show that
    // a running worker accepts more work.
    ASSERT_TRUE(IdleOutWorker());

    Broker().Submit(std::make_unique<ScriptedRequest>(Released(), Ending::Done, 2), &listener, 0);
    EXPECT_TRUE(Broker().WorkerRunning());
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 2; }));
    EXPECT_EQ(*listener.results[1], 2);
}

TEST(RequestBrokerThreads, WorkerWithActiveRequestsOutlastsItsIdleTime)
{
    ResetBroker();
    IntListener listener;
    const auto track = std::make_shared<Track>();
    Broker().Submit(std::make_unique<ScriptedRequest>(track, Ending::Done, 3), &listener, 0);
    ASSERT_TRUE(WaitUntil([&] { return track->steps > 0; }));
    // The clock is moved one second past the idle limit instead of waiting it out. The unreleased
    // request must keep the worker from counting as idle.
    AdvanceWallClock(static_cast<int>(RequestBroker::WorkerIdleSeconds) + 1);
    const int stepsThen = track->steps;
    // With 5 steps at the time of the jump, this waits for 8, so one pass already under way cannot
    // satisfy it.
    ASSERT_TRUE(WaitUntil([&] { return track->steps > stepsThen + 2; }));
    EXPECT_TRUE(Broker().WorkerRunning());

    track->release = true;
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 1; }));
}

TEST(RequestBrokerThreads, StopWorkerDropsTheActiveRequestsAndNeverHangs)
{
    ResetBroker();
    IntListener listener;
    const auto active = std::make_shared<Track>();
    Broker().Submit(std::make_unique<ScriptedRequest>(active, Ending::Done), &listener, 0);
    ASSERT_TRUE(WaitUntil([&] { return active->steps > 0; }));
    Broker().StopWorker();
    EXPECT_FALSE(Broker().WorkerRunning());
    // Nothing is waited for here: the request must already be discarded and deleted when
    // StopWorker returns.
    EXPECT_TRUE(active->discarded);
    EXPECT_TRUE(active->deleted);

    // A worker stopped while it is only starting stays stopped.
    std::vector<std::shared_ptr<Track>> waiting;
    // Many rounds let the stop fall at different moments of the worker's start.
    for (int i = 0; i < 200; ++i) {
        waiting.push_back(Released());
        Broker().Submit(std::make_unique<ScriptedRequest>(waiting.back(), Ending::Done), &listener, 0);
        Broker().StopWorker();
        ASSERT_FALSE(Broker().WorkerRunning());
    }

    // What was still waiting runs once a worker starts again.
    Broker().EnsureWorker();
    // Deletion is counted rather than delivery, since a request that was already active at one of
    // the stops is dropped without a result.
    ASSERT_TRUE(DeliverUntil([&] {
        for (const auto& track : waiting) {
            if (!track->deleted)
                return false;
        }
        return true;
    }));
    EXPECT_TRUE(active->deleted);
}

namespace {

// A window that the window manager still holds at exit, built before it first asks the broker for anything.
struct WindowHeldUntilExit
{
    IntListener listener;
    std::shared_ptr<Track> track = std::make_shared<Track>();
    // The window is complete before this call. Statics are destroyed in reverse order of
    // construction, so an ordinary static first made in here would be gone before the listener is.
    void Ask() { Broker().Submit(std::make_unique<ScriptedRequest>(track, Ending::Done), &listener, 0); }
};

} // namespace

TEST(RequestBrokerExitThreads, ListenersDestroyedAtExitStillFindTheBroker)
{
    // In this style the child runs the test binary afresh instead of continuing from a fork of a
    // process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The track is never released, so the request is still active when exit destroys the window. A
    // crash or a different exit code in the child fails the test.
    EXPECT_EXIT(
        {
            static WindowHeldUntilExit window;
            window.Ask();
            WaitUntil([] { return window.track->steps > 0; });
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

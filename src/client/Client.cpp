/*
 * Keeps the logged-in user, the listener list and the error text of each thread behind one lock,
 * and passes events on to the listeners. A change is made under the lock, which is released before
 * the listeners are called on the same thread.
 */
#include "client/Client.h"

#include <algorithm>

Client::Client(Settings settings) : settings(std::move(settings))
{
    ReadPreferencesFile();
}

void Client::SetLoggedInUser(const User& user)
{
    {
        // The inner scope ends the lock before the broadcast: the mutex is not recursive, so a
        // listener that calls GetLoggedInUser from its notification would otherwise block forever.
        const std::lock_guard lock(stateLock);
        loggedInUser.UserID = user.UserID;
        loggedInUser.Username = user.Username;
        loggedInUser.SessionID = user.SessionID;
        loggedInUser.SessionKey = user.SessionKey;
        loggedInUser.Elevation = user.Elevation;
    }
    BroadcastLoginChanged();
}

User Client::GetLoggedInUser() const
{
    const std::lock_guard lock(stateLock);
    return loggedInUser;
}

void Client::AttachListener(ClientListener* listener)
{
    const std::lock_guard lock(stateLock);
    listenerList.push_back(listener);
}

void Client::DetachListener(ClientListener* listener)
{
    const std::lock_guard lock(stateLock);
    // Removes one entry at most: a listener attached twice stays attached once, and an unknown one
    // changes nothing.
    const auto found = std::find(listenerList.begin(), listenerList.end(), listener);
    if (found != listenerList.end())
        listenerList.erase(found);
}

// Gives the broadcasts a copy of the list to walk, since they call the listeners without the lock.
// The copy holds the bare pointers and owns none of the listeners.
std::vector<ClientListener*> Client::ListenersSnapshot() const
{
    const std::lock_guard lock(stateLock);
    return listenerList;
}

void Client::BroadcastUpdateAvailable()
{
    for (ClientListener* listener : ListenersSnapshot())
        listener->NotifyUpdateAvailable(this);
}

void Client::BroadcastLoginChanged()
{
    for (ClientListener* listener : ListenersSnapshot())
        listener->NotifyLoginChanged(this);
}

void Client::BroadcastMotdChanged()
{
    for (ClientListener* listener : ListenersSnapshot())
        listener->NotifyMotdChanged(this);
}

void Client::BroadcastNotification(const ServerNotice& notice)
{
    for (ClientListener* listener : ListenersSnapshot())
        listener->NotifyNewNotification(this, notice);
}

std::string Client::LastErrorText() const
{
    const std::lock_guard lock(stateLock);
    // Looked up with find rather than operator[], which would add an entry and cannot be used in a
    // const method.
    const auto found = errorTexts.find(std::this_thread::get_id());
    return found == errorTexts.end() ? std::string() : found->second;
}

void Client::SetLastError(std::string text)
{
    const std::lock_guard lock(stateLock);
    // An empty text needs no entry, so threads that come and go leave nothing behind once their calls succeed.
    if (text.empty())
        errorTexts.erase(std::this_thread::get_id());
    else
        errorTexts[std::this_thread::get_id()] = std::move(text);
}

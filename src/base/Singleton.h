#pragma once

// A process-wide object: built on first use (safely, whichever thread comes first) and destroyed at exit, after
// everything built later. A class derives from Singleton<itself> and befriends it when its constructor is private.
template <typename T> class Singleton
{
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};

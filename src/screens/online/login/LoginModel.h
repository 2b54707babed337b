#pragma once

#include "client/User.h"

#include <string>
#include <vector>

class Client;
class LoginView;

// The state of one login screen: the status text the views show and the user the last attempt returned.
class LoginModel
{
public:
    explicit LoginModel(Client& client);
    virtual ~LoginModel() = default;
    LoginModel(const LoginModel&) = delete;
    LoginModel& operator=(const LoginModel&) = delete;

    // Blocks until the server has answered.
    void SignIn(std::string username, std::string password);
    std::string StatusText() const { return statusMessage; }
    bool IsSignedIn() const { return signedIn; }
    User SignedInUser() const { return candidateUser; }
    void AttachView(LoginView* view);

private:
    void NotifyStatus();

    Client& client;
    std::vector<LoginView*> views;
    std::string statusMessage;
    bool signedIn = false;
    // Emptied by every attempt, so a failed one leaves nobody to log in.
    User candidateUser;
};

// A ban reply with the sentence that tells where to read the whole reason.
std::string ExplainBan(const std::string& text, const std::string& webAddress);

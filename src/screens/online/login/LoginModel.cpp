/*
 * Runs one sign-in attempt at a time against the client and reports its progress to the views as a
 * status text, rewording ban replies on the way.
 */
#include "screens/online/login/LoginModel.h"

#include "client/Client.h"
#include "screens/online/login/LoginView.h"

#include <utility>

namespace {

constexpr char BanSentence[] = ". Ban expire in";

} // namespace

std::string ExplainBan(const std::string& text, const std::string& webAddress)
{
    // Must match the reply letter for letter. "Banned. Ban expire in 3 days" keeps "Banned" and "
    // 3 days", with the new wording between them; other texts pass unchanged.
    const std::string sentence = BanSentence;
    const std::size_t at = text.find(sentence);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + ". Login at " + webAddress + " in order to see the full ban reason. Ban expires in" +
           text.substr(at + sentence.size());
}

LoginModel::LoginModel(Client& client) : client(client) {}

void LoginModel::AttachView(LoginView* view)
{
    views.push_back(view);
}

void LoginModel::SignIn(std::string username, std::string password)
{
    statusMessage = "Logging in...";
    // Cleared before the first notification, since a view closes the screen as soon as it sees a
    // signed-in model.
    signedIn = false;
    NotifyStatus();

    if (client.Authenticate(username, password, candidateUser) == 0) {
        statusMessage = "Logged in";
        signedIn = true;
    } else {
        statusMessage = ExplainBan(client.LastErrorText(), "http://" + client.GetServerSettings().saveServerHost);
    }
    NotifyStatus();
}

void LoginModel::NotifyStatus()
{
    for (LoginView* view : views)
        view->StatusUpdated(this);
}

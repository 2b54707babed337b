#include "shell/FatalError.h"

#include "shell/SdlFrontEnd.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a program with the fault handlers set did when a fault signal came: what it wrote after the signal (empty when
// it never went on) and its exit status. Without a surface the screen ends the program with -1 at once.
struct Outcome
{
    std::string wrote;
    int status = 0;
};

Outcome RunWithFaultFrom(bool anotherProcess)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {"no pipe", -1};
    const pid_t program = fork();
    if (program == 0) {
        close(channel[0]);
        ui::WindowManager::Instance().SetSurface(nullptr);
        SdlFrontEnd frontEnd;
        InstallFatalSignalHandlers(frontEnd);
        if (anotherProcess) {
            const pid_t sender = fork();
            if (sender == 0) {
                kill(getppid(), SIGSEGV);
                _exit(0);
            }
            // The signal has come by the time the wait returns.
            waitpid(sender, nullptr, 0);
        } else {
            raise(SIGSEGV);
        }
        if (write(channel[1], "went on", 7) != 7)
            _exit(3);
        ShowPendingFatalErrorScreen();
        _exit(0);
    }
    close(channel[1]);
    Outcome outcome;
    char buffer[16];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        outcome.wrote.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(program, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return outcome;
}

} // namespace

// A fault of the program itself enters the screen where it happened. One that another process sends may come in the
// middle of a call into the display, whose lock the screen would wait for: the program goes on and the frame loop's
// next round shows the screen.
TEST(FatalSignals, OneSentByAnotherProcessIsShownByTheFrameLoop)
{
    const Outcome own = RunWithFaultFrom(false);
    EXPECT_EQ(own.wrote, "");
    EXPECT_EQ(own.status, 255);

    const Outcome sent = RunWithFaultFrom(true);
    EXPECT_EQ(sent.wrote, "went on");
    EXPECT_EQ(sent.status, 255);
}

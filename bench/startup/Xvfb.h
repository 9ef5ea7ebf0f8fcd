/*
 * The constructor forks, runs the X server on a pipe and waits until the server writes the display
 * number it chose, so display is ready for use once the object exists. The destructor asks the
 * server to end and reaps it. Setup errors go to fail, which prints the reason and exits with
 * status 1.
 */
#pragma once
// An Xvfb of the benchmarks' own, on the first free display, ended with the object.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

[[noreturn]] inline void fail(const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(1);
}

struct Xvfb {
    pid_t pid = -1;
    std::string display;

    Xvfb()
    {
        int fds[2];
        if (pipe(fds) != 0) fail("no pipe");
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent gives up its own write end, or read would never see end of file if the child
        // died without reporting.
        close(fds[1]);
        char buf[32] = {};
        ssize_t n = 0, got;
        while (n < ssize_t(sizeof buf - 1) && (got = read(fds[0], buf + n, sizeof buf - 1 - n)) > 0) {
            n += got;
            if (std::memchr(buf, '\n', size_t(n))) break;
        }
        close(fds[0]);
        if (n <= 0) fail("Xvfb did not start (is it installed?)");
        display = ":" + std::to_string(std::atoi(buf));
    }
    ~Xvfb()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

}  // namespace bench

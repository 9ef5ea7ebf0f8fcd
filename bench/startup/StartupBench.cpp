// Start-up of the game against a bare Qt Widgets window, side by side on one Xvfb display:
// each is started in turn, timed from process start to its first top-level window being
// mapped, its resident memory read there and once more a moment later, when the menu has
// settled; then it is ended. Prints the medians and the ratios.
//   bench_startup [-n RUNS] [-- GAME [ARG...]]
// The game runs with a home folder of its own, made fresh for the run, so every start after
// the first (a warm-up, which also creates the game folder) finds the same game folder.
#include "startup/Xvfb.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using bench::fail;
using bench::Xvfb;
using Clock = std::chrono::steady_clock;
constexpr int kSettleMs = 700;
constexpr double kLimit = 2.0;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}


// Resident memory of a process, in KiB (0 once it is gone).
long residentKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Watches the display for top-level windows being mapped.
class MapWatch {
public:
    explicit MapWatch(const std::string& display)
    {
        conn_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(conn_)) fail("cannot open display " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
    }
    ~MapWatch() { xcb_disconnect(conn_); }

    // Waits for the next top-level window mapped; nothing when the process ends or time runs out.
    std::optional<xcb_window_t> next(pid_t pid, int timeoutMs)
    {
        const auto t0 = Clock::now();
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                std::optional<xcb_window_t> mapped;
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                    if (!m->override_redirect) mapped = m->window;
                }
                std::free(e);
                if (mapped) return mapped;
            }
            if (xcb_connection_has_error(conn_)) fail("lost the display");
            int status;
            if (waitpid(pid, &status, WNOHANG) == pid) return std::nullopt;
            if (msSince(t0) > timeoutMs) return std::nullopt;
            pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
            poll(&p, 1, 20);
        }
    }

    std::string title(xcb_window_t w)
    {
        auto cookie = xcb_get_property(conn_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* r = xcb_get_property_reply(conn_, cookie, nullptr);
        std::string t;
        if (r) {
            t.assign(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
            std::free(r);
        }
        return t;
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }

    xcb_connection_t* conn_;
    xcb_window_t root_;
};

struct Sample {
    double ms = 0;
    long rss = 0, settledRss = 0;
    std::string title;
};

void endProcess(pid_t pid)
{
    kill(-pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

Sample startOnce(MapWatch& watch, const std::vector<std::string>& cmd, const std::string& what)
{
    std::vector<char*> argv;
    for (const std::string& a : cmd) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        setpgid(0, 0);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    const auto window = watch.next(pid, 20000);
    Sample s;
    s.ms = msSince(t0);
    if (!window) {
        endProcess(pid);
        fail(what + " ended or hung before showing a window");
    }
    s.rss = residentKiB(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    s.settledRss = residentKiB(pid);
    s.title = watch.title(*window);
    endProcess(pid);
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F>
double medianOf(const std::vector<Sample>& s, F field)
{
    std::vector<double> v;
    for (const Sample& x : s) v.push_back(double(field(x)));
    return median(v);
}

std::string freshFolder()
{
    char tmpl[] = "/tmp/orx-startup-XXXXXX";
    if (!mkdtemp(tmpl)) fail("cannot make a temporary folder");
    return tmpl;
}

void removeTree(const std::string& path)
{
    if (path.rfind("/tmp/orx-startup-", 0) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("rm", "rm", "-rf", "--", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 21;
    std::vector<std::string> game = {ORX_GAME_PROGRAM};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-n" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--" && i + 1 < argc) {
            game.assign(argv + i + 1, argv + argc);
            break;
        } else {
            std::fprintf(stderr, "usage: bench_startup [-n RUNS] [-- GAME [ARG...]]\n");
            return 2;
        }
    }
    const std::vector<std::string> bare = {ORX_BARE_PROGRAM};

    const std::string home = freshFolder();
    const std::string runtime = home + "/runtime";
    mkdir(runtime.c_str(), 0700);
    Xvfb x;
    setenv("DISPLAY", x.display.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        unsetenv(v);

    MapWatch watch(x.display);
    // The warm-ups fill the file cache and make the game folder.
    startOnce(watch, bare, "the bare window");
    const std::string gameTitle = startOnce(watch, game, "the game").title;

    std::vector<Sample> b, g;
    for (int i = 0; i < runs; ++i) {
        b.push_back(startOnce(watch, bare, "the bare window"));
        g.push_back(startOnce(watch, game, "the game"));
        if (g.back().title != gameTitle) fail("the game showed \"" + g.back().title + "\" instead of \"" + gameTitle + "\"");
    }
    removeTree(home);

    const double bt = medianOf(b, [](const Sample& s) { return s.ms; }), gt = medianOf(g, [](const Sample& s) { return s.ms; });
    const double br = medianOf(b, [](const Sample& s) { return s.rss; }), gr = medianOf(g, [](const Sample& s) { return s.rss; });
    const double bs = medianOf(b, [](const Sample& s) { return s.settledRss; });
    const double gs = medianOf(g, [](const Sample& s) { return s.settledRss; });
    // Each game start beside the bare start just before it: the machine's load drifts less
    // within a pair than over the whole run.
    std::vector<double> pairs;
    for (size_t i = 0; i < g.size(); ++i) pairs.push_back(g[i].ms / b[i].ms);
    std::sort(pairs.begin(), pairs.end());

    std::printf("Start-up to the first window mapped, medians of %d alternated runs on Xvfb %s\n", runs, x.display.c_str());
    std::printf("game window: \"%s\"\n\n", gameTitle.c_str());
    std::printf("%-12s %10s %18s %24s\n", "", "time ms", "resident KiB", "resident KiB 0.7 s on");
    std::printf("%-12s %10.1f %18.0f %24.0f\n", "bare window", bt, br, bs);
    std::printf("%-12s %10.1f %18.0f %24.0f\n", "game", gt, gr, gs);
    std::printf("%-12s %9.2fx %17.2fx %23.2fx\n\n", "game / bare", gt / bt, gr / br, gs / bs);
    std::printf("each start against the bare one before it: median %.2fx, quartiles %.2fx to %.2fx\n", median(pairs),
                pairs[pairs.size() / 4], pairs[pairs.size() * 3 / 4]);
    const bool fast = gt / bt <= kLimit, small = gr / br <= kLimit && gs / bs <= kLimit;
    std::printf("time to the first window %s %.0fx the bare window's\n", fast ? "within" : "ABOVE", kLimit);
    std::printf("resident memory %s %.0fx the bare window's\n", small ? "within" : "ABOVE", kLimit);
    return 0;
}

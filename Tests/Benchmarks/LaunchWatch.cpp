// Starts a program and tells how long it took to put its first window on screen: from just
// before the program is executed to the first drawing into a mapped top-level window of the
// kind asked for, as the X server reports it to a compositing manager (DAMAGE). Prints
//   pid=<child pid> map_ms=<first map> frame_ms=<first drawing>
// and leaves the program running, its output sent to our standard error. Exit status 0 when both were seen in time, 1 when the time
// ran out or the program ended first, 2 for unusable arguments or no X display.
//
//   corvane-launch-watch [--dock] [--timeout SECONDS] -- PROGRAM [ARG...]
//
// --dock waits for a window of the dock type (the notch panel) and ignores the others.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

namespace {

double nowMs()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1000.0 + double(time.tv_nsec) / 1e6;
}

bool isDock(Display *display, Window window)
{
    static const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    static const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, type, 0, 16, False, XA_ATOM, &actualType, &format, &count, &after, &data)
            != Success
        || !data)
        return false;
    bool found = false;
    const auto *atoms = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 0; i < count && format == 32; ++i)
        found = found || atoms[i] == dock;
    XFree(data);
    return found;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    // A window may be gone before its properties are read.
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    bool dockOnly = false;
    double timeoutSeconds = 60;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--dock") == 0)
            dockOnly = true;
        else if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc)
            timeoutSeconds = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc || !(timeoutSeconds > 0)) {
        std::fprintf(stderr, "usage: %s [--dock] [--timeout SECONDS] -- PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }

    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "launch-watch: no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        // The program's output goes where ours would err, so a reader of our one line does not
        // wait for the program to end.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[first], argv + first);
        std::perror("launch-watch: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("launch-watch: fork");
        return 2;
    }

    // Drawing can only reach a window once it is mapped, so watching each new window from its
    // creation misses nothing.
    std::set<Window> watched;
    Window target = None;
    double mapMs = -1;
    double frameMs = -1;
    const double deadline = start + timeoutSeconds * 1000;
    while (frameMs < 0) {
        while (XPending(display) > 0 && frameMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                watched.insert(event.xcreatewindow.window);
            } else if (event.type == MapNotify && target == None && watched.contains(event.xmap.window)) {
                if (!dockOnly || isDock(display, event.xmap.window)) {
                    target = event.xmap.window;
                    mapMs = nowMs() - start;
                }
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                XDamageSubtract(display, damage.damage, None, None);
                if (target != None && damage.drawable == target)
                    frameMs = nowMs() - start;
            }
        }
        if (frameMs >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "launch-watch: the program ended before its window showed\n");
            return 1;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            std::printf("pid=%d map_ms=%.0f frame_ms=-1\n", int(child), mapMs);
            return 1;
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, int(left < 100 ? left : 100));
    }
    std::printf("pid=%d map_ms=%.1f frame_ms=%.1f\n", int(child), mapMs, frameMs);
    std::fflush(stdout);
    XCloseDisplay(display);
    return 0;
}

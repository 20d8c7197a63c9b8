// Starts a program under an X server and reports, from outside the program,
// when each of its top-level windows is first drawn.
//
// It watches the root window for top-level windows being mapped and puts an
// X DAMAGE monitor on each: a window counts as drawn once the program has
// put pixels on all of its area (the bounding box of the damage covers the
// window). Windows are numbered in the order they are drawn. Each drawn
// window except the last awaited one is answered at once with the window
// manager's close request (WM_DELETE_WINDOW), as a user closing it would;
// the last one is closed the same way, which ends a well-behaved program.
// The peak resident memory is the child's ru_maxrss, the figure that
// /usr/bin/time -f %M prints.
//
// usage: firstpaint WINDOWS PROGRAM [ARGS...]
// prints: drawn_ms=<t1>,<t2>,... maxrss_kb=<n>   (times from exec)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Watched {
    int width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // damage bounding box
    bool any = false;
    bool drawn = false;
};

void closeWindow(Display* dpy, Window w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XFlush(dpy);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstpaint WINDOWS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int awaited = std::atoi(argv[1]);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "firstpaint: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    std::map<Window, Watched> windows;
    std::vector<double> drawnAt;
    const double deadline = start + 30000;
    bool timedOut = false;
    int status = 0;
    rusage usage{};
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
                XWindowAttributes attr;
                if (!XGetWindowAttributes(dpy, ev.xmap.window, &attr))
                    continue;
                Watched& w = windows[ev.xmap.window];
                w.width = attr.width;
                w.height = attr.height;
                XDamageCreate(dpy, ev.xmap.window, XDamageReportRawRectangles);
            } else if (ev.type == ConfigureNotify && windows.count(ev.xconfigure.window)) {
                Watched& w = windows[ev.xconfigure.window];
                w.width = ev.xconfigure.width;
                w.height = ev.xconfigure.height;
            } else if (ev.type == damageEvent + XDamageNotify) {
                const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&ev);
                auto found = windows.find(d->drawable);
                if (found == windows.end() || found->second.drawn)
                    continue;
                Watched& w = found->second;
                const XRectangle& r = d->area;
                const int rx1 = r.x + r.width, ry1 = r.y + r.height;
                if (!w.any) {
                    w.x0 = r.x, w.y0 = r.y, w.x1 = rx1, w.y1 = ry1;
                    w.any = true;
                } else {
                    w.x0 = std::min(w.x0, static_cast<int>(r.x));
                    w.y0 = std::min(w.y0, static_cast<int>(r.y));
                    w.x1 = std::max(w.x1, rx1);
                    w.y1 = std::max(w.y1, ry1);
                }
                if (w.x0 <= 0 && w.y0 <= 0 && w.x1 >= w.width && w.y1 >= w.height) {
                    w.drawn = true;
                    drawnAt.push_back(nowMs() - start);
                    // Answer the window: the earlier ones as a user would,
                    // the last awaited one ends the program.
                    closeWindow(dpy, d->drawable);
                }
            }
        }
        pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child)
            break;
        if (nowMs() > deadline) {
            timedOut = true;
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 5);
    }
    XCloseDisplay(dpy);

    std::printf("drawn_ms=");
    for (size_t i = 0; i < drawnAt.size(); ++i)
        std::printf("%s%.1f", i ? "," : "", drawnAt[i]);
    std::printf(" maxrss_kb=%ld\n", usage.ru_maxrss);
    if (timedOut || static_cast<int>(drawnAt.size()) < awaited) {
        std::fprintf(stderr, "firstpaint: %zu of %d windows drawn%s\n", drawnAt.size(), awaited,
                     timedOut ? " before the time-out" : "");
        return 1;
    }
    return 0;
}

#pragma once

// An Xvfb of the test's own, and a connection to it, for tests of what talks
// to an X server.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <string>

namespace veltra {

class PrivateXServer {
public:
    // Started, with a free display number of its own choosing; Connected()
    // says whether it answered.
    PrivateXServer() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        char number[16] = {};
        const ssize_t got = read(pipeEnds[0], number, sizeof number - 1);
        close(pipeEnds[0]);
        if (got <= 0) return;
        display_ = ":" + std::string(number, number + got - (number[got - 1] == '\n' ? 1 : 0));
        connection_ = xcb_connect(display_.c_str(), nullptr);
    }
    ~PrivateXServer() {
        if (connection_) xcb_disconnect(connection_);
        Kill();
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool Connected() const { return connection_ && !xcb_connection_has_error(connection_); }
    xcb_connection_t* Connection() const { return connection_; }
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }
    const std::string& Display() const { return display_; }

    // Ends the server, as when the display goes away under its clients.
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace veltra

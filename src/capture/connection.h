// Connection control: whether the machine counts as online, the start and
// end of download sessions, "Stop", "Stay ready", "Hang up once finished",
// the connection watch, and the system's proxy settings. There is no dial-up
// here: a connection layer says whether the machine is online (always, by
// default) and hangs up when asked.
#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "capture/download_manager.h"

namespace quillop::capture {

class ConnectionLayer {
public:
    virtual ~ConnectionLayer() = default;
    virtual bool IsOnline() { return true; }
    virtual void HangUp() {}
};

// Proxy settings found on the system (the proxy variables of the
// environment); `use` says whether a proxy is in use.
struct SystemProxy {
    bool use = false;
    std::string http, http_port, http_user, http_password;
    std::string ftp, ftp_port, ftp_user, ftp_password;
    std::string socks, socks_port, socks_user, socks_password;
    std::string without;  // ";"-separated beginnings of addresses
};
// Reads the variables through `get` (getenv by default). A proxy whose port
// is free on this machine is not running here: the answer is then false.
SystemProxy DetectSystemProxy(const std::function<const char*(const char*)>& get = {});

class ConnectionControl : public QObject {
    Q_OBJECT
public:
    ConnectionControl(store::Store& store, DownloadManager& manager, ConnectionLayer* layer = nullptr,
                      QObject* parent = nullptr);

    bool IsConnectionUp();
    // "Download": starts a session at once when online.
    void StartSession();
    // The session has nothing more to do. Nothing happens with "Stay
    // ready" on, unless `forced` ("Hang up now").
    void EndOfSession(bool forced = false);
    // "Hang up now".
    void HangUpNow();
    // " Stop ": no new transfers while on.
    void SetStop(bool on);
    bool stop() const { return stop_; }

    bool keep_ready() const { return store_.options().KeepReady; }
    void set_keep_ready(bool on);
    void set_hang_up_when_finished(bool on) { store_.options().HangUpWhenFinished = on; }
    bool session_running() const { return session_running_; }
    // The hints left by the last session: its figures, and how it ended.
    const std::string& last_session_text() const { return last_session_; }
    const std::string& stop_hint() const { return stop_hint_; }
    // The watch's interval now (ms).
    int watch_interval() const { return watch_.interval(); }

    std::function<void()> on_session_end;

private:
    void Watch();

    store::Store& store_;
    DownloadManager& manager_;
    ConnectionLayer default_layer_;
    ConnectionLayer* layer_;
    QTimer watch_;
    bool stop_ = false;
    bool session_running_ = false;
    double connection_start_ = 0;
    std::string last_session_, stop_hint_;
};

}  // namespace quillop::capture

/*
 * Decides whether the machine counts as online and drives the download manager's sessions. The
 * constructor wires the manager's session-end and connection-up callbacks back into this object
 * and starts a timer that has the manager check for time-outs. EndOfSession is reached from the
 * manager or from HangUpNow. It hangs up when the options ask, builds the last-session summary and
 * the stop hint, then ends the manager's session and calls on_session_end. DetectSystemProxy
 * separately reads the proxy variables of the environment into a SystemProxy.
 */
#include "capture/connection.h"

#include <QTcpServer>
#include <QUrl>
#include <cmath>
#include <cstdlib>

#include "base/clock.h"
#include "store/status_texts.h"
#include "base/text.h"
#include "language/texts.h"

namespace quillop::capture {

using language::Format;
using language::Msg;
using store::DurationText;

namespace {

// The watch ticks every second while online and every three seconds otherwise; Watch picks between
// the two on each tick.
constexpr int kWatchOnlineMs = 1000;
constexpr int kWatchOfflineMs = 3000;

struct ProxyParts {
    std::string host, port, user, password;
};

ProxyParts ParseProxy(const std::string& value) {
    ProxyParts p;
    if (value.empty()) return p;
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(value));
    p.host = url.host().toStdString();
    p.port = url.port() > 0 ? std::to_string(url.port()) : "8080";
    p.user = url.userName(QUrl::FullyDecoded).toStdString();
    p.password = url.password(QUrl::FullyDecoded).toStdString();
    return p;
}

bool PortFreeHere(const std::string& port) {
    bool ok = false;
    const int n = QString::fromStdString(port).toInt(&ok);
    // A port outside 1..65535 or not a number counts as busy. Otherwise the port is free exactly
    // when a listener can bind it, and the probe is closed again when it goes out of scope.
    if (!ok || n <= 0 || n > 65535) return false;
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, static_cast<quint16>(n));
}

}  // namespace

SystemProxy DetectSystemProxy(const std::function<const char*(const char*)>& get) {
    // Each variable is read in its lower-case spelling first; an unset or empty one falls back to
    // the upper-case spelling.
    auto read = [&](const char* lower, const char* upper) -> std::string {
        const char* v = get ? get(lower) : std::getenv(lower);
        if (!v || !*v) v = get ? get(upper) : std::getenv(upper);
        return v ? std::string(v) : std::string();
    };
    SystemProxy out;
    const std::string all = read("all_proxy", "ALL_PROXY");
    ProxyParts http = ParseProxy(read("http_proxy", "HTTP_PROXY"));
    // The HTTP proxy falls back to the HTTPS variable, and FTP falls back to the HTTP parts.
    if (http.host.empty()) http = ParseProxy(read("https_proxy", "HTTPS_PROXY"));
    ProxyParts ftp = ParseProxy(read("ftp_proxy", "FTP_PROXY"));
    if (ftp.host.empty()) ftp = http;
    if (StartsWith(Lower(all), "socks")) {
        const ProxyParts socks = ParseProxy(all);
        out.socks = socks.host;
        out.socks_port = socks.port == "8080" && all.find(':', 8) == std::string::npos ? "1080" : socks.port;
        out.socks_user = socks.user;
        out.socks_password = socks.password;
    } else if (http.host.empty()) {
        // When all_proxy is not a socks URL, it stands in for a missing HTTP/HTTPS proxy, and for
        // FTP too when FTP is still empty.
        http = ParseProxy(all);
        if (ftp.host.empty()) ftp = http;
    }
    out.http = http.host;
    out.http_port = http.port;
    out.http_user = http.user;
    out.http_password = http.password;
    out.ftp = ftp.host;
    out.ftp_port = ftp.port;
    out.ftp_user = ftp.user;
    out.ftp_password = ftp.password;
    std::string without = read("no_proxy", "NO_PROXY");
    // no_proxy's commas become semicolons to fit the ';'-separated `without` list.
    for (char& c : without) {
        if (c == ',') c = ';';
    }
    out.without = without;
    out.use = !out.http.empty() || !out.socks.empty();
    // A proxy on a port nobody listens to here is not a local proxy that
    // runs; a remote host is taken at its word.
    const bool local = out.http == "localhost" || out.http == "127.0.0.1" || out.http == "::1";
    if (out.use && local && PortFreeHere(out.http_port)) out.use = false;
    return out;
}

ConnectionControl::ConnectionControl(store::Store& store, DownloadManager& manager, ConnectionLayer* layer,
                                     QObject* parent)
    : QObject(parent), store_(store), manager_(manager), layer_(layer ? layer : &default_layer_) {
    // The manager's keep-ready flag starts from the stored option; set_keep_ready keeps both in
    // step afterwards.
    manager_.set_keep_ready(store_.options().KeepReady);
    manager_.on_session_end = [this] { EndOfSession(); };
    manager_.connection_up = [this] { return IsConnectionUp(); };
    connect(&watch_, &QTimer::timeout, this, &ConnectionControl::Watch);
    watch_.start(kWatchOnlineMs);
}

// Without a modem connection the machine is always up; with one, the layer decides, and the
// default layer always answers online.
bool ConnectionControl::IsConnectionUp() { return !store_.options().ConnectByModem || layer_->IsOnline(); }

void ConnectionControl::set_keep_ready(bool on) {
    store_.options().KeepReady = on;
    manager_.set_keep_ready(on);
}

void ConnectionControl::StartSession() {
    stop_ = false;
    manager_.set_stop(false);
    if (!IsConnectionUp()) return;  // a later layer may dial and start it then
    session_running_ = true;
    // With connection_start_ at 0, EndOfSession picks the "@ConnectionOver" hint rather than a
    // duration.
    connection_start_ = 0;
    manager_.StartSession();
}

void ConnectionControl::EndOfSession(bool forced) {
    // Ready to download, a session goes on even when " Stop " holds back
    // new transfers: they start again once it is off.
    if (!forced && keep_ready() && manager_.running_session()) return;
    if (store_.options().HangUpWhenFinished && store_.options().ConnectByModem) layer_->HangUp();
    char speed[32];
    // The speed is shown in KB/s with two decimals, so 3584 bytes per second gives "3.50".
    std::snprintf(speed, sizeof speed, "%.2f", manager_.speed() / 1024.0);
    // The summary parts are separated by "\r". Bytes are cut to whole KB, so 5000 bytes shows as
    // 4.
    last_session_ = Msg("@LastConnection") + "\r" + std::to_string(manager_.bytes() / 1024) + " " +
                    Msg("@KB") + "\r" + speed + " " + Msg("@KBs") + "\r" +
                    DurationText(manager_.RemainingTime());
    // The elapsed time times 1440 gives the minutes shown, rounded, so Now() and connection_start_
    // are counted in days; a difference of 0.01 gives 14.
    stop_hint_ = connection_start_ > 0
                     ? Format(Msg("@LastConnectDuration"),
                              {std::to_string(std::llround((Now() - connection_start_) * 1440))})
                     : Msg("@ConnectionOver");
    // State is reset before EndSession and the callback, so both already see a finished session.
    connection_start_ = 0;
    stop_ = false;
    session_running_ = false;
    manager_.EndSession();
    if (on_session_end) on_session_end();
}

void ConnectionControl::HangUpNow() {
    if (store_.options().ConnectByModem) layer_->HangUp();
    // The end is forced, so the session ends even with "Stay ready" on.
    EndOfSession(true);
}

void ConnectionControl::SetStop(bool on) {
    stop_ = on;
    manager_.set_stop(on);
}

void ConnectionControl::Watch() {
    // Each tick picks its next interval from the connection state, then lets the manager check its
    // time-outs.
    watch_.setInterval(IsConnectionUp() ? kWatchOnlineMs : kWatchOfflineMs);
    manager_.CheckTimeOut();
}

}  // namespace quillop::capture

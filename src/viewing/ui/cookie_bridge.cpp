/*
 * Keeps cookies in step between the browser's cookie store and the capture loop's jar. Each cookie
 * the browser adds or removes goes straight to the jar, as its raw form at an address built from
 * its domain, path and secure flag. The other way, PushJar reads the jar's tab-separated lines and
 * hands the browser each line it has not pushed before. JarMayHaveChanged batches those pushes
 * with a 500 ms single-shot timer, and the constructor pushes once at the start.
 */
#include "viewing/ui/cookie_bridge.h"

#include <QDateTime>
#include <QNetworkCookie>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <vector>

#include "base/text.h"
#include "capture/curl_loop.h"

namespace quillop::viewing {

namespace {

// The address a cookie belongs to, for the jar.
std::string AddressOf(const QNetworkCookie& c) {
    QString host = c.domain();
    if (host.startsWith(QLatin1Char('.'))) host.remove(0, 1);
    if (host.isEmpty()) return {};
    const QString path = c.path().isEmpty() ? QStringLiteral("/") : c.path();
    return (c.isSecure() ? "https://" : "http://") + host.toStdString() + path.toStdString();
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> f;
    for (size_t s = 0;;) {
        const size_t e = line.find('\t', s);
        // At the last field the length is npos, so substr takes the rest of the line.
        f.push_back(line.substr(s, e == std::string::npos ? e : e - s));
        if (e == std::string::npos) return f;
        s = e + 1;
    }
}

}  // namespace

CookieBridge::CookieBridge(QWebEngineCookieStore* browser, capture::CurlLoop& jar, QObject* parent)
    : QObject(parent), browser_(browser), jar_(jar) {
    connect(browser_, &QWebEngineCookieStore::cookieAdded, this, &CookieBridge::OnAdded);
    connect(browser_, &QWebEngineCookieStore::cookieRemoved, this, &CookieBridge::OnRemoved);
    push_.setSingleShot(true);
    push_.setInterval(500);
    connect(&push_, &QTimer::timeout, this, &CookieBridge::PushJar);
    PushJar();
}

void CookieBridge::JarMayHaveChanged() {
    // A running timer is not restarted, so a burst of changes is pushed at most 500 ms after its
    // first one.
    if (!push_.isActive()) push_.start();
}

void CookieBridge::OnAdded(const QNetworkCookie& cookie) {
    const std::string address = AddressOf(cookie);
    if (address.empty()) return;
    jar_.SetCookie(address, cookie.toRawForm(QNetworkCookie::Full).toStdString());
}

void CookieBridge::OnRemoved(const QNetworkCookie& cookie) {
    const std::string address = AddressOf(cookie);
    if (address.empty()) return;
    // The jar forgets a cookie that expired.
    QNetworkCookie gone(cookie);
    // An empty value expiring at second 1 of the epoch lies in the past.
    gone.setValue({});
    gone.setExpirationDate(QDateTime::fromSecsSinceEpoch(1, Qt::UTC));
    jar_.SetCookie(address, gone.toRawForm(QNetworkCookie::Full).toStdString());
}

void CookieBridge::PushJar() {
    for (const std::string& line : jar_.CookieLines()) {
        // Each pushed line is kept; a cookie whose value changed makes a new line and is pushed
        // again.
        if (pushed_.count(line) != 0) continue;
        pushed_.insert(line);
        const std::vector<std::string> f = Split(line);
        if (f.size() < 7) continue;
        std::string domain = f[0];
        const bool http_only = StartsWith(domain, "#HttpOnly_");
        // 10 is the length of "#HttpOnly_".
        if (http_only) domain.erase(0, 10);
        if (!domain.empty() && domain[0] == '.') domain.erase(0, 1);
        if (domain.empty()) continue;
        QNetworkCookie c(QByteArray::fromStdString(f[5]), QByteArray::fromStdString(f[6]));
        // A cookie for the subdomains too carries its domain; one for its
        // host alone carries none.
        if (f[1] == "TRUE") c.setDomain(QString::fromStdString("." + domain));
        c.setPath(QString::fromStdString(f[2].empty() ? "/" : f[2]));
        c.setSecure(f[3] == "TRUE");
        c.setHttpOnly(http_only);
        const long long expires = std::atoll(f[4].c_str());
        // An expiry of 0 or less leaves a session cookie.
        if (expires > 0) c.setExpirationDate(QDateTime::fromSecsSinceEpoch(expires, Qt::UTC));
        const QUrl origin(QString::fromStdString((c.isSecure() ? "https://" : "http://") + domain + "/"));
        browser_->setCookie(c, origin);
    }
}

}  // namespace quillop::viewing

// Keeps the embedded browser's cookies and the capture's cookie jar in
// step: a cookie the browser receives (a site the user logged in to while
// browsing freely) is sent by the next capture of that site, and the
// cookies captures received are the browser's too. Only cookies of the
// live web take part: stored pages, under their own schemes, have none.
//
// Lifetime: the cookie store and the loop outlive the bridge.
#pragma once

#include <QObject>
#include <QTimer>
#include <set>
#include <string>

class QNetworkCookie;
class QWebEngineCookieStore;

namespace quillop::capture {
class CurlLoop;
}

namespace quillop::viewing {

class CookieBridge : public QObject {
    Q_OBJECT
public:
    CookieBridge(QWebEngineCookieStore* browser, capture::CurlLoop& jar, QObject* parent = nullptr);
    // Gives the browser the jar's cookies it was not given yet.
    void PushJar();
    // The jar may have received cookies: pushed once transfers pause.
    void JarMayHaveChanged();

private:
    void OnAdded(const QNetworkCookie& cookie);
    void OnRemoved(const QNetworkCookie& cookie);

    QWebEngineCookieStore* browser_;
    capture::CurlLoop& jar_;
    std::set<std::string> pushed_;  // jar lines the browser has
    QTimer push_;
};

}  // namespace quillop::viewing

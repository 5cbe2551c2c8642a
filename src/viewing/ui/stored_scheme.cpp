#include "viewing/ui/stored_scheme.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "base/text.h"
#include "store/address_codec.h"
#include "viewing/content_builder.h"

namespace quillop::viewing {

using store::DecodeURL;

namespace {

constexpr const char* kSchemes[] = {"ehttp", "ehttps", "eftp", "efile"};

void ConfineWebRtc() {
    // With no proxy: no STUN or TURN over UDP, no direct connections. TURN
    // over TCP remains; stored pages lose their WebRTC objects for it
    // (browser.cpp). Added to what the user's environment asks.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("webrtc-ip-handling-policy")) {
        flags += " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }
}

}  // namespace

void RegisterStoredSchemes() {
    ConfineWebRtc();
    for (const char* name : kSchemes) {
        QWebEngineUrlScheme scheme(name);
        const bool file = std::string_view(name) == "efile";
        scheme.setSyntax(file ? QWebEngineUrlScheme::Syntax::Path
                              : QWebEngineUrlScheme::Syntax::HostPortAndUserInformation);
        if (!file) scheme.setDefaultPort(std::string_view(name) == "eftp" ? 21 : (std::string_view(name) == "ehttps" ? 443 : 80));
        // Stored pages behave as the web pages they were: never local
        // content, their scripts kept to their own origin.
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled |
                        QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

bool IsStoredScheme(std::string_view address) {
    for (const char* name : kSchemes) {
        const std::string prefix = std::string(name) + ":";
        if (address.size() > prefix.size() && EqualsNoCase(address.substr(0, prefix.size()), prefix)) return true;
    }
    return false;
}

std::string ToStoredScheme(std::string_view address) {
    for (const char* name : kSchemes) {
        const std::string_view plain = std::string_view(name).substr(1);
        if (address.size() > plain.size() + 1 && address[plain.size()] == ':' &&
            EqualsNoCase(address.substr(0, plain.size()), plain)) {
            return "e" + std::string(address);
        }
    }
    return std::string(address);
}

std::string FromStoredScheme(std::string_view address) {
    return IsStoredScheme(address) ? std::string(address.substr(1)) : std::string(address);
}

namespace {

// The site of an address (scheme, host, port), a stored-document scheme
// standing for its plain one.
struct Site {
    QString scheme, host;
    int port = -1;
    bool operator==(const Site&) const = default;
};

Site SiteOf(const QUrl& url) {
    Site s;
    s.scheme = url.scheme().toLower();
    if (IsStoredScheme(s.scheme.toStdString() + ":x")) s.scheme.remove(0, 1);
    s.host = url.host().toLower();
    const int standard = s.scheme == QLatin1String("https") ? 443 : s.scheme == QLatin1String("ftp") ? 21 : 80;
    s.port = url.port(standard);
    return s;
}

// Requests through which a page's scripts read what comes back.
bool ScriptReads(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
        case QWebEngineUrlRequestInfo::ResourceTypeXhr:
        case QWebEngineUrlRequestInfo::ResourceTypePing:
        case QWebEngineUrlRequestInfo::ResourceTypeCspReport:
        case QWebEngineUrlRequestInfo::ResourceTypePrefetch:
        case QWebEngineUrlRequestInfo::ResourceTypeWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
            return true;
        default:
            return false;
    }
}

}  // namespace

void StoredRequestRedirector::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    const QString scheme = url.scheme().toLower();
    // A stored page's scripts read the documents of its own site only;
    // pictures, style sheets, fonts and frames of other sites still load,
    // as a browser loads them, without the scripts reading them.
    if (ScriptReads(info.resourceType()) && info.initiator().isValid() && !info.initiator().isEmpty() &&
        SiteOf(info.initiator()) != SiteOf(url)) {
        info.block(true);
        return;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp") ||
        scheme == QLatin1String("file")) {
        info.redirect(QUrl(QString::fromStdString(ToStoredScheme(url.toString(QUrl::FullyEncoded).toStdString()))));
        return;
    }
    // Nothing else leaves a stored page: no WebSocket, no scheme of another
    // program.
    const bool stays = IsStoredScheme(url.toString().toStdString()) || scheme == QLatin1String("data") ||
                       scheme == QLatin1String("blob") || scheme == QLatin1String("about");
    if (!stays || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeWebSocket) info.block(true);
}

StoredSchemeHandler::StoredSchemeHandler(StoredLookup& lookup, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), lookup_(lookup), objects_(StoredObjects(lookup, this)) {}

void StoredSchemeHandler::InstallOn(QWebEngineProfile* profile) {
    for (const char* name : kSchemes) profile->installUrlSchemeHandler(name, this);
}

void StoredSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const std::string url = FromStoredScheme(job->requestUrl().toString(QUrl::FullyEncoded).toStdString());
    FoundRecord record;
    record.Url = LookupAddress(job->requestMethod().toStdString(), url, {});
    // The page that asked. The engine may name only the asking origin,
    // which is no stored page: the page the view shows stands in for it.
    const QMap<QByteArray, QByteArray> headers = job->requestHeaders();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare("Referer", Qt::CaseInsensitive) == 0) {
            record.Referer = DecodeURL(FromStoredScheme(it.value().toStdString()));
        }
    }
    if (record.Referer.empty()) record.Referer = page_;
    if (on_request) on_request(url);
    lookup_.FindStored(record);
    BuildOptions options = BuildOptionsFor(lookup_.store().options());
    options.objects = objects_;
    QPointer<QWebEngineUrlRequestJob> alive(job);
    // Built on a worker; the answer comes back here unless the request was
    // cancelled meanwhile (the job is gone with it).
    BuildContentAsync(std::move(record), std::move(options), job, [alive](Content content) {
        if (!alive) return;
        QWebEngineUrlRequestJob* job = alive.data();
        if (!content.redirect.empty()) {
            // A relocation: the browser goes on to its target, under the
            // stored-document scheme.
            job->redirect(QUrl(QString::fromStdString(ToStoredScheme(content.redirect))));
            return;
        }
        if (content.nothing) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QByteArray type = QByteArray::fromStdString(content.type);
        if (!content.file.empty()) {
            auto* file = new QFile(QString::fromStdString(content.file), job);
            if (!file->open(QIODevice::ReadOnly)) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            job->reply(type, file);
            return;
        }
        auto* body = new QBuffer(job);
        body->setData(QByteArray::fromStdString(content.body));
        body->open(QIODevice::ReadOnly);
        job->reply(type, body);
    });
}

}  // namespace quillop::viewing

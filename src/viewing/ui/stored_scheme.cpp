#include "viewing/ui/stored_scheme.h"

#include <QBuffer>
#include <QFile>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "base/text.h"

namespace quillop::viewing {

using serving::CaptureProxies;
using serving::ProxyAnswer;

using serving::ProxyRequest;

namespace {

constexpr const char* kSchemes[] = {"ehttp", "ehttps", "eftp", "efile"};

}  // namespace

void RegisterStoredSchemes() {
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

void StoredRequestRedirector::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ftp") &&
        scheme != QLatin1String("file")) {
        return;
    }
    info.redirect(QUrl(QString::fromStdString(ToStoredScheme(url.toString(QUrl::FullyEncoded).toStdString()))));
}

StoredSchemeHandler::StoredSchemeHandler(CaptureProxies& proxies, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), proxies_(proxies) {}

void StoredSchemeHandler::InstallOn(QWebEngineProfile* profile) {
    for (const char* name : kSchemes) profile->installUrlSchemeHandler(name, this);
}

void StoredSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    ProxyRequest request;
    request.method = job->requestMethod().toStdString();
    request.url = FromStoredScheme(job->requestUrl().toString(QUrl::FullyEncoded).toStdString());
    request.target = request.url;
    request.host = job->requestUrl().host().toStdString();
    request.port = job->requestUrl().port();
    request.client_is_local = true;
    const QMap<QByteArray, QByteArray> headers = job->requestHeaders();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        request.headers.emplace_back(it.key().toStdString(), it.value().toStdString());
    }
    // The page that asked, as the proxy reads it from the Referer. The
    // engine names only the asking origin, which is no stored page: the
    // page the view shows stands in for it.
    if (request.Header("Referer").empty() && !page_.empty()) request.headers.emplace_back("Referer", page_);
    if (on_request) on_request(request.url);
    QPointer<QWebEngineUrlRequestJob> alive(job);
    proxies_.AnswerInternal(request, [alive](ProxyAnswer answer) {
        // The request may have been cancelled meanwhile.
        if (!alive) return;
        QWebEngineUrlRequestJob* job = alive.data();
        switch (answer.kind) {
            case ProxyAnswer::Kind::kContent: {
                if (answer.status >= 400) {
                    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                    return;
                }
                auto* body = new QBuffer(job);
                body->setData(QByteArray::fromStdString(answer.body));
                body->open(QIODevice::ReadOnly);
                job->reply(QByteArray::fromStdString(answer.type), body);
                return;
            }
            case ProxyAnswer::Kind::kFile: {
                auto* file = new QFile(QString::fromStdString(answer.file), job);
                if (!file->open(QIODevice::ReadOnly)) {
                    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                    return;
                }
                job->reply(QByteArray::fromStdString(answer.type), file);
                return;
            }
            case ProxyAnswer::Kind::kRaw: {
                // A relocation: the browser goes on to its target, under the
                // stored-document scheme.
                const std::string& raw = answer.body;
                const size_t at = Lower(raw).find("\nlocation:");
                if (at != std::string::npos) {
                    size_t from = at + 10;
                    while (from < raw.size() && raw[from] == ' ') ++from;
                    const size_t end = raw.find_first_of("\r\n", from);
                    const std::string target = raw.substr(from, end == std::string::npos ? std::string::npos : end - from);
                    job->redirect(QUrl(QString::fromStdString(ToStoredScheme(target))));
                    return;
                }
                job->fail(QWebEngineUrlRequestJob::RequestFailed);
                return;
            }
            default:
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
        }
    });
}

}  // namespace quillop::viewing

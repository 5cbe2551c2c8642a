#include "serving/capture_proxies.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <sys/stat.h>

#include "base/clock.h"
#include "base/text.h"
#include "html/text.h"
#include "store/address_codec.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/secrets.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "viewing/content_builder.h"

namespace quillop::serving {

using viewing::HighlightOptions;

using language::Format;
using language::Msg;
using store::DecodeURL;
using store::RequestAddress;
using store::TOptGene;
using store::WithoutCredentials;
using store::kHttpProxyPassKey;
using viewing::CompareControl;
using viewing::CompareHtml;
using viewing::CompareOptions;
using xbase::DefaultFileSystem;
using xbase::FileSystem;

using viewing::AddressPairs;
using viewing::FixedResource;
using viewing::StoredLookup;
using viewing::ViewState;
using viewing::RedirectedFrom;
using viewing::StoredSize;

using store::TableId;
using store::TElement;

namespace {

constexpr int kDefaultInternalPort = 8081;
// Pages and scripts above this are served as stored: their fixing would
// hold the loop.
constexpr int64_t kMaxFixedBytes = int64_t{8} << 20;
constexpr size_t kPreparedBytes = size_t{32} << 20;

bool SameAddress(std::string_view a, std::string_view b) { return AddressPairs::Key(a) == AddressPairs::Key(b); }

bool IsScriptType(const std::string& type) {
    return type == "application/script" || type == "application/x-javascript";
}

// The document's date for the fixing of its scripts.
double ChangeDate(TElement& e) {
    const double d = e.GetLastModified();
    return d > 0 ? d : e.GetDateDownLoaded();
}

}  // namespace

std::string ProxiedAddress(const ProxyRequest& request) {
    std::string address = DecodeURL(request.url);
    if (request.method == "POST") address += "??" + DecodeURL(request.body);
    return address;
}

CaptureProxies::CaptureProxies(StoredLookup& lookup, capture::CurlLoop& loop,
                               std::function<bool()> connected, QObject* parent)
    : QObject(parent),
      lookup_(lookup),
      store_(lookup.store()),
      loop_(loop),
      connected_(std::move(connected)) {
    workers_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

CaptureProxies::~CaptureProxies() {
    Stop();
    for (const auto& control : comparisons_) control->stop = true;
    workers_.waitForDone();
}

ProxyServer::Options CaptureProxies::ServerOptions(bool external) {
    ProxyServer::Options o;
    const TOptGene& s = store_.options();
    if (external) {
        if (auto listen = ParseListenAddresses(s.ListenAddress); listen.ok()) o.listen = *listen;
        if (auto allow = ParseAllowList(s.ListenAllow); allow.ok()) o.allow = *allow;
        if (s.UseProxy && !s.HttpProxy.empty() && !s.HttpProxyPort.empty()) {
            o.next_hop = "http://" + s.HttpProxy + ":" + s.HttpProxyPort;
            o.next_hop_user = s.HttpProxyUser;
            o.next_hop_password = store_.passwords().Get(kHttpProxyPassKey);
            o.without_proxy = s.WithoutProxy;
        }
    }
    return o;
}

Result<int> CaptureProxies::StartExternal() {
    external_.reset();
    TOptGene& s = store_.options();
    if (s.ListenPort <= 0) return 0;
    if (auto listen = ParseListenAddresses(s.ListenAddress); !listen.ok()) return listen.status();
    if (auto allow = ParseAllowList(s.ListenAllow); !allow.ok()) return allow.status();
    external_ = std::make_unique<ProxyServer>(
        loop_, ServerOptions(true),
        [this](const ProxyRequest& r, ProxyServer::Reply reply) { AnswerExternal(r, std::move(reply)); });
    external_->on_log = [this](const std::string& line) {
        if (on_log) on_log(line);
    };
    const int first = static_cast<int>(s.ListenPort);
    auto port = external_->Listen(first, first + 4);
    if (!port.ok()) {
        external_.reset();
        return port.status();
    }
    s.ListenPort = *port;
    return *port;
}

Result<int> CaptureProxies::StartInternal() {
    internal_.reset();
    const int64_t external_port = store_.options().ListenPort;
    const int first = external_port > 0 ? static_cast<int>(external_port) + 1 : kDefaultInternalPort;
    internal_ = std::make_unique<ProxyServer>(
        loop_, ServerOptions(false),
        [this](const ProxyRequest& r, ProxyServer::Reply reply) { AnswerInternal(r, std::move(reply)); });
    internal_->on_log = [this](const std::string& line) {
        if (on_log) on_log("internal: " + line);
    };
    auto port = internal_->Listen(first, first + 4);
    if (!port.ok()) {
        internal_.reset();
        return Status::Error(kErrListen, Format(Msg("@CantFindFreePortForHtml"),
                                    {std::to_string(first), std::to_string(first + 4), port.status().message()}));
    }
    return *port;
}

void CaptureProxies::Stop() {
    external_.reset();
    internal_.reset();
}

std::string CaptureProxies::OfflinePage() const {
    return "<html><body>" + EscapeHtml(Msg("@NotAvailableOffLine")) + "</body></html>";
}

std::string CaptureProxies::RefererOf(const ProxyRequest& request) {
    const std::string referer(Trim(request.Header("Referer")));
    return referer.empty() ? referer : lookup_.GetRedirectedFrom(DecodeURL(referer));
}

// --- Serving ---------------------------------------------------------------

std::string CaptureProxies::PreparedKey(const std::string& file, const std::string& older, double date,
                                        int64_t* size) const {
    std::string key = file + '\0' + older + '\0';
    *size = -1;
    for (const std::string* f : {&file, &older}) {
        struct stat st {};
        if (f->empty() || ::stat(f->c_str(), &st) != 0) {
            key += "-\0";
            continue;
        }
        if (f == &file) *size = static_cast<int64_t>(st.st_size);
        key += std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
               std::to_string(st.st_mtim.tv_nsec) + '\0';
    }
    const TOptGene& s = store_.options();
    key += std::to_string(date) + ':' + std::to_string(s.NbCharToCompare) + ':' +
           std::to_string(s.HighLightColorFont) + ':' + std::to_string(s.HighLightColorBack);
    return key;
}

void CaptureProxies::KeepPrepared(const std::string& key, const std::string& body) {
    if (body.size() > kPreparedBytes / 4 || prepared_.count(key) != 0) return;
    prepared_order_.emplace_back(key, body);
    prepared_.emplace(key, std::prev(prepared_order_.end()));
    prepared_bytes_ += key.size() + body.size();
    while (prepared_bytes_ > kPreparedBytes && !prepared_order_.empty()) {
        auto& [k, b] = prepared_order_.front();
        prepared_bytes_ -= k.size() + b.size();
        prepared_.erase(k);
        prepared_order_.pop_front();
    }
}

void CaptureProxies::ServeFile(const std::string& file, const std::string& type, const std::string& older,
                               double date, bool fix, ProxyServer::Reply reply) {
    if (!fix) {
        const int64_t size = StoredSize(file);
        return reply(size < 0 ? ProxyAnswer::Nothing() : ProxyAnswer::File(file, type, size));
    }
    int64_t size = -1;
    const std::string key = PreparedKey(file, older, date, &size);
    if (size < 0) return reply(ProxyAnswer::Nothing());
    if (size > kMaxFixedBytes) return reply(ProxyAnswer::File(file, type, size));
    if (auto hit = prepared_.find(key); hit != prepared_.end()) {
        return reply(ProxyAnswer::Page(200, type, hit->second->second));
    }
    if (older.empty()) {
        std::string fixed = html::FixHtmlOrScript(file, date);
        if (fixed.empty() || fixed.front() != '\x01') return reply(ProxyAnswer::File(file, type, size));
        fixed.erase(0, 1);
        KeepPrepared(key, fixed);
        return reply(ProxyAnswer::Page(200, type, std::move(fixed)));
    }
    // The same comparison asked for again while it runs waits for it.
    if (auto running = waiting_.find(key); running != waiting_.end()) {
        running->second.push_back(std::move(reply));
        return;
    }
    waiting_[key].push_back(std::move(reply));
    // The comparison may take seconds: it runs on a worker and the answer
    // comes back to this thread.
    auto control = std::make_shared<CompareControl>();
    comparisons_.insert(control);
    CompareOptions options = HighlightOptions(store_.options());
    options.control = control.get();
    QPointer<CaptureProxies> self(this);
    workers_.start([self, control, options, file, older, type, date, size, key]() {
        std::string current, reference;
        ProxyAnswer answer = ProxyAnswer::File(file, type, size);
        bool prepared = false;
        FileSystem& fs = *DefaultFileSystem();
        if (store::ReadWholeFile(fs, file, &current) && store::ReadWholeFile(fs, older, &reference)) {
            try {
                std::string marked = '\x01' + CompareHtml(reference, current, options);
                marked = html::FixHtmlOrScript(marked, date);
                if (!control->stop) {
                    answer = ProxyAnswer::Page(200, type, marked.substr(1));
                    prepared = true;
                }
            } catch (...) {
                // The stored file is served as it is.
            }
        }
        // Posted to the application object, which outlives the proxies;
        // whether they are still there is asked on their own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, control, key, prepared, answer = std::move(answer)]() {
                if (!self) return;
                self->comparisons_.erase(control);
                if (prepared) self->KeepPrepared(key, answer.body);
                auto waiting = self->waiting_.extract(key);
                if (waiting.empty()) return;
                for (ProxyServer::Reply& reply : waiting.mapped()) reply(answer);
            },
            Qt::QueuedConnection);
    });
}

bool CaptureProxies::ServeAttachedFile(const std::string& address, const std::string& referer,
                                       bool external, ProxyServer::Reply& reply) {
    TElement file(store_, TableId::kImg);
    if (!file.FindURL(WithoutCredentials(address)) && !file.FindURL(address)) return false;
    if (!external && !referer.empty()) {
        uint32_t page_recno = 0;
        double page_downloaded = 0;
        if (lookup_.IsStoredDocument(referer, &page_recno)) {
            TElement page(store_, TableId::kMain);
            page.SetRecNo(page_recno);
            page_downloaded = page.GetDateDownLoaded();
        }
        store::NoteFileOfPage(file, referer, page_downloaded);
        lookup_.requested_files().Add(address, referer);
    }
    const std::string stored = file.LocalFileName();
    const std::string type = file.GetContentType();
    if (stored.empty() || !store_.fs().Exists(stored)) {
        reply(external && connected_() ? ProxyAnswer::Forward() : ProxyAnswer::Nothing());
        return true;
    }
    ServeFile(stored, type, {}, ChangeDate(file), IsScriptType(type), std::move(reply));
    return true;
}

bool CaptureProxies::ServeDocument(const std::string& address, bool mapped, bool external,
                                   AddressPairs& list, ProxyServer::Reply& reply) {
    uint32_t recno = 0;
    if (!lookup_.IsStoredDocument(address, &recno)) return false;
    TElement doc(store_, TableId::kMain);
    doc.SetRecNo(recno);
    if (external && !doc.IsRead()) {
        doc.SetRead(true);
        if (doc.table().Commit().ok()) store_.Announce(TableId::kMain, recno, store::ChangeMode::kChanged);
    }
    if (!mapped) {
        std::string location = doc.GetLocation();
        if (location.empty() && !SameAddress(doc.GetURL(), address)) location = doc.GetURL();
        if (!location.empty() && !SameAddress(location, address)) {
            list.Add(location, address);
            std::string encoded = RequestAddress(location);
            std::erase_if(encoded, [](char c) { return c == '\r' || c == '\n'; });
            reply(ProxyAnswer::Raw("HTTP/1.1 302 Found\r\nLocation: " + encoded +
                                   "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
            return true;
        }
    }
    FileSystem& fs = store_.fs();
    const std::string current = doc.LocalFileName();
    std::string type = doc.GetContentType();
    if (store::IsFolderPageType(type)) type = "text/html";
    std::string file = current;
    std::string older;
    const ViewState& view = lookup_.view();
    const bool internal_work = exporting_ || (!view.analysis_page.empty() && address == view.analysis_page);
    if (external) {
        if (current.empty() || !fs.Exists(current)) {
            if (connected_()) {
                reply(ProxyAnswer::Forward());
            } else {
                reply(ProxyAnswer::Page(504, "text/html; charset=utf-8", OfflinePage()));
            }
            return true;
        }
        const std::string second = store::VersionFileName(current, 2);
        if (store_.options().CompareForExternal && fs.Exists(second)) older = second;
    } else {
        const int shown = std::max(1, view.displayed_version);
        file = current.empty() ? current : store::VersionFileName(current, shown);
        if (file.empty() || !fs.Exists(file)) {
            file = current;
            if (shown == 1 || current.empty() || !fs.Exists(current)) {
                reply(ProxyAnswer::Page(200, "text/html", "<html><body>...</body></html>"));
                return true;
            }
        }
        const std::string compared = store::VersionFileName(current, view.compare_version);
        if (!internal_work && view.highlight && compared != file && fs.Exists(compared)) older = compared;
    }
    if (!doc.IsHtml()) older.clear();
    ServeFile(file, type, older, ChangeDate(doc), doc.IsHtml(), std::move(reply));
    return true;
}

void CaptureProxies::AnswerInternal(const ProxyRequest& request, ProxyServer::Reply reply) {
    std::string resource, resource_type;
    if (FixedResource(request.url, &resource, &resource_type)) {
        return reply(ProxyAnswer::File(resource, resource_type, StoredSize(resource)));
    }
    if (StartsWith(request.url, "res")) return reply(ProxyAnswer::Forward());
    if (request.method == "CONNECT") return reply(ProxyAnswer::Nothing());
    const std::string asked = ProxiedAddress(request);
    const std::string address = lookup_.GetRedirectedFrom(asked);
    const bool mapped = address != asked;
    const std::string referer = RefererOf(request);
    if (ServeAttachedFile(address, referer, false, reply)) return;
    if (ServeDocument(address, mapped, false, lookup_.redirections(), reply)) return;
    uint32_t page_recno = 0;
    if (StartsWith(Lower(address), "ftp") || store_.black_list().Contains(address) || referer.empty() ||
        !lookup_.IsStoredDocument(referer, &page_recno)) {
        return reply(ProxyAnswer::Nothing());
    }
    // A file a stored page asks for that was never captured: it is made an
    // attached file of the page and fetched; this time it gets nothing.
    lookup_.requested_files().Add(address, referer);
    const uint32_t made = store::NewAttachedFile(store_, page_recno, address, Now());
    TElement file(store_, TableId::kImg);
    if (made != 0 && file.SetRecNo(made)) {
        const std::string stored = file.LocalFileName();
        if (!stored.empty() && store_.fs().Exists(stored)) {
            return ServeFile(stored, file.GetContentType(), {}, 0, false, std::move(reply));
        }
    }
    reply(ProxyAnswer::Nothing());
}

void CaptureProxies::AnswerExternal(const ProxyRequest& request, ProxyServer::Reply reply) {
    if (StartsWith(request.url, "res")) return reply(ProxyAnswer::Forward());
    const std::string asked = DecodeURL(request.url);
    // Black-listed addresses are never fetched for a client.
    auto answer = [this, asked, reply = std::move(reply)](const std::string& address) mutable {
        return [this, asked, address, reply = std::move(reply)](ProxyAnswer a) mutable {
            if (a.kind == ProxyAnswer::Kind::kForward &&
                (store_.black_list().Contains(address) || store_.black_list().Contains(asked))) {
                a = ProxyAnswer::Nothing();
            }
            reply(std::move(a));
        };
    };
    // Tunnels and requests that send something (forms, uploads) are for
    // the server, never answered from the store.
    if (request.method != "GET" && request.method != "HEAD") {
        ProxyServer::Reply r = answer(asked);
        if (!connected_()) return r(ProxyAnswer::Page(504, "text/html; charset=utf-8", OfflinePage()));
        return r(ProxyAnswer::Forward());
    }
    const std::string address = RedirectedFrom(external_redirections_, asked);
    const bool mapped = address != asked;
    ProxyServer::Reply r = answer(address);
    if (ServeAttachedFile(address, {}, true, r)) return;
    if (ServeDocument(address, mapped, true, external_redirections_, r)) return;
    if (connected_()) return r(ProxyAnswer::Forward());
    r(ProxyAnswer::Page(504, "text/html; charset=utf-8", OfflinePage()));
}

}  // namespace quillop::serving

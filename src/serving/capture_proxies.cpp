/*
 * Answers each request that reaches the external proxy, from the store or by forwarding it.
 * AnswerExternal resolves the decoded address through the lookup and wraps the reply so that a
 * forward of a black-listed address becomes no answer. A stored record goes to Serve, which
 * returns a body from a byte-bounded cache, builds quick pages at once, and runs highlighting
 * comparisons on a worker, one run per key for every client asking. StartExternal creates the
 * server whose hook calls AnswerExternal; Stop and the destructor drop it, and the destructor also
 * flags each running comparison to stop.
 */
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

using language::Msg;
using store::DecodeURL;
using store::TOptGene;
using store::kHttpProxyPassKey;
using viewing::BuildContentAsync;
using viewing::BuildOptions;
using viewing::BuildOptionsFor;
using viewing::Content;
using viewing::DoBuildContent;
using viewing::FoundRecord;
using viewing::Known;
using viewing::StoredLookup;
using viewing::WouldHighlight;

namespace {

// Pages and scripts above this are served as stored: their fixing would
// hold the loop.
constexpr int64_t kMaxFixedBytes = int64_t{8} << 20;
// Bound on the bytes of keys and bodies kept by KeepPrepared; a single body above a quarter of it,
// 8 MiB, is never kept.
constexpr size_t kPreparedBytes = size_t{32} << 20;

}  // namespace

CaptureProxies::CaptureProxies(StoredLookup& lookup, capture::CurlLoop& loop,
                               std::function<bool()> connected, QObject* parent)
    : QObject(parent),
      lookup_(lookup),
      store_(lookup.store()),
      loop_(loop),
      connected_(std::move(connected)) {}

CaptureProxies::~CaptureProxies() {
    // Dropping the server first means no new request can reach Serve through it while the running
    // comparisons are flagged.
    Stop();
    // The comparisons under way drop their answers.
    for (const auto& [key, control] : comparisons_) control->stop = true;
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
    // Any running server is dropped first, so a failed start leaves none running and external()
    // returns null.
    external_.reset();
    TOptGene& s = store_.options();
    if (s.ListenPort <= 0) return 0;
    // Invalid ListenAddress or ListenAllow returns its parse error before any socket is opened.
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

void CaptureProxies::Stop() { external_.reset(); }

std::string CaptureProxies::OfflinePage() const {
    return "<html><body>" + EscapeHtml(Msg("@NotAvailableOffLine")) + "</body></html>";
}

// --- Serving ---------------------------------------------------------------

std::string CaptureProxies::PreparedKey(const FoundRecord& r) const {
    // Fields are joined with NUL bytes so that different records cannot give the same key by
    // concatenation, e.g. Url "ab" with FileName "c" against Url "a" with FileName "bc".
    std::string key = r.Url + '\0' + r.FileName + '\0' + r.CompareFileName + '\0' + r.ContentType + '\0';
    for (const std::string* f : {&r.FileName, &r.CompareFileName}) {
        struct stat st {};
        // A file that is absent or cannot be stat-ed adds a marker instead of its size and date,
        // so the record still gets a key.
        if (f->empty() || ::stat(f->c_str(), &st) != 0) {
            key += "-\0";
            continue;
        }
        // Size and modification time to the nanosecond: rewriting either stored file changes the
        // key, so the old entry is no longer found and ages out.
        key += std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
               std::to_string(st.st_mtim.tv_nsec) + '\0';
    }
    const TOptGene& s = store_.options();
    // The comparison length and highlight colours change the built page, so they belong to the key
    // as well.
    key += std::to_string(s.NbCharToCompare) + ':' + std::to_string(s.HighLightColorFont) + ':' +
           std::to_string(s.HighLightColorBack);
    return key;
}

void CaptureProxies::KeepPrepared(const std::string& key, const std::string& body) {
    // Keys already present are skipped, so each entry is stored and counted once.
    if (body.size() > kPreparedBytes / 4 || prepared_.count(key) != 0) return;
    prepared_order_.emplace_back(key, body);
    prepared_.emplace(key, std::prev(prepared_order_.end()));
    prepared_bytes_ += key.size() + body.size();
    // Eviction is by insertion order; a hit in Serve does not move an entry. E.g. six entries of 6
    // MiB total about 36 MiB, so the first is dropped, leaving about 30 MiB.
    while (prepared_bytes_ > kPreparedBytes && !prepared_order_.empty()) {
        auto& [k, b] = prepared_order_.front();
        prepared_bytes_ -= k.size() + b.size();
        prepared_.erase(k);
        prepared_order_.pop_front();
    }
}

// Precedence: a redirect wins over nothing, nothing over a file, and only content with none of
// these is sent as a 200 page of its body.
ProxyAnswer CaptureProxies::AnswerOf(const Content& c) {
    if (!c.redirect.empty()) return ProxyAnswer::Redirect(c.redirect);
    if (c.nothing) return ProxyAnswer::Nothing();
    if (!c.file.empty()) return ProxyAnswer::File(c.file, c.type, c.size);
    return ProxyAnswer::Page(200, c.type, c.body);
}

void CaptureProxies::Serve(const FoundRecord& r, ProxyServer::Reply reply) {
    const std::string key = PreparedKey(r);
    // A hit is sent with the record's own content type, not the type the builder returned.
    if (auto hit = prepared_.find(key); hit != prepared_.end()) {
        return reply(ProxyAnswer::Page(200, r.ContentType, hit->second->second));
    }
    BuildOptions options = BuildOptionsFor(store_.options());
    options.source_view = false;
    options.max_prepared_bytes = kMaxFixedBytes;
    if (!WouldHighlight(r)) {
        // Fixing the scripts of a page is quick: done here.
        const Content c = DoBuildContent(r, options);
        // Only page bodies are kept: a redirect, a file to stream or no answer is built again each
        // time.
        if (!c.nothing && c.file.empty() && c.redirect.empty()) KeepPrepared(key, c.body);
        return reply(AnswerOf(c));
    }
    // The same comparison asked for again while it runs waits for it.
    if (auto running = waiting_.find(key); running != waiting_.end()) {
        running->second.push_back(std::move(reply));
        return;
    }
    // The first request for a key creates its entry in waiting_, which the worker's answer
    // extracts; later requests only append.
    waiting_[key].push_back(std::move(reply));
    // A comparison may take seconds: it runs on a worker, and the answer
    // comes back to this thread.
    comparisons_[key] = BuildContentAsync(r, options, this, [this, key](Content c) {
        comparisons_.erase(key);
        if (!c.nothing && c.file.empty()) KeepPrepared(key, c.body);
        // The waiters are removed before any reply runs, so a request for the same key arriving
        // meanwhile starts a new comparison instead of joining a finished one.
        auto waiting = waiting_.extract(key);
        if (waiting.empty()) return;
        const ProxyAnswer answer = AnswerOf(c);
        for (ProxyServer::Reply& reply : waiting.mapped()) reply(answer);
    });
}

void CaptureProxies::AnswerExternal(const ProxyRequest& request, ProxyServer::Reply reply) {
    // Addresses starting with "res" are forwarded at once, without lookup or black-list check.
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
    FoundRecord found;
    found.Url = asked;
    // The lookup fills found in place; its Url, which may differ from asked, is what the
    // black-list check uses beside asked.
    lookup_.FindStoredForProxy(found, external_redirections_);
    ProxyServer::Reply r = answer(found.Url);
    if (!found.FileName.empty()) return Serve(found, std::move(r));
    // Not stored: fetched while connected; offline, a known attached file gets no answer and
    // anything else the 504 page.
    if (connected_()) return r(ProxyAnswer::Forward());
    if (found.known == Known::kAttachedFile) return r(ProxyAnswer::Nothing());
    r(ProxyAnswer::Page(504, "text/html; charset=utf-8", OfflinePage()));
}

}  // namespace quillop::serving

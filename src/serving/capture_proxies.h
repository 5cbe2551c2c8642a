// The two proxies that serve the store over HTTP, on the store's thread.
//
// The external proxy lets browsers and other programs use the store as an
// always up-to-date cache: stored documents and files come from the store
// (HTML highlighted against the previous version when CompareForExternal is
// set, and marked read), other addresses from their servers while
// connected, or a "Not available offline" page; black-listed addresses get
// nothing. It runs while ListenPort is above zero, on ListenAddress, for
// the clients of ListenAllow.
//
// The internal proxy serves the program's own browser the requests its
// stored-document scheme does not take; it never goes to the network. It
// listens on 127.0.0.1 only.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "capture/curl_loop.h"
#include "store/store.h"
#include "viewing/compare.h"
#include "serving/proxy_server.h"
#include "viewing/stored_lookup.h"

namespace quillop::serving {

class CaptureProxies : public QObject {
    Q_OBJECT
public:
    // `connected` says whether addresses that are not stored may be fetched.
    CaptureProxies(viewing::StoredLookup& lookup, capture::CurlLoop& loop, std::function<bool()> connected,
                   QObject* parent = nullptr);
    ~CaptureProxies() override;

    // Starts the external proxy on ListenPort, or the next free port up to
    // ListenPort + 4, and writes the port used back into ListenPort.
    // Nothing when ListenPort is 0.
    Result<int> StartExternal();
    // Starts the internal proxy on the port after the external one (8081
    // without it), or the next free one up to 4 further.
    Result<int> StartInternal();
    void Stop();

    ProxyServer* external() { return external_.get(); }
    ProxyServer* internal() { return internal_.get(); }
    // target -> asked address, for the external proxy's relocations.
    viewing::AddressPairs& external_redirections() { return external_redirections_; }
    // An HTML export is running: the internal proxy serves files as stored.
    void set_exporting(bool on) { exporting_ = on; }

    // One line per request of either proxy.
    std::function<void(const std::string& line)> on_log;

    // The answers, for a request already parsed (also used by the tests).
    void AnswerInternal(const ProxyRequest& request, ProxyServer::Reply reply);
    void AnswerExternal(const ProxyRequest& request, ProxyServer::Reply reply);

private:
    ProxyServer::Options ServerOptions(bool external);
    // The stored-document part common to both proxies; false when the
    // address is not a stored document.
    bool ServeDocument(const std::string& address, bool mapped, bool external, viewing::AddressPairs& list,
                       ProxyServer::Reply& reply);
    bool ServeAttachedFile(const std::string& address, const std::string& referer, bool external,
                           ProxyServer::Reply& reply);
    // The answer for `file` of type `type`: HTML and scripts fixed, HTML
    // highlighted against `older` (when not empty) on a worker thread.
    void ServeFile(const std::string& file, const std::string& type, const std::string& older,
                   double date, bool fix, ProxyServer::Reply reply);
    std::string RefererOf(const ProxyRequest& request);
    // Answers that were prepared are kept while their files stay the same:
    // the key names the files with their sizes and dates and the options.
    // `size` gets the size of `file` (-1: missing).
    std::string PreparedKey(const std::string& file, const std::string& older, double date,
                            int64_t* size) const;
    void KeepPrepared(const std::string& key, const std::string& body);
    std::string OfflinePage() const;

    viewing::StoredLookup& lookup_;
    store::Store& store_;
    capture::CurlLoop& loop_;
    std::function<bool()> connected_;
    std::unique_ptr<ProxyServer> external_, internal_;
    viewing::AddressPairs external_redirections_{10000};
    bool exporting_ = false;
    QThreadPool workers_;
    std::set<std::shared_ptr<viewing::CompareControl>> comparisons_;
    // Prepared pages by key, oldest first, within kPreparedBytes; and the
    // replies waiting for a comparison already running.
    std::list<std::pair<std::string, std::string>> prepared_order_;
    std::unordered_map<std::string, std::list<std::pair<std::string, std::string>>::iterator> prepared_;
    size_t prepared_bytes_ = 0;
    std::unordered_map<std::string, std::vector<ProxyServer::Reply>> waiting_;
};

// The address a proxy request stands for: decoded, with "??" and the
// decoded body after it for a POST.
std::string ProxiedAddress(const ProxyRequest& request);

}  // namespace quillop::serving

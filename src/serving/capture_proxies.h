// The proxy that serves the store over HTTP, on the store's thread.
//
// It lets browsers and other programs use the store as an always
// up-to-date cache: stored documents and files come from the store through
// the lookup every reader uses (FindStoredForProxy) and the one content
// builder (HTML highlighted against the previous version when
// CompareForExternal is set, and marked read), other addresses from their
// servers while connected, or a "Not available offline" page; black-listed
// addresses get nothing. It runs while ListenPort is above zero, on
// ListenAddress, for the clients of ListenAllow.
#pragma once

#include <QObject>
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
#include "viewing/content_builder.h"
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
    void Stop();

    ProxyServer* external() { return external_.get(); }
    // One line per request.
    std::function<void(const std::string& line)> on_log;

    // The answer, for a request already parsed (also used by the tests).
    void AnswerExternal(const ProxyRequest& request, ProxyServer::Reply reply);

private:
    ProxyServer::Options ServerOptions(bool external);
    // Serves what the lookup found, built by the content builder; a page
    // that takes long to prepare is prepared on a worker, once for every
    // client asking while it runs.
    void Serve(const viewing::FoundRecord& found, ProxyServer::Reply reply);
    static ProxyAnswer AnswerOf(const viewing::Content& content);
    // Answers that were prepared are kept while their files stay the same:
    // the key names the files with their sizes and dates and the options.
    std::string PreparedKey(const viewing::FoundRecord& found) const;
    void KeepPrepared(const std::string& key, const std::string& body);
    std::string OfflinePage() const;

    viewing::StoredLookup& lookup_;
    store::Store& store_;
    capture::CurlLoop& loop_;
    std::function<bool()> connected_;
    std::unique_ptr<ProxyServer> external_;
    viewing::AddressPairs external_redirections_{10000};
    // The comparisons under way, by key.
    std::unordered_map<std::string, std::shared_ptr<viewing::CompareControl>> comparisons_;
    // Prepared pages by key, oldest first, within kPreparedBytes; and the
    // replies waiting for a comparison already running.
    std::list<std::pair<std::string, std::string>> prepared_order_;
    std::unordered_map<std::string, std::list<std::pair<std::string, std::string>>::iterator> prepared_;
    size_t prepared_bytes_ = 0;
    std::unordered_map<std::string, std::vector<ProxyServer::Reply>> waiting_;
};

}  // namespace quillop::serving

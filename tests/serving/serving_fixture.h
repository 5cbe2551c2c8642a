// A small store of captured documents and files for the tests of serving:
// documents with their versions on disk, attached files, and a client that
// asks through a proxy from another thread while this one runs the loop.
#pragma once

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "capture/curl_loop.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "test_util.h"
#include "viewing/stored_lookup.h"

namespace quillop::serving {

// Writes a file, making its folder.
inline void Put(const std::string& path, const std::string& data) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    quillop::testing::WriteFile(path, data);
}

// Runs `work` on another thread while this one serves events; answers its
// result.
template <class F>
auto OffThread(F work) -> decltype(work()) {
    auto task = std::async(std::launch::async, std::move(work));
    while (task.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return task.get();
}

struct Got {
    int curl_code = 0;
    long status = 0;
    std::string head, body;
    long new_connections = 0;
};

inline size_t AppendTo(char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

// `urls` fetched one after the other on one handle through the proxy on
// `port` (keep-alive reuses the connection). Runs on the calling thread.
inline std::vector<Got> FetchAll(int port, const std::vector<std::string>& urls, bool tunnel = false) {
    std::vector<Got> all;
    CURL* e = curl_easy_init();
    for (const std::string& url : urls) {
        Got g;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROXY, ("http://127.0.0.1:" + std::to_string(port)).c_str());
        curl_easy_setopt(e, CURLOPT_NOPROXY, "");
        curl_easy_setopt(e, CURLOPT_HTTPPROXYTUNNEL, tunnel ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendTo);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &g.body);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &AppendTo);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &g.head);
        curl_easy_setopt(e, CURLOPT_TIMEOUT, 20L);
        g.curl_code = curl_easy_perform(e);
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &g.status);
        curl_easy_getinfo(e, CURLINFO_NUM_CONNECTS, &g.new_connections);
        all.push_back(g);
    }
    curl_easy_cleanup(e);
    return all;
}

inline Got Fetch(int port, const std::string& url, bool tunnel = false) {
    return OffThread([=] { return FetchAll(port, {url}, tunnel).front(); });
}

class ServingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store_.Open(dir_.path()).ok());
        agent_ = *store_.agents().CreateAgentRecord("Pages and sites", {});
    }
    void TearDown() override { store_.Close(); }

    // A stored document whose versions, newest first, are `versions`.
    uint32_t Doc(const std::string& url, const std::string& type, const std::vector<std::string>& versions,
                 const std::string& location = {}) {
        store::NewAddress a;
        a.url = url;
        a.parent = agent_;
        const uint32_t recno = *store::AddAddress(store_, a);
        store::TElement e(store_, store::TableId::kMain);
        e.SetRecNo(recno);
        e.SetContentType(type);
        if (!location.empty()) e.SetLocation(location);
        e.SetDateDownLoaded(Now());
        e.table().Commit();
        for (size_t k = 0; k < versions.size(); ++k) {
            Put(store::VersionFileName(e.LocalFileName(), static_cast<int>(k + 1)), versions[k]);
        }
        return recno;
    }
    // An attached file of page `page` with `content` stored (none when
    // `content` is null).
    uint32_t Attached(uint32_t page, const std::string& url, const std::string& type, const char* content) {
        const uint32_t recno = store::NewAttachedFile(store_, page, url, Now());
        store::TElement f(store_, store::TableId::kImg);
        f.SetRecNo(recno);
        f.SetContentType(type);
        f.table().Commit();
        if (content != nullptr) Put(f.LocalFileName(), content);
        return recno;
    }
    std::string FileOf(uint32_t recno, store::TableId table = store::TableId::kMain, int version = 1) {
        store::TElement e(store_, table);
        e.SetRecNo(recno);
        return store::VersionFileName(e.LocalFileName(), version);
    }

    quillop::testing::TempDir dir_;
    store::Store store_;
    uint32_t agent_ = 0;
};

}  // namespace quillop::serving

// The application's download side: one curl loop, the download manager and
// the connection control, wired to the change hub (queues follow every
// change; every result is told) and to the alarms list.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "capture/connection.h"
#include "capture/curl_loop.h"
#include "capture/download_manager.h"

namespace quillop::application {

class Application;

class Downloads : public QObject {
    Q_OBJECT
public:
    explicit Downloads(Application& app, capture::ConnectionLayer* layer = nullptr);
    ~Downloads() override;

    capture::CurlLoop& loop() { return *loop_; }
    capture::DownloadManager& manager() { return *manager_; }
    capture::ConnectionControl& control() { return *control_; }

    // Told of each result after the hub and the alarms have been.
    std::function<void(const capture::FetchOutcome&, const std::string& address)> on_finished;
    // Told when a session has ended.
    std::function<void()> on_session_end;

private:
    Application& app_;
    std::unique_ptr<capture::CurlLoop> loop_;
    std::unique_ptr<capture::DownloadManager> manager_;
    std::unique_ptr<capture::ConnectionControl> control_;
    int subscription_ = 0;
};

}  // namespace quillop::application

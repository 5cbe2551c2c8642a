#include "application/ui/main_window.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QStatusBar>
#include <QTimer>

#include "store/agents.h"
#include "viewing/capture_proxies.h"
#include "store/store_paths.h"

namespace quillop::ui {

QString DataFolderFromArguments(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--data") && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(QLatin1String("--data="))) return arguments[i].mid(7);
    }
    return QString();
}

void MessageBoxUserInterface::ShowInfo(const std::string& text) {
    QMessageBox::information(parent_, QStringLiteral("Quillop"), QString::fromStdString(text));
}

Answer MessageBoxUserInterface::AskUser(const std::string& text, Buttons buttons, Answer) {
    QMessageBox::StandardButtons set = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::kOkCancel) set = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == Buttons::kYesNoCancel) set |= QMessageBox::Cancel;
    auto answer = QMessageBox::question(parent_, QStringLiteral("Quillop"),
                                        QString::fromStdString(text), set);
    if (answer == QMessageBox::Yes || answer == QMessageBox::Ok) return Answer::kYes;
    return answer == QMessageBox::No ? Answer::kNo : Answer::kCancel;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), label_(new QLabel(this)), ui_(this) {
    setWindowTitle(QStringLiteral("Quillop"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setCentralWidget(label_);
    resize(900, 600);
}

MainWindow::~MainWindow() {
    if (app_) app_->Close();
}

void MainWindow::Activate() {
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

QString MainWindow::OpenStore(const QString& data_dir, SecretStore* secrets) {
    store::DataFolderCandidates where = store::SystemDataFolderCandidates();
    if (!data_dir.isEmpty()) where.override_dir = data_dir.toStdString();
    auto dir = store::ChooseDataFolder(*DefaultFileSystem(), where);
    if (!dir.ok()) return QString::fromStdString(dir.status().message());
    auto app = std::make_unique<Application>(ui_, secrets);
    app->set_download_on_opening(true);
    Status s = app->Start(*dir);
    if (!s.ok()) return QString::fromStdString(s.message());
    data_dir_ = *dir;
    app_ = std::move(app);
    // The rest of the start-up runs once the event loop is idle.
    QTimer::singleShot(0, this, [this] {
        if (!app_) return;
        app_->FirstIdlePass();
        app_->StartProxies();
        // The embedded browser's plain "http" requests go to the internal
        // proxy, which answers them from the store.
        if (viewing::ProxyServer* internal = app_->proxies().internal()) {
            QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                             static_cast<quint16>(internal->port())));
        }
    });
    store::Store& st = app_->store();
    const QString folder = QString::fromStdString(data_dir_);
    label_->setText(tr("Store open in %1\n%2 elements, %3 attached files, %4 agents")
                        .arg(folder)
                        .arg(st.main().RecCount() > 0 ? st.main().RecCount() - 1 : 0)
                        .arg(st.img().RecCount())
                        .arg(st.agents().entries().size()));
    statusBar()->showMessage(tr("Store open: %1").arg(folder));
    return QString();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing waits for the start-up to finish.
    if (app_ && !app_->first_idle_done()) {
        event->ignore();
        return;
    }
    if (app_) {
        app_->Close();
        app_.reset();
    }
    event->accept();
}

}  // namespace quillop::ui

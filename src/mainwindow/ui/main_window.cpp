/*
 * Gives the program's main window, which shows what an opened store holds. DataFolderFromArguments
 * takes an optional data folder from the command line. OpenStore picks the folder through the
 * store's folder rules, opens a Store, and keeps it and the folder only when opening succeeds; it
 * returns the error text otherwise and an empty string on success. The store is closed and
 * released when the window closes, or at destruction if it is still held.
 */
#include "mainwindow/ui/main_window.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QStatusBar>

#include "store/agents.h"
#include "store/store_paths.h"

namespace quillop::ui {

QString DataFolderFromArguments(const QStringList& arguments) {
    // Index 0, the program's own name, is skipped. The first matching argument wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // A trailing "--data" with no value after it is ignored.
        if (arguments[i] == QLatin1String("--data") && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        // "--data=/srv/q" gives "/srv/q", as seven characters are cut.
        if (arguments[i].startsWith(QLatin1String("--data="))) return arguments[i].mid(7);
    }
    return QString();
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), label_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Quillop"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setCentralWidget(label_);
    resize(900, 600);
}

MainWindow::~MainWindow() {
    // closeEvent resets store_, so a store is closed here only when the window is destroyed
    // without a close event.
    if (store_) store_->Close();
}

QString MainWindow::OpenStore(const QString& data_dir, SecretStore* secrets) {
    store::DataFolderCandidates where = store::SystemDataFolderCandidates();
    if (!data_dir.isEmpty()) where.override_dir = data_dir.toStdString();
    auto dir = store::ChooseDataFolder(*DefaultFileSystem(), where);
    if (!dir.ok()) return QString::fromStdString(dir.status().message());
    auto opened = std::make_unique<store::Store>();
    opened->events().show_info = [this](const std::string& text) {
        QMessageBox::information(this, QStringLiteral("Quillop"), QString::fromStdString(text));
    };
    Status s = opened->Open(*dir, secrets);
    if (!s.ok()) return QString::fromStdString(s.message());
    // A failed open returns earlier and leaves any store already held, and its folder, in place.
    data_dir_ = *dir;
    store_ = std::move(opened);
    const QString folder = QString::fromStdString(data_dir_);
    label_->setText(tr("Store open in %1\n%2 elements, %3 attached files, %4 agents")
                        .arg(folder)
                        .arg(store_->main().RecCount() > 0 ? store_->main().RecCount() - 1 : 0)
                        .arg(store_->img().RecCount())
                        .arg(store_->agents().entries().size()));
    statusBar()->showMessage(tr("Store open: %1").arg(folder));
    return QString();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (store_) {
        store_->Close();
        // The reset keeps the destructor from closing the store a second time.
        store_.reset();
    }
    event->accept();
}

}  // namespace quillop::ui

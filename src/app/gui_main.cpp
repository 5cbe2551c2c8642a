#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include "app/keyring.h"
#include "app/desktop_window.h"
#include "app/single_instance.h"
#include "viewing/ui/stored_scheme.h"

namespace {

// SIGTERM and SIGINT reach the event loop through a socket pair: the
// handler only writes a byte, and the window closes in order from there.
int signal_pipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(signal_pipe[0], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    // Without TZ, the C library looks at /etc/localtime again at every
    // conversion of a date (a system call for each stored file); naming it
    // once keeps the same zone and reads it once.
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
    // The stored-document schemes exist before the application object, as
    // the page engine asks.
    quillop::viewing::RegisterStoredSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillop");
    QApplication::setOrganizationName("Quillop");
    QApplication::setApplicationVersion(QStringLiteral(QUILLOP_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillop"));
    // Outside a desktop that names an icon theme, the one every Debian
    // desktop installs.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quillop"),
                                                 QIcon::fromTheme(QStringLiteral("emblem-web"))));

    // One program per executable and data folder: a second start hands over
    // its arguments and ends.
    const QString data = quillop::ui::DataFolderFromArguments(app.arguments());
    quillop::app::SingleInstance instance(QCoreApplication::applicationFilePath(), data);
    if (!instance.Claim(app.arguments())) return 0;

    quillop::app::KeyringSecretStore keyring;
    quillop::app::DesktopWindow window;
    window.set_start_assistants(true);
    // After packing: this instance lets go of the folder, the program
    // starts again on it (no shell), and this one ends.
    QObject::connect(&window, &quillop::ui::MainWindow::RestartRequested, &app,
                     [&instance, &data](const QString&) {
                         instance.Release();
                         // The folder as this start named it (or not), so that
                         // later starts find the new program.
                         QStringList arguments;
                         if (!data.isEmpty()) arguments << QStringLiteral("--data") << data;
                         QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
                         QCoreApplication::quit();
                     });
    QObject::connect(&instance, &quillop::app::SingleInstance::Activated, &window,
                     [&window](const QStringList& arguments) {
                         window.Activate();
                         window.TakeArguments(arguments);
                     });
    QString error = window.OpenStore(data, &keyring);
    if (!error.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillop"), error);
        return 1;
    }

    // A signal or the end of the desktop session closes the window as the
    // Exit command does, so the store is left closed and unmarked.
    auto close_in_order = [&window] {
        if (window.application() == nullptr) return;
        // A dialog still open (an assistant, a question) is answered with
        // Cancel first; its exec() returns, and the window closes on the
        // next turn of the event loop.
        bool dialogs = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (dialog != nullptr && dialog->isVisible()) {
                dialog->reject();
                dialogs = true;
            }
        }
        auto close = [&window] {
            if (window.application() != nullptr && !window.close()) {
                QTimer::singleShot(200, &window, [&window] { window.close(); });
            }
        };
        if (dialogs) {
            QTimer::singleShot(0, &window, close);
        } else {
            close();
        }
    };
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) == 0) {
        auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [close_in_order] {
            char byte;
            [[maybe_unused]] ssize_t n = ::read(signal_pipe[1], &byte, 1);
            close_in_order();
        });
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }
    // The session asks for the state first; it may still be cancelled, so
    // the store stays open until the program is really asked to end.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.SaveState(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [close_in_order] { close_in_order(); });

    window.show();
    window.TakeArguments(app.arguments());
    return app.exec();
}

#include <QApplication>
#include <QMessageBox>

#include "app/keyring.h"
#include "application/ui/main_window.h"
#include "application/ui/single_instance.h"

int main(int argc, char** argv) {
    // Without TZ, the C library looks at /etc/localtime again at every
    // conversion of a date (a system call for each stored file); naming it
    // once keeps the same zone and reads it once.
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillop");
    QApplication::setOrganizationName("Quillop");
    QApplication::setApplicationVersion(QStringLiteral(QUILLOP_VERSION));

    // One program per executable and data folder: a second start hands over
    // its arguments and ends.
    const QString data = quillop::ui::DataFolderFromArguments(app.arguments());
    quillop::ui::SingleInstance instance(QCoreApplication::applicationFilePath(), data);
    if (!instance.Claim(app.arguments())) return 0;

    quillop::KeyringSecretStore keyring;
    quillop::ui::MainWindow window;
    QObject::connect(&instance, &quillop::ui::SingleInstance::Activated, &window,
                     [&window](const QStringList&) { window.Activate(); });
    QString error = window.OpenStore(data, &keyring);
    if (!error.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillop"), error);
        return 1;
    }
    window.show();
    return app.exec();
}

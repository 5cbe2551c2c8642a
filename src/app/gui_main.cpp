#include <QApplication>
#include <QMessageBox>

#include "app/keyring.h"
#include "mainwindow/ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillop");
    QApplication::setOrganizationName("Quillop");
    QApplication::setApplicationVersion(QStringLiteral(QUILLOP_VERSION));

    quillop::KeyringSecretStore keyring;
    quillop::ui::MainWindow window;
    QString error =
        window.OpenStore(quillop::ui::DataFolderFromArguments(app.arguments()), &keyring);
    if (!error.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillop"), error);
        return 1;
    }
    window.show();
    return app.exec();
}

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/keyring.h"

int main(int argc, char** argv) {
    // The command line needs no GLib main loop; Qt's own one wakes up once
    // for a burst of posted events instead of once for each.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quillop");
    QCoreApplication::setOrganizationName("Quillop");
    quillop::KeyringSecretStore keyring;
    std::vector<std::string> args(argv + 1, argv + argc);
    return quillop::cli::Run(args, std::cout, std::cerr, &keyring);
}

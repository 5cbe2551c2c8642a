#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/keyring.h"
#include "language/languages.h"
#include "language/texts.h"

int main(int argc, char** argv) {
    // The command line needs no GLib main loop; Qt's own one wakes up once
    // for a burst of posted events instead of once for each.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    // Without TZ, the C library looks at /etc/localtime again at every
    // conversion of a date (a system call for each stored file); naming it
    // once keeps the same zone and reads it once.
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quillop");
    QCoreApplication::setOrganizationName("Quillop");
    // The texts follow the language the locale names, when there is a table
    // for it.
    // (The data folder is not known yet: the built-in tables only.)
    const std::string language = quillop::language::LocaleLanguage();
    if (!language.empty() && language != "C" && language != "POSIX") quillop::language::UseLanguage({}, language);
    quillop::app::KeyringSecretStore keyring;
    std::vector<std::string> args(argv + 1, argv + argc);
    return quillop::app::Run(args, std::cout, std::cerr, &keyring);
}

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quillop");
    QCoreApplication::setOrganizationName("Quillop");
    std::vector<std::string> args(argv + 1, argv + argc);
    return quillop::cli::Run(args, std::cout, std::cerr);
}

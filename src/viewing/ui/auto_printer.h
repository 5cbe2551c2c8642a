// Prints the documents that ask for it when they change: the "print"
// entries the captures leave in the page-analysis queue are taken one at a
// time, the stored page is opened in a hidden browser (from the store only,
// without scripts) and printed with the program's header and footer.
//
// Lifetime: the application, the profile and the printer outlive it.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "application/application.h"

class QPrinter;
class QWebEngineProfile;

namespace quillop::viewing {

class Browser;

class AutoPrinter : public QObject {
    Q_OBJECT
public:
    // `printer` is asked for when a page is to be printed; null skips it.
    AutoPrinter(application::Application& app, QWebEngineProfile* profile, std::function<QPrinter*()> printer,
                QObject* parent = nullptr);
    ~AutoPrinter() override;
    // Looks for a print entry now (it also looks every few seconds).
    void Step();
    bool busy() const { return printing_ != 0; }

    // Told after each page: its record and whether it was printed.
    std::function<void(uint32_t recno, bool printed)> on_printed;

private:
    void Loaded(bool ok);
    void Done(bool printed);

    application::Application& app_;
    std::function<QPrinter*()> printer_;
    Browser* browser_;
    QTimer poll_;
    QTimer give_up_;
    uint32_t printing_ = 0;
};

}  // namespace quillop::viewing

// The proxy dialog over ProxyForm: the three proxies, the same server for
// HTTP and FTP, the list of addresses, and "Detect" (the environment's
// proxy). "Ok" writes the settings held in memory and the passwords to the
// keyring; the caller saves the settings file.
#pragma once

#include <QDialog>

#include "options/proxy_settings.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace quillop::store {
class Store;
}

namespace quillop::options {

class ProxyDialog : public QDialog {
    Q_OBJECT
public:
    ProxyDialog(store::Store& store, QWidget* parent = nullptr);
    // Reads the fields and writes them into the settings and the keyring.
    void Apply();
    const ProxyForm& form() const { return form_; }

private:
    struct Fields {
        QLineEdit *address, *port, *login, *password;
    };
    Fields MakeRow(QWidget* parent, QGridLayout* grid, int row, const QString& caption, const char* name);
    void Show();
    void Read();
    void Enable();

    store::Store& store_;
    ProxyForm form_;
    Fields http_{}, ftp_{}, socks_{};
    QCheckBox* same_ = nullptr;
    QRadioButton *use_ = nullptr, *dont_use_ = nullptr;
    QLineEdit* list_ = nullptr;
};

}  // namespace quillop::options

// The connection dialogs: the two-stage connection assistant of a first
// run (the kind of connection, then whether a proxy is used, with the
// proxy dialog behind "Configure"), and "Choose connection", which tells
// that the system has no dial-up layer for Quillop to drive.
#pragma once

#include <QDialog>

#include "options/ui/assistant_frame.h"
#include "store/settings.h"

class QListWidget;
class QRadioButton;

namespace quillop::store {
class Store;
}

namespace quillop::options {

class ConnectionAssistantDialog : public AssistantFrame {
    Q_OBJECT
public:
    // The system's proxy (from the environment) fills the proxy fields
    // when none is set yet. Cancel leaves the settings as they were.
    ConnectionAssistantDialog(store::Store& store, QWidget* parent = nullptr);

    QRadioButton* modem() const { return modem_; }
    QRadioButton* network() const { return network_; }
    QRadioButton* use_proxy() const { return use_proxy_; }
    QRadioButton* no_proxy() const { return no_proxy_; }
    QPushButton* configure() const { return configure_; }

    void reject() override;

protected:
    bool LeavePage(int) override { return true; }
    void EnterPage(int page) override;
    void Finished() override;

private:
    store::Store& store_;
    store::TOptGene before_;
    QRadioButton *modem_ = nullptr, *network_ = nullptr, *use_proxy_ = nullptr, *no_proxy_ = nullptr;
    QPushButton* configure_ = nullptr;
};

class ChooseConnectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChooseConnectionDialog(QWidget* parent = nullptr);
    QListWidget* entries() const { return entries_; }

private:
    QListWidget* entries_ = nullptr;
};

}  // namespace quillop::options

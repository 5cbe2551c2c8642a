/*
 * Holds the first-run connection assistant and the "Choose connection" dialog. The assistant
 * copies the store's general options when it is built, so that reject can restore them. It may
 * seed the proxy settings from the environment, then offers two pages: the kind of connection and
 * whether a proxy is used. Finished writes the two radio choices into the options through
 * ConnectionSetup, saves them and accepts. ChooseConnectionDialog only shows an empty, disabled
 * list and the note that no dial-up layer is available.
 */
#include "options/ui/connection_dialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "options/connection_setup.h"
#include "options/proxy_settings.h"
#include "options/ui/proxy_dialog.h"
#include "base/clock.h"
#include "store/store.h"

namespace quillop::options {

using store::TOptGene;

namespace {
// For example, Stage(2) gives "Configuration - Stage 2 of 2"; EnterPage passes the zero-based page
// plus one.
QString Stage(int n) { return QObject::tr("Configuration - Stage %1 of 2").arg(n); }

QRadioButton* Radio(QWidget* parent, QVBoxLayout* layout, const char* name, const QString& caption) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    layout->addWidget(r);
    return r;
}

QLabel* Note(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    // The left margin indents the note under the radio button it explains.
    l->setContentsMargins(20, 0, 0, 0);
    return l;
}

// The words that explain why no dial-up entry can be chosen.
QString NoDialUp() {
    return QObject::tr("This system has no dial-up layer that Quillop can drive: Quillop downloads through the "
                       "connection the system has, whatever it is, and never dials or hangs up a connection.");
}
}  // namespace

ConnectionAssistantDialog::ConnectionAssistantDialog(store::Store& store, QWidget* parent)
    : AssistantFrame(Stage(1), parent), store_(store), before_(store.options()) {
    setObjectName(QStringLiteral("TFormChooseConnection"));
    TOptGene& o = store_.options();
    const ProxyForm current = ProxyForm::FromSettings(o, &store_.passwords());
    const DetectedProxy detected =
        DetectSystemProxy([](const char* name) { return qEnvironmentVariable(name).toStdString(); });
    // The detected proxy is written only when the current settings hold no address and the
    // detected one does, so an address the user set earlier is never overwritten.
    if (!current.any_address() && detected.form.any_address()) detected.form.ToSettings(o, &store_.passwords());

    QVBoxLayout* p1 = AddPage(tr("How are you connected to the Internet?"));
    modem_ = Radio(this, p1, "RadioButtonModem", tr("Connection by classic modem on telephone line"));
    p1->addWidget(Note(this, NoDialUp()));
    network_ = Radio(this, p1, "RadioButtonNetwork", tr("Connection by local network, cable, DSL..."));
    p1->addStretch();
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(modem_);
    kinds->addButton(network_);
    // Network is preselected; the note under the modem choice explains that Quillop never dials.
    network_->setChecked(true);

    QVBoxLayout* p2 = AddPage(tr("Do you use a proxy server?"));
    use_proxy_ = Radio(this, p2, "RadioButtonProxy", tr("Yes I want to use a proxy server"));
    configure_ = new QPushButton(tr("Configure"), this);
    configure_->setObjectName(QStringLiteral("ButtonConfigure"));
    p2->addWidget(configure_, 0, Qt::AlignLeft);
    no_proxy_ = Radio(this, p2, "RadioButtonNoProxy", tr("No I don't use any proxy server"));
    p2->addStretch();
    auto* proxies = new QButtonGroup(this);
    proxies->addButton(use_proxy_);
    proxies->addButton(no_proxy_);
    (detected.in_use ? use_proxy_ : no_proxy_)->setChecked(true);
    // The initial visibility is set by hand because toggled fires only on a change, and the check
    // above may not produce one.
    configure_->setVisible(use_proxy_->isChecked());
    connect(use_proxy_, &QRadioButton::toggled, configure_, &QPushButton::setVisible);
    connect(configure_, &QPushButton::clicked, this, [this] {
        ProxyDialog dialog(store_, this);
        // If the proxy dialog is accepted with no address, "No" is checked, and through the
        // toggled connection Configure is hidden. A cancelled proxy dialog changes nothing here.
        if (dialog.exec() == QDialog::Accepted && !dialog.form().any_address()) no_proxy_->setChecked(true);
    });
    // Go(0) calls EnterPage(0), which sets the same "Stage 1" title the caption already holds.
    Go(0);
}

// The title follows the page, so going back to the first page shows stage 1 again.
void ConnectionAssistantDialog::EnterPage(int page) { setWindowTitle(Stage(page + 1)); }

// LeavePage always answers true, so this runs on every Finish press. The options are updated
// first, then written with SauveOptions stamped by Now(), and then saved through the store.
void ConnectionAssistantDialog::Finished() {
    ConnectionSetup setup;
    setup.modem = modem_->isChecked();
    setup.use_proxy = use_proxy_->isChecked();
    setup.ToSettings(store_.options());
    SauveOptions(store_.settings_file(), store_.options(), Now());
    store_.SaveSettings();
    accept();
}

// QDialog calls reject for Cancel and for Escape, so both restore the options copied at
// construction before closing.
void ConnectionAssistantDialog::reject() {
    store_.options() = before_;
    AssistantFrame::reject();
}

ChooseConnectionDialog::ChooseConnectionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormChoixConn"));
    setWindowTitle(tr("Choose connection"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2")
                                     .arg(tr("Which connection should Quillop use?"),
                                          tr("When you are not already online?")),
                                 this));
    layout->addWidget(new QLabel(tr("When you start downloading, if no connection is activated,\n"
                                    "Quillop can connect itself."),
                                 this));
    layout->addWidget(new QLabel(tr("And as you have several entries in the connection directory,\n"
                                    "Quillop needs to know which one to use."),
                                 this));
    layout->addWidget(new QLabel(tr("Select the connection that Quillop must use:"), this));
    entries_ = new QListWidget(this);
    entries_->setObjectName(QStringLiteral("ListBoxEntries"));
    // Nothing fills this list; it stays empty and disabled, and the label below explains why.
    entries_->setEnabled(false);
    layout->addWidget(entries_);
    auto* none = new QLabel(NoDialUp(), this);
    none->setObjectName(QStringLiteral("LabelNoDialUp"));
    none->setWordWrap(true);
    layout->addWidget(none);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace quillop::options

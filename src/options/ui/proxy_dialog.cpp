/*
 * Builds the proxy dialog as a grid of HTTP, FTP and SOCKS rows of line edits, a same-server box,
 * a use/don't-use choice and an address list, all mirroring one ProxyForm kept in form_. Data
 * moves both ways: Read copies every widget into form_, and Show copies form_ back into every
 * widget and then calls Enable, which derives from form_ which fields are editable. Edits to the
 * HTTP row or the same-server box run Read, let the form update itself through HttpChanged, then
 * Show. Detect replaces form_ from the environment, and Ok runs Apply, which reads once more and
 * writes through the store.
 */
#include "options/ui/proxy_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "store/store.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::options {

using ui::Q;

using language::Msg;

namespace {
// Trims surrounding whitespace; Read uses it for every field except the password, which it keeps
// exactly as typed.
std::string S(const QLineEdit* e) { return e->text().trimmed().toStdString(); }
}  // namespace

ProxyDialog::ProxyDialog(store::Store& store, QWidget* parent)
    : QDialog(parent), store_(store), form_(ProxyForm::FromSettings(store.options(), &store.passwords())) {
    setObjectName(QStringLiteral("TFormProxy"));
    setWindowTitle(QStringLiteral("Quillop"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(tr("Proxy"), tr("Detailed parameters")), this));
    auto* grid = new QGridLayout;
    const QStringList heads = {QString(), tr("Address"), tr("Port"), tr("Login"), tr("Password")};
    // Row 0 holds the column heads; the empty first head sits above the protocol captions in
    // column 0.
    for (int c = 0; c < heads.size(); ++c) grid->addWidget(new QLabel(heads[c], this), 0, c);
    http_ = MakeRow(this, grid, 1, QStringLiteral("Http"), "Http");
    ftp_ = MakeRow(this, grid, 2, QStringLiteral("Ftp"), "Ftp");
    socks_ = MakeRow(this, grid, 3, QStringLiteral("Socks"), "Socks");
    layout->addLayout(grid);
    same_ = new QCheckBox(tr("Use the same proxy server for the Http and Ftp protocols"), this);
    same_->setObjectName(QStringLiteral("CheckBoxSame"));
    layout->addWidget(same_);
    auto* choice = new QHBoxLayout;
    use_ = new QRadioButton(tr("Use"), this);
    use_->setObjectName(QStringLiteral("RadioUse"));
    dont_use_ = new QRadioButton(tr("Don't use"), this);
    dont_use_->setObjectName(QStringLiteral("RadioDontUse"));
    auto* group = new QButtonGroup(this);
    group->addButton(use_);
    group->addButton(dont_use_);
    choice->addWidget(use_);
    choice->addWidget(dont_use_);
    choice->addWidget(new QLabel(tr("the proxy for the addresses starting with: "), this));
    layout->addLayout(choice);
    list_ = new QLineEdit(this);
    list_->setObjectName(QStringLiteral("EditList"));
    list_->setPlaceholderText(tr("Separate entries with a semicolon (;)"));
    layout->addWidget(list_);
    // textEdited fires only on user edits, not on setText, so loading an empty list in Show does
    // not trigger this; only a user edit that leaves the list blank, or whitespace only, forces
    // "Don't use".
    connect(list_, &QLineEdit::textEdited, this, [this] {
        if (list_->text().trimmed().isEmpty()) dont_use_->setChecked(true);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* detect = buttons->addButton(tr("Detect"), QDialogButtonBox::ActionRole);
    detect->setObjectName(QStringLiteral("ButtonDetect"));
    connect(detect, &QPushButton::clicked, this, [this] {
        // Replaces the whole form, so anything typed in any field, the list included, is dropped;
        // nothing reaches the settings until Ok.
        form_ = DetectSystemProxy([](const char* name) { return qEnvironmentVariable(name).toStdString(); }).form;
        Show();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Apply runs before accept so the widgets' current values are written; Cancel goes
        // straight to reject and writes nothing.
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The HTTP fields feed the FTP ones while the same server serves both.
    for (QLineEdit* e : {http_.address, http_.port, http_.login, http_.password}) {
        // Each edit re-reads every field and rewrites all of them after HttpChanged; Show's
        // setText does not emit textEdited, so this cannot loop.
        connect(e, &QLineEdit::textEdited, this, [this] {
            Read();
            form_.HttpChanged();
            Show();
        });
    }
    // The SOCKS address only decides whether its port, login and password are editable, so Enable
    // is enough and the fields are not rewritten.
    connect(socks_.address, &QLineEdit::textEdited, this, [this] {
        Read();
        Enable();
    });
    connect(same_, &QCheckBox::toggled, this, [this] {
        Read();
        form_.HttpChanged();
        Show();
    });
    for (QLineEdit* port : {http_.port, ftp_.port}) {
        // When AcceptPort refuses the value, checked against the options' ListenPort, the box
        // takes whatever AcceptPort left in value and a message explains why; form_ picks the new
        // text up at the next Read.
        connect(port, &QLineEdit::editingFinished, this, [this, port] {
            std::string value = S(port);
            if (!AcceptPort(value, store_.options().ListenPort)) {
                port->setText(Q(value));
                QMessageBox::information(this, QStringLiteral("Quillop"), Q(Msg("@AlertNotOnSamePort")));
            }
        });
    }
    Show();
}

ProxyDialog::Fields ProxyDialog::MakeRow(QWidget* parent, QGridLayout* grid, int row, const QString& caption,
                                         const char* name) {
    // The four edits are parented to the dialog, which deletes them with itself.
    Fields f{new QLineEdit(parent), new QLineEdit(parent), new QLineEdit(parent), new QLineEdit(parent)};
    const QString n = QString::fromLatin1(name);
    f.address->setObjectName(QStringLiteral("EditAddress") + n);
    f.port->setObjectName(QStringLiteral("EditPort") + n);
    f.login->setObjectName(QStringLiteral("EditLogin") + n);
    f.password->setObjectName(QStringLiteral("EditPassword") + n);
    f.password->setEchoMode(QLineEdit::Password);
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(f.address, row, 1);
    grid->addWidget(f.port, row, 2);
    grid->addWidget(f.login, row, 3);
    grid->addWidget(f.password, row, 4);
    return f;
}

void ProxyDialog::Show() {
    auto put = [](Fields& f, const ProxyServer& s) {
        f.address->setText(Q(s.address));
        f.port->setText(Q(s.port));
        f.login->setText(Q(s.login));
        f.password->setText(Q(s.password));
    };
    put(http_, form_.http);
    put(ftp_, form_.ftp);
    put(socks_, form_.socks);
    // Signals are blocked so this setChecked does not fire toggled, whose handler would Read and
    // Show again.
    same_->blockSignals(true);
    same_->setChecked(form_.same_for_ftp);
    same_->blockSignals(false);
    // Both buttons are set so exactly one ends up checked, even on the first call when neither is.
    use_->setChecked(form_.use_list);
    dont_use_->setChecked(!form_.use_list);
    list_->setText(Q(form_.list));
    Enable();
}

void ProxyDialog::Read() {
    auto get = [](const Fields& f) { return ProxyServer{S(f.address), S(f.port), S(f.login), f.password->text().toStdString()}; };
    form_.http = get(http_);
    form_.ftp = get(ftp_);
    form_.socks = get(socks_);
    form_.same_for_ftp = same_->isChecked();
    form_.use_list = use_->isChecked();
    form_.list = S(list_);
    // Lets the form react to the list just read before anyone uses form_.
    form_.ListChanged();
}

void ProxyDialog::Enable() {
    // Depends on form_ only, so it must follow Read or Show to match the widgets; the SOCKS
    // address is never disabled, only its details follow it.
    for (QLineEdit* e : {http_.address, http_.port, http_.login, http_.password}) e->setEnabled(form_.http_enabled());
    for (QLineEdit* e : {ftp_.address, ftp_.port, ftp_.login, ftp_.password}) e->setEnabled(form_.ftp_enabled());
    for (QLineEdit* e : {socks_.port, socks_.login, socks_.password}) e->setEnabled(form_.socks_details_enabled());
    same_->setEnabled(form_.http_enabled());
}

void ProxyDialog::Apply() {
    // Reads first because form_ can lag the widgets: edits to the FTP row, the SOCKS details and
    // the list run no Read of their own.
    Read();
    form_.ToSettings(store_.options(), &store_.passwords());
}

}  // namespace quillop::options

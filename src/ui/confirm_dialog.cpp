/*
 * A confirmation dialog whose "do not show again" box writes a boolean, keyed by the message type,
 * under [Confirmations] in the store's settings. The Confirm helper skips the dialog whenever that
 * value is false.
 */
#include "ui/confirm_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/ini_file.h"
#include "store/store.h"
#include "language/texts.h"

namespace quillop::ui {

using language::Msg;

namespace {
constexpr const char* kSection = "Confirmations";
}

bool ConfirmationWanted(store::Store& store, const std::string& type) {
    // A type that was never written counts as wanted, because the default is true.
    return store.settings_file().GetBool(kSection, type, true);
}

ConfirmDialog::ConfirmDialog(store::Store& store, std::string type, const QString& message, bool with_cancel,
                             QWidget* parent)
    : QDialog(parent), store_(store), type_(std::move(type)) {
    setObjectName(QStringLiteral("TFormConfirm"));
    setWindowTitle(QStringLiteral("Quillop"));
    auto* layout = new QVBoxLayout(this);
    // The heading is the question when there is a Cancel button, or the informations text when
    // only Ok is shown.
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(
                                     with_cancel ? tr("Ask for confirmation") : QString::fromStdString(Msg("@Informations"))),
                                 this));
    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("LabelMessage"));
    text->setWordWrap(true);
    layout->addWidget(text);
    dont_show_ = new QCheckBox(tr("Do not show this message again"), this);
    dont_show_->setObjectName(QStringLiteral("CheckBoxDontShow"));
    layout->addWidget(dont_show_);
    // The stored value is the opposite of the tick: ticked stores false. Unticking before the
    // dialog closes stores true again.
    connect(dont_show_, &QCheckBox::toggled, this, [this](bool off) {
        // Written at once, as the box is ticked.
        store_.settings_file().SetBool(kSection, type_, !off);
        // The settings are saved at once, so the choice holds even when the dialog is then
        // cancelled.
        store_.SaveSettings();
    });
    auto* buttons = new QDialogButtonBox(this);
    if (with_cancel) {
        buttons->addButton(tr("Yes"), QDialogButtonBox::AcceptRole);
        buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    } else {
        buttons->addButton(QString::fromStdString(Msg("@Ok")), QDialogButtonBox::AcceptRole);
        buttons->setCenterButtons(true);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool Confirm(store::Store& store, const std::string& type, const QString& message, bool with_cancel, QWidget* parent) {
    if (!ConfirmationWanted(store, type)) return true;
    ConfirmDialog dialog(store, type, message, with_cancel, parent);
    // Without Cancel, the answer is true however the dialog was closed, Escape included; with
    // Cancel, only Yes gives true.
    return dialog.exec() == QDialog::Accepted || !with_cancel;
}

}  // namespace quillop::ui

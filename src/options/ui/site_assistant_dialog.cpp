/*
 * Builds the three pages of the site capture assistant on AssistantFrame: the address and its
 * name, the refresh frequency with "only if read", and the capture depth with the careful and
 * popup choices, all started from the model's defaults. LeavePage, an AssistantFrame hook, has the
 * model check and complete the address and refuses to leave the first page when it is missing or
 * already stored. Finished and the Details button each set outcome_ and accept; the caller then
 * reads outcome() and choices(), and outcome stays kCancelled otherwise. Only the start-up check
 * box writes anything itself, saving the settings file at once.
 */
#include "options/ui/site_assistant_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "options/ui/frequency_editor.h"
#include "store/store.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::options {

using ui::Q;

using language::Msg;

namespace {
// Section and key in the settings file holding the start-up check box.
constexpr const char* kConfirmations = "Confirmations";
constexpr const char* kStartWithAssistant = "StartWithAssistant";
}  // namespace

SiteAssistantDialog::SiteAssistantDialog(store::Store& store, SiteAssistant& model, bool expert,
                                         const QString& address, const QString& clipboard, QWidget* parent)
    : AssistantFrame(tr("Site capture assistant"), parent), store_(store), model_(model) {
    setObjectName(QStringLiteral("TFormNouvelURL"));
    const SiteChoices& d = model_.defaults();

    // 1: the address and its name.
    QVBoxLayout* p1 = AddPage(tr("Which page or site do you want to capture?"));
    p1->addWidget(new QLabel(tr("Address (http://, ftp:// or file://):"), this));
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("EditAdresse"));
    address_->setText(address.trimmed());
    // The clipboard is offered only when the given address is blank after trimming; the model
    // decides which part of it, if any, becomes the address.
    if (address_->text().isEmpty()) address_->setText(Q(model_.AddressFromClipboard(clipboard.toStdString())));
    // Lets eventFilter check the address as soon as the box loses focus.
    address_->installEventFilter(this);
    p1->addWidget(address_);
    p1->addWidget(new QLabel(tr("And possibly the name of the page or the site:"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditNom"));
    p1->addWidget(name_);
    p1->addStretch();
    show_at_start_ = new QCheckBox(tr("Show this assistant on each start-up"), this);
    show_at_start_->setObjectName(QStringLiteral("CheckBoxAfficherAssistant"));
    // Defaults to checked when the key is absent.
    show_at_start_->setChecked(store_.settings_file().GetBool(kConfirmations, kStartWithAssistant, true));
    // clicked, unlike toggled, is not emitted by setChecked, so only a user click saves; the
    // setting is written at once, even if the assistant is then cancelled.
    connect(show_at_start_, &QCheckBox::clicked, this, [this](bool on) {
        store_.settings_file().SetBool(kConfirmations, kStartWithAssistant, on);
        store_.SaveSettings();
    });
    p1->addWidget(show_at_start_);

    // 2: the refresh frequency.
    QVBoxLayout* p2 = AddPage(tr("How often should Quillop check it?"));
    only_if_read_ = new QCheckBox(tr("Only if read"), this);
    only_if_read_->setObjectName(QStringLiteral("CheckBoxSeulementSiLu"));
    only_if_read_->setChecked(d.only_if_read);
    p2->addWidget(only_if_read_);
    frequency_ = new FrequencyEditor(false, true, this);
    frequency_->Set(d.frequency);
    p2->addWidget(frequency_);
    p2->addStretch();

    // 3: how much of the site, and how carefully.
    QVBoxLayout* p3 = AddPage(tr("What should be captured?"));
    // Creates each depth button on the third page in call order, named for lookup by object name.
    auto radio = [this, p3](const char* name, const QString& caption) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(QString::fromLatin1(name));
        p3->addWidget(r);
        return r;
    };
    page_only_ = radio("RadioButtonDepth0", tr("First page only"));
    links_ = radio("RadioButtonDepth1", tr("First page and its linked pages"));
    whole_site_ = radio("RadioButtonDepth99", tr("Whole site"));
    // The button group makes the three depths exclusive.
    auto* depths = new QButtonGroup(this);
    for (QRadioButton* r : {page_only_, links_, whole_site_}) depths->addButton(r);
    depth(d.depth)->setChecked(true);
    careful_ = new QCheckBox(tr("Careful"), this);
    careful_->setObjectName(QStringLiteral("CheckBoxPrudent"));
    careful_->setToolTip(tr("Do not run the pages' scripts, Java or ActiveX, and do not keep their cookies"));
    careful_->setChecked(d.careful);
    p3->addWidget(careful_);
    allow_popups_ = new QCheckBox(tr("Allow popups"), this);
    allow_popups_->setObjectName(QStringLiteral("CheckBoxAllowPopups"));
    allow_popups_->setChecked(d.allow_popups);
    p3->addWidget(allow_popups_);
    p3->addStretch();
    details_ = new QPushButton(tr("Details"), this);
    details_->setObjectName(QStringLiteral("ButtonDetail"));
    // The Details button exists in every mode but is shown only in expert mode.
    details_->setVisible(expert);
    details_->setToolTip(tr("Create the address and open its options"));
    p3->addWidget(details_, 0, Qt::AlignRight);
    connect(details_, &QPushButton::clicked, this, [this] {
        // Accepts like Finish, but with kDetails so the caller can tell the two apart through
        // outcome().
        outcome_ = Outcome::kDetails;
        accept();
    });
    Go(0);
}

QRadioButton* SiteAssistantDialog::depth(SiteDepth d) const {
    // Any depth other than kPageOnly and kLinks maps to the whole-site button.
    return d == SiteDepth::kPageOnly ? page_only_ : d == SiteDepth::kLinks ? links_ : whole_site_;
}

SiteChoices SiteAssistantDialog::choices() const {
    SiteChoices c;
    c.address = address_->text().trimmed().toStdString();
    c.name = name_->text().trimmed().toStdString();
    c.only_if_read = only_if_read_->isChecked();
    c.frequency = frequency_->Get();
    // kLinks is the fallback, so it is also the answer when no depth button is checked.
    c.depth = page_only_->isChecked() ? SiteDepth::kPageOnly
              : whole_site_->isChecked() ? SiteDepth::kWholeSite
                                         : SiteDepth::kLinks;
    c.careful = careful_->isChecked();
    c.allow_popups = allow_popups_->isChecked();
    return c;
}

bool SiteAssistantDialog::LeavePage(int page) {
    // Only the first page is checked; the others can always be left.
    if (page != 0) return true;
    std::string address = address_->text().toStdString();
    // CheckAddress may rewrite the address through the pointer; the rewritten text goes back into
    // the box even when it is refused, so the user sees what was checked.
    const AddressVerdict v = model_.CheckAddress(&address);
    address_->setText(Q(address));
    // A missing address and a stored one are both refused, with focus handed to the address box.
    if (v == AddressVerdict::kNotGiven) {
        Refuse(Q(Msg("@AddressNotGiven")), address_);
        return false;
    }
    if (v == AddressVerdict::kExists) {
        Refuse(Q(Msg("@CetteAdresseExisteDeja")), address_);
        return false;
    }
    return true;
}

void SiteAssistantDialog::Finished() {
    outcome_ = Outcome::kFinished;
    accept();
}

bool SiteAssistantDialog::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the address box completes it and tells at once when the
    // store holds it.
    if (watched == address_ && event->type() == QEvent::FocusOut && !address_->text().trimmed().isEmpty()) {
        std::string address = address_->text().toStdString();
        if (model_.CheckAddress(&address) == AddressVerdict::kExists) {
            // Unlike LeavePage, no widget is passed, and the box's text is still replaced below.
            Refuse(Q(Msg("@CetteAdresseExisteDeja")), nullptr);
        }
        address_->setText(Q(address));
    }
    // The event goes on to the base filter, so the focus change itself is not consumed.
    return AssistantFrame::eventFilter(watched, event);
}

}  // namespace quillop::options

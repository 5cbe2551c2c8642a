/*
 * Builds the five-page preferences dialog over a Preferences model copied from the store's
 * options. The constructor creates and wires the widgets, Show copies the model into them, Read
 * copies them back with ranges applied, and Apply writes the model into the options and saves the
 * settings. Some controls act before Ok: the modem choice recomputes the download count, the
 * colour and default buttons change the model directly, the port box is checked when left, and
 * "Demand all confirmations" saves the settings at once. loaded_ stays false until Show has set
 * the controls, which keeps the modem handler quiet during construction. The highlighting, server
 * and advanced pages are disabled outside expert mode.
 */
#include "options/ui/preferences_dialog.h"

#include "help/help_topics.h"
#include "options/ui/proxy_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/clock.h"
#include "store/store.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::options {

using ui::Q;

using language::Format;
using language::Msg;

namespace {

// The settings keep colours as 0xBBGGRR.
QColor ColourOf(int64_t bgr) {
    // The low byte is red, the next green and the third blue. Example: 0x123456 gives red 0x56,
    // green 0x34 and blue 0x12.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}
// This is the inverse of ColourOf, so red 0x56, green 0x34 and blue 0x12 give 0x123456. Blue is
// widened to 64 bits before its shift.
int64_t BgrOf(const QColor& c) { return c.red() | (c.green() << 8) | (static_cast<int64_t>(c.blue()) << 16); }

void Paint(QPushButton* button, int64_t bgr) {
    // QColor::name gives "#rrggbb", which the style sheet takes as the button's background.
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(ColourOf(bgr).name()));
}

// Named returns the widget it names, so creating and naming fit in one expression; the object name
// lets findChild reach the control.
template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Builds a line edit with a "..." button beside it in one form row. The file dialog opens at the
// box's current text, and a cancelled dialog (an empty answer) leaves the box as it was.
QLineEdit* FileBox(QWidget* page, QFormLayout* form, const char* name, const QString& caption, const QString& title) {
    auto* box = Named(new QLineEdit(page), name);
    auto* row = new QHBoxLayout;
    auto* choose = new QPushButton(QStringLiteral("..."), page);
    QObject::connect(choose, &QPushButton::clicked, page, [box, page, title] {
        const QString file = QFileDialog::getOpenFileName(page, title, box->text());
        if (!file.isEmpty()) box->setText(file);
    });
    row->addWidget(box, 1);
    row->addWidget(choose);
    form->addRow(caption, row);
    return box;
}

}  // namespace

PreferencesDialog::PreferencesDialog(store::Store& store, QWidget* parent)
    : QDialog(parent), store_(store), model_(Preferences::FromSettings(store.options())) {
    setObjectName(QStringLiteral("TFormOptionsGenerales"));
    setWindowTitle(tr("Preferences"));
    const bool expert = store.options().ExpertMode;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(tr("Preferences"), tr("Customize Quillop's behavior")), this));
    pages_ = new QTabWidget(this);
    layout->addWidget(pages_, 1);

    auto* connection = new QWidget;
    auto* cl = new QFormLayout(connection);
    modem_ = Named(new QRadioButton(tr("Standard modem, RAS"), connection), "RadioModem");
    cable_ = Named(new QRadioButton(tr("Cable, DSL, network, AOL"), connection), "RadioCable");
    cl->addRow(modem_);
    cl->addRow(cable_);
    progress_ = Named(new QRadioButton(tr("Show progress"), connection), "RadioProgress");
    animation_ = Named(new QRadioButton(tr("Show animation"), connection), "RadioAnimation");
    cl->addRow(progress_);
    cl->addRow(animation_);
    // Two choices on one page: each pair its own group.
    auto* kind = new QButtonGroup(connection);
    kind->addButton(modem_);
    kind->addButton(cable_);
    auto* shown = new QButtonGroup(connection);
    shown->addButton(progress_);
    shown->addButton(animation_);
    simultaneous_ = Named(new QSpinBox(connection), "EditSimultaneous");
    // The box already limits the count to 1 to 50; Read still passes the value through
    // SimultaneousInRange.
    simultaneous_->setRange(1, 50);
    cl->addRow(tr("Number of simultaneous downloads"), simultaneous_);
    use_proxy_ = Named(new QCheckBox(tr("Use a proxy or firewall server"), connection), "CheckBoxProxy");
    auto* configure = Named(new QPushButton(tr("Configure"), connection), "ButtonConfigure");
    cl->addRow(use_proxy_, configure);
    // The Configure button follows the check box; its first state is set at the end of the
    // constructor, because toggled does not fire when Show leaves the box as it was.
    connect(use_proxy_, &QCheckBox::toggled, configure, &QPushButton::setEnabled);
    connect(configure, &QPushButton::clicked, this, [this] {
        ProxyDialog dialog(store_, this);
        // When confirmed, the check box shows whether the proxy form holds any address; a
        // cancelled proxy dialog leaves it unchanged.
        if (dialog.exec() == QDialog::Accepted) use_proxy_->setChecked(dialog.form().any_address());
    });
    use_app_ = Named(new QCheckBox(tr("New faster display method"), connection), "CheckBoxUseAPP");
    cl->addRow(use_app_);
    pages_->addTab(connection, tr("Connection"));
    // toggled fires for both on and off, so choosing cable also arrives here with false. The
    // user's current count goes into the model first, so ChooseConnection starts from it, and the
    // box then shows the result.
    connect(modem_, &QRadioButton::toggled, this, [this](bool on) {
        if (!loaded_) return;
        model_.simultaneous = simultaneous_->value();
        model_.ChooseConnection(on);
        simultaneous_->setValue(model_.simultaneous);
    });

    auto* highlight = new QWidget;
    auto* hl = new QFormLayout(highlight);
    background_ = Named(new QPushButton(tr("Colour background in"), highlight), "ButtonBackground");
    text_colour_ = Named(new QPushButton(tr("and text in"), highlight), "ButtonText");
    hl->addRow(background_);
    hl->addRow(text_colour_);
    characters_ = Named(new QSpinBox(highlight), "EditCharacters");
    characters_->setRange(10, 999);
    hl->addRow(new QLabel(tr("Minimal number of consecutive visible characters in order to consider that the same text has been found."), highlight));
    hl->addRow(characters_);
    auto* defaults = Named(new QPushButton(tr("Default"), highlight), "ButtonDefault");
    hl->addRow(defaults);
    connect(background_, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(ColourOf(model_.background), this);
        // The chained assignment stores the chosen colour in the model and paints the button with
        // it; a cancelled colour dialog gives an invalid colour and changes nothing.
        if (c.isValid()) Paint(background_, model_.background = BgrOf(c));
    });
    connect(text_colour_, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(ColourOf(model_.text_colour), this);
        if (c.isValid()) Paint(text_colour_, model_.text_colour = BgrOf(c));
    });
    connect(defaults, &QPushButton::clicked, this, [this] {
        // The defaults reset the two colours and the character count, and each control is
        // repainted from the model.
        model_.DefaultHighlighting();
        Paint(background_, model_.background);
        Paint(text_colour_, model_.text_colour);
        characters_->setValue(model_.characters);
    });
    pages_->addTab(highlight, tr("Highlighting"));

    auto* server = new QWidget;
    auto* sl = new QFormLayout(server);
    port_ = Named(new QSpinBox(server), "EditPort");
    port_->setRange(0, 65535);
    sl->addRow(tr("Choose the port on which Quillop must answer the applications: "), port_);
    // Checked as the user leaves the box: a port another program holds, or
    // the internet proxy's own port, is corrected at once and the user told.
    connect(port_, &QSpinBox::editingFinished, this, [this] {
        // The local `port` is passed to CheckListenPort with the saved listen port, the options
        // and the PortIsFree probe. The box later takes this local value.
        int port = port_->value();
        const PortVerdict verdict = CheckListenPort(port, store_.options().ListenPort, store_.options(), PortIsFree);
        if (verdict == PortVerdict::kOk) return;
        // The in-use message is formatted before the box is reset, so it names the port the user
        // typed.
        const std::string text = verdict == PortVerdict::kInUse ? Format(Msg("@PortInUse"), {std::to_string(port_->value())})
                                                                 : Msg("@PortAlert");
        port_->setValue(port);
        tell(QString::fromStdString(text));
    });
    // The default is a message box; `tell` is public, so a caller can replace it. It is assigned
    // before any editing can fire the port handler.
    tell = [this](const QString& text) { QMessageBox::information(this, QStringLiteral("Quillop"), text); };
    listen_ = Named(new QLineEdit(server), "EditListen");
    sl->addRow(tr("Listen on the addresses"), listen_);
    allow_ = Named(new QLineEdit(server), "EditAllow");
    sl->addRow(tr("Answer the networks"), allow_);
    highlight_external_ = Named(new QCheckBox(tr("Highlight anything new in the external browsers"), server), "CheckBoxHighlightExternal");
    sl->addRow(highlight_external_);
    sl->addRow(new QLabel(tr("Or with the address 127.0.0.1 if the application is carried out on this computer"), server));
    pages_->addTab(server, tr("Server"));

    auto* misc = new QWidget;
    auto* ml = new QFormLayout(misc);
    read_time_ = Named(new QSpinBox(misc), "EditReadTime");
    read_time_->setRange(0, 60);
    ml->addRow(tr("Consider a document read after (seconds)"), read_time_);
    tray_ = Named(new QCheckBox(tr("Reduce to icon in the taskbar"), misc), "CheckBoxTray");
    ml->addRow(tray_);
    browser_ = FileBox(misc, ml, "EditBrowser", tr("External browser"), tr("Select the external browser"));
    editor_ = FileBox(misc, ml, "EditEditor", tr("External text editor"), tr("Select the external editor"));
    sound_ = FileBox(misc, ml, "EditSound", tr("Alarm sound"), tr("Select the alarm sound"));
    confirmations_ = Named(new QPushButton(tr("Demand all confirmations"), misc), "ButtonConfirmations");
    ml->addRow(confirmations_);
    connect(confirmations_, &QPushButton::clicked, this, [this] {
        // The confirmations are written and saved at once, whatever Ok or Cancel does later; the
        // button is then disabled, so this runs at most once per dialog.
        DemandAllConfirmations(store_.settings_file());
        store_.SaveSettings();
        confirmations_->setEnabled(false);
    });
    pages_->addTab(misc, tr("Miscellaneous"));

    auto* advanced = new QWidget;
    auto* al = new QFormLayout(advanced);
    img_auto_ = Named(new QRadioButton(tr("Automatic"), advanced), "RadioImgAuto");
    img_systematic_ = Named(new QRadioButton(tr("Systematic"), advanced), "RadioImgSystematic");
    al->addRow(new QLabel(tr("How to refresh the attached files when their pages are refreshed systematically?"), advanced));
    al->addRow(img_auto_);
    al->addRow(img_systematic_);
    delay_ = Named(new QDoubleSpinBox(advanced), "EditDelay");
    // The delay is in hours, from 0.1 to 9999, with two decimals; the maximum delay below is a
    // whole number of days.
    delay_->setRange(0.1, 9999);
    delay_->setDecimals(2);
    al->addRow(tr("Default delay for periodic refreshments (hours)"), delay_);
    verify_ = Named(new QDoubleSpinBox(advanced), "EditVerifyAtLeast");
    verify_->setRange(1, 9999);
    verify_->setDecimals(0);
    al->addRow(tr("Maximum delay between 2 automatic refreshments (days)"), verify_);
    text_only_ = Named(new QCheckBox(tr("Ignore changes to the html code, compare the text only"), advanced), "CheckBoxTextOnly");
    al->addRow(text_only_);
    keep_main_ = Named(new QCheckBox(tr("Documents"), advanced), "CheckBoxKeepMain");
    keep_img_ = Named(new QCheckBox(tr("Attached files"), advanced), "CheckBoxKeepImg");
    keep_sent_ = Named(new QCheckBox(tr("Outgoing communication"), advanced), "CheckBoxKeepSent");
    al->addRow(new QLabel(tr("Save communication's details"), advanced));
    al->addRow(keep_main_);
    al->addRow(keep_img_);
    al->addRow(keep_sent_);
    // Outgoing details can be changed only when documents or attached files are kept; a disabled
    // box keeps its check, and Read still reads it.
    auto sent = [this] { keep_sent_->setEnabled(keep_main_->isChecked() || keep_img_->isChecked()); };
    connect(keep_main_, &QCheckBox::toggled, this, sent);
    connect(keep_img_, &QCheckBox::toggled, this, sent);
    hide_ = Named(new QCheckBox(tr("Hide Quillop from servers"), advanced), "CheckBoxHide");
    al->addRow(hide_);
    pages_->addTab(advanced, tr("Advanced"));
    // Outside expert mode the pages for experts are there but disabled.
    for (QWidget* page : {highlight, server, advanced}) page->setEnabled(expert);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // Ok closes the dialog only when Apply succeeds; declining the network prompt leaves the
    // dialog open for changes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Apply()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    help::InstallHelp(this, [this] {
        constexpr int kTopics[] = {help::kPreferencesConnection, help::kPreferencesHighlighting,
                                   help::kPreferencesServer, help::kPreferencesMiscellaneous,
                                   help::kPreferencesAdvanced};
        const int page = pages_->currentIndex();
        // The help topic follows the current tab; an index outside 0 to 4, such as -1 with no tab,
        // falls back to the connection topic.
        return page >= 0 && page < 5 ? kTopics[page] : help::kPreferencesConnection;
    });
    // Show sets the controls first; the dependent enablings are then computed directly, since
    // toggled fires only on an actual change.
    Show();
    sent();
    configure->setEnabled(use_proxy_->isChecked());
    loaded_ = true;
}

void PreferencesDialog::Show() {
    modem_->setChecked(model_.modem);
    // Both buttons of each pair are set explicitly, so whichever was checked before Show is
    // replaced.
    cable_->setChecked(!model_.modem);
    progress_->setChecked(model_.show_progress);
    animation_->setChecked(!model_.show_progress);
    simultaneous_->setValue(model_.simultaneous);
    use_proxy_->setChecked(model_.use_proxy);
    use_app_->setChecked(model_.use_app);
    Paint(background_, model_.background);
    Paint(text_colour_, model_.text_colour);
    characters_->setValue(model_.characters);
    port_->setValue(model_.listen_port);
    listen_->setText(Q(model_.listen_address));
    allow_->setText(Q(model_.listen_allow));
    highlight_external_->setChecked(model_.highlight_external);
    read_time_->setValue(model_.read_time);
    tray_->setChecked(model_.tray_icon);
    browser_->setText(Q(model_.browser));
    editor_->setText(Q(model_.editor));
    sound_->setText(Q(model_.alarm_sound));
    img_auto_->setChecked(model_.img_auto);
    img_systematic_->setChecked(!model_.img_auto);
    delay_->setValue(model_.default_delay_hours);
    verify_->setValue(model_.verify_at_least_days);
    text_only_->setChecked(model_.compare_text_only);
    keep_main_->setChecked(model_.keep_main);
    keep_img_->setChecked(model_.keep_img);
    keep_sent_->setChecked(model_.keep_sent);
    hide_->setChecked(model_.hide);
}

void PreferencesDialog::Read() {
    model_.modem = modem_->isChecked();
    model_.show_progress = progress_->isChecked();
    // The simultaneous count and the character count are clamped by Preferences on the way in; the
    // other values are taken as the boxes hold them.
    model_.simultaneous = Preferences::SimultaneousInRange(simultaneous_->value());
    model_.use_proxy = use_proxy_->isChecked();
    model_.use_app = use_app_->isChecked();
    model_.characters = Preferences::CharactersInRange(characters_->value());
    model_.listen_port = port_->value();
    // simplified() trims the ends and reduces inner runs of whitespace to one space; the file
    // paths below are kept as typed.
    model_.listen_address = listen_->text().simplified().toStdString();
    model_.listen_allow = allow_->text().simplified().toStdString();
    model_.highlight_external = highlight_external_->isChecked();
    model_.read_time = read_time_->value();
    model_.tray_icon = tray_->isChecked();
    model_.browser = browser_->text().toStdString();
    model_.editor = editor_->text().toStdString();
    model_.alarm_sound = sound_->text().toStdString();
    model_.img_auto = img_auto_->isChecked();
    model_.default_delay_hours = delay_->value();
    model_.verify_at_least_days = verify_->value();
    model_.compare_text_only = text_only_->isChecked();
    model_.keep_main = keep_main_->isChecked();
    model_.keep_img = keep_img_->isChecked();
    model_.keep_sent = keep_sent_->isChecked();
    model_.hide = hide_->isChecked();
}

bool PreferencesDialog::Apply() {
    Read();
    // The saved settings are read again so the prompt appears only when the listen address has
    // actually changed.
    const Preferences before = Preferences::FromSettings(store_.options());
    // The question comes only when the model listens beyond the loopback and the address differs
    // from the saved one; any answer but Yes returns false with nothing written.
    if (model_.ListensBeyondLoopback() && model_.listen_address != before.listen_address &&
        QMessageBox::question(this, QStringLiteral("Quillop"),
                              tr("Other computers of the network will reach the stored pages through this port. Go on?")) !=
            QMessageBox::Yes) {
        return false;
    }
    // The model goes into the store's options, SauveOptions writes those options into the settings
    // file with the current time, and SaveSettings then saves the file.
    model_.ToSettings(store_.options());
    SauveOptions(store_.settings_file(), store_.options(), Now());
    store_.SaveSettings();
    return true;
}

}  // namespace quillop::options

/*
 * Shows and edits the properties of one record of the main or attached-files table in a Browser,
 * filled from the Informations.html template with its words translated. Edits are read back
 * asynchronously through the page script's quillopForm, turned into fields by FormFields and
 * written with SaveInfo. Each save runs before the shown element, a section or the page changes,
 * so the callbacks receive the table and record captured at call time. Navigation requests are
 * intercepted: qrc commands are dispatched later, web addresses select or create a document, and
 * everything else is refused. A hub subscription refills the page or closes the view when another
 * party changes or deletes the shown record.
 */
#include "viewing/ui/info_view.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "application/page_analyzer.h"
#include "base/clock.h"
#include "base/text.h"
#include "store/address_codec.h"
#include "store/element.h"
#include "language/texts.h"
#include "viewing/stored_lookup.h"
#include "store/element_links.h"

namespace quillop::viewing {

using application::Application;
using store::ChangeMode;

using application::Change;

using language::Format;
using language::Msg;
using store::DecodeURL;
using store::StripFragment;

using store::TableId;
using store::TElement;

namespace {

const QUrl kBase(QStringLiteral("qrc:/html/"));

// The page's template, its own words in the language of the texts.
std::string Template() {
    // An unreadable template yields an empty page string.
    QFile file(QStringLiteral(":/html/Informations.html"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString page = QString::fromUtf8(file.readAll());
    struct Word {
        const char* shown;  // as the template has it
        const char* key;
    };
    // (The buttons take their words when the page is filled.)
    static const Word kWords[] = {{"Information", "@Informations"}, {"Automatic", "@Automatic"},
                                  {"Periodic", "@Periodic"},       {"Manual", "@Manual"},
                                  {"minutes", "@Minutes"},         {"hours", "@Hours"},
                                  {"days", "@Days"},               {"months", "@Months"}};
    for (const Word& w : kWords) {
        const QString text = QString::fromStdString(Msg(w.key)).toHtmlEscaped();
        const QString shown = QString::fromLatin1(w.shown);
        // Only whole words between ">" and "<" are replaced, so the same word inside attributes or
        // longer text stays as it is. For example, ">minutes<" becomes ">" plus the escaped
        // Msg("@Minutes") plus "<".
        page.replace(QStringLiteral(">%1<").arg(shown), QStringLiteral(">%1<").arg(text));
    }
    return page.toStdString();
}

// The fields of a form as the page's URLSearchParams wrote them ("+" for a
// blank, "%2B" for a plus).
std::map<std::string, std::string> FormFields(const QString& encoded) {
    // QUrlQuery does not read "+" as a blank, so it is turned into "%20" first. For example,
    // "name=a+b%2Bc" gives "a b+c". When a name repeats, the last value wins.
    QString text = encoded;
    text.replace(QLatin1Char('+'), QLatin1String("%20"));
    std::map<std::string, std::string> fields;
    const QUrlQuery query(text);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        fields[name.toStdString()] = value.toStdString();
    }
    return fields;
}

// Matched as substrings of the clicked address. The leading "/" is removed to form the command
// name, for example "wShowLinks".
const char* const kCommands[] = {"/wShowProperties", "/wShowStatus", "/wShowLinks", "/wShowComm", "/wAdvanced",
                                 "/wGrouped",        "/wDoc",        "/wList",      "/wAttached", "/wSubmit",
                                 "/wCancel"};

}  // namespace

InfoView::InfoView(Application& app, QWebEngineProfile* profile, Browser* browser, QWidget* parent)
    : QWidget(parent), app_(app), browser_(browser != nullptr ? browser : MakeWebEngineBrowser(profile, this)) {
    setObjectName(QStringLiteral("InfoView"));
    browser_->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_->widget());
    // The page's own script reads the form back; stored pages never come here.
    browser_->SetScriptsEnabled(true);
    browser_->on_navigation = [this](const QUrl& url, bool main_frame, bool user) {
        return OnNavigation(url, main_frame, user);
    };
    // Requests for a new window get no window.
    browser_->on_new_window = [] { return nullptr; };
    // qrc addresses (the page's commands) are reported as an empty address.
    connect(browser_, &Browser::LinkHovered, this, [this](const QString& address) {
        // Only addresses; the page's commands say nothing.
        if (on_hover) on_hover(address.startsWith(QLatin1String("qrc:")) ? QString() : address);
    });
    connect(browser_, &Browser::LoadFinished, this, [this](bool) {
        // ready_ becomes true only here; Fill clears it before each SetHtml, so saves wait for a
        // loaded page.
        ready_ = true;
        emit PageReady();
    });
    subscription_ = app_.hub().Subscribe([this](const Change& c) { OnChange(c); });
    setWindowTitle(QString::fromStdString(Msg("@Information")));
}

InfoView::~InfoView() {
    // The page answers scripts still running as it goes: they find nothing.
    dying_ = true;
    app_.hub().Unsubscribe(subscription_);
}

void InfoView::Show(TableId table, uint32_t recno) {
    // table_ and recno_ change only inside the callback, after the previous element's edits were
    // saved under the old values.
    SaveProperties([this, table, recno] {
        table_ = table;
        recno_ = recno;
        Fill();
    });
}

void InfoView::SaveProperties(std::function<void()> done) {
    // With no loaded page or no element, `done` runs at once, synchronously.
    if (!ready_ || recno_ == 0) {
        if (done) done();
        return;
    }
    // Captured so the answer is written to the element the form belonged to, even if another one
    // is shown by then. The QPointer and dying_ drop answers that arrive after the view is gone.
    const TableId table = table_;
    const uint32_t recno = recno_;
    QPointer<InfoView> self(this);
    browser_->RunScript(QStringLiteral("quillopForm(false)"),
                        [self, this, table, recno, done](const QVariant& v) {
                            if (self == nullptr || dying_) return;
                            const QString form = v.toString();
                            // An empty answer means no edits, so nothing is saved. The hub is told
                            // with this view as the source, so its own OnChange ignores the
                            // change.
                            if (!form.isEmpty()) {
                                TElement e(app_.store(), table);
                                if (e.SetRecNo(recno)) {
                                    SaveInfo(e, ParseInfoForm(FormFields(form)));
                                    app_.hub().Notify(table, recno, ChangeMode::kChanged, this);
                                }
                            }
                            if (done) done();
                        });
}

void InfoView::SaveNow() {
    if (!ready_ || recno_ == 0) return;
    // When SaveProperties finished synchronously, no wait is needed. Otherwise a nested loop waits
    // for the answer for at most 3 seconds, without user input. ready_ is then cleared, so later
    // saves do nothing.
    QEventLoop loop;
    bool finished = false;
    SaveProperties([&] {
        finished = true;
        loop.quit();
    });
    if (!finished) {
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    ready_ = false;
}

void InfoView::closeEvent(QCloseEvent* event) {
    SaveNow();
    QWidget::closeEvent(event);
}

void InfoView::Fill() {
    TElement e(app_.store(), table_);
    if (recno_ == 0 || !e.SetRecNo(recno_)) return;
    const auto& o = app_.store().options();
    InfoFacts facts;
    // The IMG table means an attached file. Communication data is shown only in expert mode, and
    // only when the option for that table keeps it.
    facts.attached = table_ == TableId::kImg;
    facts.expert = o.ExpertMode;
    facts.show_comm = o.ExpertMode && (facts.attached ? o.KeepCommForImg : o.KeepCommForMain);
    facts.now = Now();
    facts.black_listed = [this](const std::string& a) { return app_.store().black_list().Contains(a); };
    const InfoForm form = ReadInfo(e);
    setWindowTitle(QString::fromStdString(form.name));
    // The links section of a main HTML or text document is analysed now. `e` is then set on the
    // record again before FillInfoPage reads it.
    if (sections_.links && !facts.attached && (e.IsHtml() || e.IsText())) {
        app_.analyzer().AnalyzeNow(recno_, facts.frames, facts.links);
        e.SetRecNo(recno_);
    }
    std::vector<std::pair<std::string, std::string>> unknown;
    const std::string page = FillInfoPage(Template(), e, form, sections_, facts, &unknown);
    // Unknown template fields are reported only once per view, through on_message.
    if (!unknown.empty() && !reported_ && on_message) {
        reported_ = true;
        for (const auto& [kind, name] : unknown) {
            on_message(QString::fromStdString(Format(Msg("@FieldNotManaged"), {kind + " " + name})));
        }
    }
    ready_ = false;
    browser_->SetHtml(QString::fromStdString(page), kBase);
}

bool InfoView::OnNavigation(const QUrl& url, bool main_frame, bool) {
    const QString scheme = url.scheme().toLower();
    const QString text = url.toString();
    // data: and about: loads pass in any frame; in subframes every other address is refused.
    if (scheme == QLatin1String("data") || scheme == QLatin1String("about")) return true;
    if (!main_frame) return false;
    if (scheme == QLatin1String("qrc")) {
        // Only the exact base address (the SetHtml load) passes. A command is run from a
        // zero-delay timer, after this callback has returned, and the navigation is refused.
        if (url == kBase) return true;
        for (const char* command : kCommands) {
            if (text.contains(QLatin1String(command))) {
                const QString name = QString::fromLatin1(command + 1);
                QTimer::singleShot(0, this, [this, name] { Command(name); });
                return false;
            }
        }
        return false;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp") ||
        scheme == QLatin1String("file")) {
        // The fully encoded address is decoded, the pending edits are saved, and the link is
        // followed afterwards.
        const std::string address = DecodeURL(url.toString(QUrl::FullyEncoded).toStdString());
        SaveProperties([this, address] { FollowLink(address); });
    }
    return false;
}

void InfoView::Command(const QString& command) {
    // Cancel refills from the stored record, which discards the page's edits.
    if (command == QLatin1String("wCancel")) {
        Fill();
        return;
    }
    if (command == QLatin1String("wSubmit")) {
        const TableId table = table_;
        const uint32_t recno = recno_;
        QPointer<InfoView> self(this);
        // The page is refilled only if the same element is still shown when the answer arrives.
        browser_->RunScript(QStringLiteral("quillopForm(true)"), [self, this, table, recno](const QVariant& v) {
            if (self == nullptr || dying_) return;
            TElement e(app_.store(), table);
            if (!v.toString().isEmpty() && e.SetRecNo(recno)) {
                SaveInfo(e, ParseInfoForm(FormFields(v.toString())));
                app_.hub().Notify(table, recno, ChangeMode::kChanged, this);
            }
            if (table == table_ && recno == recno_) Fill();
        });
        return;
    }
    SaveProperties([this, command] {
        // The four section commands toggle their flag and refill. Any other command, such as
        // wAdvanced, wGrouped, wDoc, wList or wAttached, goes to on_command.
        bool* section = command == QLatin1String("wShowProperties") ? &sections_.properties
                        : command == QLatin1String("wShowStatus")   ? &sections_.status
                        : command == QLatin1String("wShowLinks")    ? &sections_.links
                        : command == QLatin1String("wShowComm")     ? &sections_.comm
                                                                    : nullptr;
        if (section != nullptr) {
            *section = !*section;
            Fill();
        } else if (on_command) {
            on_command(command);
        }
    });
}

void InfoView::FollowLink(const std::string& address) {
    StoredLookup& lookup = app_.lookup();
    uint32_t recno = 0;
    // An address that, after its redirect is resolved, names a stored document selects that
    // document. Otherwise the address becomes a child of the shown main-table page, unless it is
    // blacklisted. The child is then found by its address without the fragment, announced to the
    // hub and selected.
    if (lookup.IsStoredDocument(lookup.GetRedirectedFrom(address), &recno)) {
        if (on_select) on_select(recno);
        return;
    }
    if (table_ != TableId::kMain || app_.store().black_list().Contains(address)) return;
    TElement page(app_.store(), TableId::kMain);
    if (!page.SetRecNo(recno_)) return;
    CreateChild(page, address, 0);
    TElement child(app_.store(), TableId::kMain);
    if (!child.FindURL(StripFragment(address))) return;
    const uint32_t made = child.RecNo();
    app_.hub().Notify(TableId::kMain, made, ChangeMode::kChanged);
    if (on_select) on_select(made);
}

void InfoView::OnChange(const Change& c) {
    // Ignores this view's own saves, changes to other records and the state with nothing shown.
    if (c.source == this || c.table != table_ || c.recno != recno_ || recno_ == 0) return;
    if (c.mode == ChangeMode::kDeleted) {
        // recno_ and ready_ are cleared first, so the SaveNow of the close that follows saves
        // nothing. The parent window is closed when there is one.
        recno_ = 0;
        ready_ = false;
        if (QWidget* window = parentWidget()) {
            window->close();
        } else {
            close();
        }
    } else if (c.mode == ChangeMode::kChanged) {
        // Shown again unless the user is editing it.
        QPointer<InfoView> self(this);
        // The page is refilled only when the form reports no edits and the same record is still
        // shown.
        browser_->RunScript(QStringLiteral("quillopForm(false)"), [self, this, recno = recno_](const QVariant& v) {
            if (self == nullptr || dying_) return;
            if (recno == recno_ && v.toString().isEmpty()) Fill();
        });
    }
}

}  // namespace quillop::viewing

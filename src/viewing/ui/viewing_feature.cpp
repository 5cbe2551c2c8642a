/*
 * Connects the viewing side to the main window: its commands, the page-engine profile and its
 * helpers, the views, and keeping those views on the tree's current record. Open registers the
 * commands. Started creates the profile, the stored-scheme handler, the cookie bridge and the auto
 * printer. The show methods that need the profile do nothing until then. Drop closes the views
 * before deleting those objects. Record 1 is the root and shows the home view, and only records
 * above 1 are shown in the other views.
 */
#include "viewing/ui/viewing_feature.h"

#include <QMessageBox>
#include <QWebEngineProfile>

#include "application/downloads.h"
#include "base/text.h"
#include "help/help_topics.h"
#include "store/element.h"
#include "store/url_resolve.h"
#include "ui/main_window.h"
#include "ui/view_area.h"
#include "viewing/ui/attached_view.h"
#include "viewing/ui/auto_printer.h"
#include "viewing/ui/content_view.h"
#include "viewing/ui/cookie_bridge.h"
#include "viewing/ui/document_view.h"
#include "viewing/ui/home_view.h"
#include "viewing/ui/image_view.h"
#include "viewing/ui/info_view.h"
#include "viewing/ui/printing.h"
#include "viewing/ui/stored_scheme.h"
#include "ui/qt_text.h"

namespace quillop::viewing {

using ui::Q;

using store::MaskPassword;

using application::Application;
using store::TOptGene;

using store::ElementKind;
using store::TableId;
using store::TElement;
using ui::Command;
using ui::CommandContext;

ViewingFeature::ViewingFeature(ui::MainWindow& window)
    : ui::Feature(&window), window_(window), printing_(std::make_unique<Printing>(&window)) {
    // Each change of the current record in the tree is passed on to the open views.
    connect(&window_, &ui::MainWindow::CurrentChanged, this, [this](uint32_t now, uint32_t) { OnCurrentChanged(now); });
    connect(&window_, &ui::MainWindow::TransferFinished, this, [this] {
        // cookies_ is null before Started and after Drop, so a finished transfer is ignored then.
        if (cookies_ != nullptr) cookies_->JarMayHaveChanged();
    });
}

ViewingFeature::~ViewingFeature() = default;

void ViewingFeature::Open() {
    using K = QKeySequence;
    ui::CommandTable& t = window_.commands();
    // Print and preview are only enabled while a document view is open.
    auto document_shown = [this](const CommandContext&) { return window_.views()->Find<DocumentView>() != nullptr; };
    t.Add({.name = "MenuVueDocument", .caption = QT_TRANSLATE_NOOP("Commands", "Document view"),
           .keys = {K(Qt::Key_F6)}, .run = [this] {
               // The window's first target, when it has one, takes precedence over the current
               // record.
               ShowDocument(window_.FirstTarget() != 0 ? window_.FirstTarget() : window_.CurrentRecord());
           }});
    t.Add({.name = "MenuVueContenu", .caption = QT_TRANSLATE_NOOP("Commands", "Content view"),
           .keys = {K(Qt::Key_F7)}, .run = [this] { ShowContent(); }});
    t.Add({.name = "MenuVueAttaches", .caption = QT_TRANSLATE_NOOP("Commands", "Attached files"),
           .keys = {K(Qt::CTRL | Qt::Key_F7)}, .run = [this] { ShowAttached(); }});
    t.Add({.name = "MenuVueInfos", .caption = QT_TRANSLATE_NOOP("Commands", "Information view"),
           .keys = {K(Qt::Key_F8)}, .run = [this] { ShowInformation(); }});
    t.Add({.name = "MenuSurlignage", .caption = QT_TRANSLATE_NOOP("Commands", "Highlighting mode"),
           .keys = {K(Qt::Key_F10)}, .run = [this] { ToggleHighlighting(); }, .checkable = true});
    t.Add({.name = "MenuMiseEnPage", .caption = QT_TRANSLATE_NOOP("Commands", "Print page layout..."),
           .run = [this] { printing_->PageSetup(); }});
    t.Add({.name = "MenuApercu", .caption = QT_TRANSLATE_NOOP("Commands", "Print preview"),
           .run = [this] { PrintPreview(); }, .enabled = document_shown});
    t.Add({.name = "MenuImprimer", .caption = QT_TRANSLATE_NOOP("Commands", "Print..."),
           .keys = {K(Qt::CTRL | Qt::Key_P)}, .run = [this] { Print(); }, .enabled = document_shown});
}

void ViewingFeature::Started() {
    Application& app = *window_.application();
    // One page-engine profile for the store, off the record; its stored-
    // document schemes answer from the store.
    profile_ = new QWebEngineProfile(this);
    profile_->setCachePath(QString::fromStdString(window_.data_folder() + "BrowserCache"));
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    // The handler answers the stored-document schemes from the application's lookup for every page
    // of this profile.
    scheme_handler_ = new StoredSchemeHandler(app.lookup(), this);
    scheme_handler_->InstallOn(profile_);
    // The browser's cookies and the captures' are the same.
    cookies_ = new CookieBridge(profile_->cookieStore(), app.downloads().loop(), this);
    // Documents that ask to be printed when they change.
    auto_printer_ = new AutoPrinter(app, profile_, [this] { return printing_->printer(); }, this);
    auto_printer_->on_printed = [this](uint32_t recno, bool printed) {
        TElement e(window_.application()->store(), TableId::kMain);
        // A record that is no longer there gives an empty name in the message.
        const QString name = e.SetRecNo(recno) ? Q(e.GetName()).trimmed() : QString();
        window_.ShowMessage(printed ? tr("Printed: %1").arg(name) : tr("Could not print: %1").arg(name), 8000);
    };
}

void ViewingFeature::DropViews() {
    // Edits in progress are kept first.
    ui::ViewArea& views = *window_.views();
    if (auto* info = views.Find<InfoView>()) info->SaveNow();
    // The attached view has its own information panel, whose edits are saved too.
    if (auto* attached = views.Find<AttachedView>()) attached->info()->SaveNow();
    views.Drop<DocumentView>();
    views.Drop<HomeView>();
    views.Drop<ImageView>();
    views.Drop<ContentView>();
    views.Drop<InfoView>();
    views.Drop<AttachedView>();
}

void ViewingFeature::Drop() {
    // The views go first because their pages use the profile and its helpers. Each pointer is set
    // to null so that the show methods and the cookie check treat them as gone.
    DropViews();
    // The profile goes after the pages that use it.
    delete cookies_;
    cookies_ = nullptr;
    delete auto_printer_;
    auto_printer_ = nullptr;
    delete scheme_handler_;
    scheme_handler_ = nullptr;
    delete profile_;
    profile_ = nullptr;
}

void ViewingFeature::Retranslate() {
    // The open views are made again (the image view goes with the document
    // it belongs to).
    ui::ViewArea& views = *window_.views();
    // Records which views were open, since DropViews closes them all.
    const bool document = views.Find<DocumentView>() != nullptr, home = views.Find<HomeView>() != nullptr,
               content = views.Find<ContentView>() != nullptr, info = views.Find<InfoView>() != nullptr,
               attached = views.Find<AttachedView>() != nullptr;
    DropViews();
    if (home) ShowHome();
    if (content) ShowContent();
    if (attached) ShowAttached();
    if (info) ShowInformation();
    // The document view is reopened through its command, so it picks the same record as F6 would.
    if (document) window_.command(QStringLiteral("MenuVueDocument"))->trigger();
}

void ViewingFeature::OnCurrentChanged(uint32_t now) {
    ui::ViewArea& views = *window_.views();
    // The root shows the home page; any other element closes it.
    if (now == 1) {
        ShowHome();
    } else {
        views.Drop<HomeView>();
    }
    // Records 0 and 1 leave the other views as they are.
    if (now <= 1) return;
    // An open document view follows the tree (unless it is the view that
    // had the tree follow it).
    if (auto* document = views.Find<DocumentView>(); document != nullptr && document->shown_document() != now) {
        TElement e(window_.application()->store(), TableId::kMain);
        // Only address elements that are not images are loaded. For other records, the document
        // view keeps its page.
        if (e.SetRecNo(now) && e.GetKind() == ElementKind::kAddress && !e.IsImage()) document->LoadElement(now);
    }
    if (auto* image = views.Find<ImageView>(); image != nullptr && image->element() != now) image->ShowElement(now);
    if (auto* content = views.Find<ContentView>()) content->ShowElement(now);
    if (auto* info = views.Find<InfoView>(); info != nullptr && info->recno() != now) info->Show(TableId::kMain, now);
    if (auto* attached = views.Find<AttachedView>()) attached->ShowElement(now);
}

void ViewingFeature::ShowDocument(uint32_t recno, const QString& word) {
    Application* app = window_.application();
    if (app == nullptr) return;
    TElement e(app->store(), TableId::kMain);
    // Nothing opens for the root, a missing or non-address record, or before Started has made the
    // profile.
    if (recno <= 1 || !e.SetRecNo(recno) || e.GetKind() != ElementKind::kAddress || profile_ == nullptr) return;
    // Images are shown in the image view instead.
    if (e.IsImage()) {
        ShowImage(recno);
        return;
    }
    auto* document = window_.views()->Show<DocumentView>(
        [this, app] {
            auto* view = new DocumentView(*app, *scheme_handler_, profile_);
            view->on_select = [this](uint32_t r) {
                // Selecting only on a change avoids a loop back through OnCurrentChanged.
                if (window_.CurrentRecord() != r) window_.Select(r);
            };
            view->on_note = [this](const QString& note) { window_.ShowMessage(note, 5000); };
            view->on_popup = [this, view](const QPoint& global) {
                // The menu is the page's: the tree shows it selected.
                if (view->shown_document() != 0 && window_.CurrentRecord() != view->shown_document()) {
                    window_.Select(view->shown_document());
                }
                window_.ShowPopup(global);
            };
            view->on_hover = [this](const QString& address) { window_.ShowHoveredLink(address); };
            // The menu's check mark follows the new view's highlighting.
            window_.command(QStringLiteral("MenuSurlignage"))->setChecked(view->highlight());
            return view;
        },
        {.icon = "text-html", .section = "HtmlView1"});
    document->LoadElement(recno);
    // The word is marked after the element is loaded.
    if (!word.isEmpty()) document->MarkWord(word);
}

void ViewingFeature::ShowImage(uint32_t recno) {
    Application* app = window_.application();
    auto* image = window_.views()->Show<ImageView>([app] { return new ImageView(*app); },
                                                   {.icon = "image-x-generic", .section = "ImageView1"});
    image->ShowElement(recno);
}

void ViewingFeature::ShowContent() {
    Application* app = window_.application();
    const uint32_t r = window_.CurrentRecord();
    auto* content = window_.views()->Show<ContentView>(
        [this, app] {
            auto* view = new ContentView(*app);
            view->on_select = [this](uint32_t recno) { window_.Select(recno); };
            return view;
        },
        {.icon = "view-list-details", .section = "ListView1"});
    if (r > 1) content->ShowElement(r);
}

void ViewingFeature::ShowInformation() {
    Application* app = window_.application();
    const uint32_t r = window_.CurrentRecord();
    if (profile_ == nullptr) return;
    auto* info = window_.views()->Show<InfoView>(
        [this, app] {
            auto* view = new InfoView(*app, profile_);
            view->on_select = [this](uint32_t recno) { window_.Select(recno); };
            view->on_command = [this](const QString& command) {
                // Maps the information page's command words to window commands; an unknown word
                // runs nothing.
                const char* name = command == QLatin1String("wDoc")        ? "MenuVueDocument"
                                   : command == QLatin1String("wList")     ? "MenuVueContenu"
                                   : command == QLatin1String("wAttached") ? "MenuVueAttaches"
                                   : command == QLatin1String("wAdvanced") ? "PopupProprietes"
                                   : command == QLatin1String("wGrouped")  ? "PopupProprietesGroupees"
                                                                           : nullptr;
                QAction* action = name != nullptr ? window_.command(QLatin1String(name)) : nullptr;
                if (action != nullptr) action->trigger();
            };
            view->on_message = [this](const QString& text) {
                QMessageBox::warning(&window_, QStringLiteral("Quillop"), text);
            };
            view->on_hover = [this](const QString& address) { window_.ShowHoveredLink(address); };
            return view;
        },
        {.icon = "dialog-information", .section = "InfoView1"});
    if (r > 1) info->Show(TableId::kMain, r);
}

void ViewingFeature::ShowAttached() {
    Application* app = window_.application();
    const uint32_t r = window_.CurrentRecord();
    if (profile_ == nullptr) return;
    auto* attached = window_.views()->Show<AttachedView>([this, app] { return new AttachedView(*app, profile_); },
                                                         {.icon = "mail-attachment", .section = "ImageList1"});
    if (r > 1) attached->ShowElement(r);
}

void ViewingFeature::ShowHome() {
    if (profile_ == nullptr) return;
    Application* app = window_.application();
    ui::ViewArea& views = *window_.views();
    // An open home view is refreshed and brought to the front rather than built again.
    if (auto* home = views.Find<HomeView>()) {
        home->UpdateValues();
        views.Front(home);
        return;
    }
    views.Show<HomeView>(
        [this, app] {
            // Only the first home view receives false, and every later one is told the tip was
            // already shown.
            auto* view = new HomeView(*app, profile_, home_tip_shown_);
            home_tip_shown_ = true;
            view->on_help = [](const QString& topic) {
                help::OpenHelp(topic == QLatin1String("proxy")       ? help::kProxy
                               : topic == QLatin1String("blacklist") ? help::kBlackList
                               : topic == QLatin1String("features")  ? help::kFeatures
                                                                     : help::kSummary);
            };
            return view;
        },
        {.icon = "go-home"});
}

void ViewingFeature::ToggleHighlighting() {
    TOptGene& o = window_.application()->store().options();
    // The option is stored in the store's options. The menu check and any open document view
    // follow it.
    o.Compare = !o.Compare;
    window_.command(QStringLiteral("MenuSurlignage"))->setChecked(o.Compare);
    if (auto* document = window_.views()->Find<DocumentView>()) document->SetHighlight(o.Compare);
}

namespace {

// What the header and footer of the printed page tell.
PrintFacts FactsOf(Application& app, const DocumentView& view) {
    PrintFacts facts;
    TElement e(app.store(), TableId::kMain);
    // If the record is not found, the facts stay empty and the date unknown, so the date codes
    // print nothing.
    if (e.SetRecNo(view.shown_document())) {
        facts.name = Q(e.GetName()).trimmed();
        // The address is printed with its password masked.
        facts.address = Q(MaskPassword(e.GetURL()));
        facts.modified = e.GetLastModified();
    }
    return facts;
}

}  // namespace

void ViewingFeature::Print() {
    auto* document = window_.views()->Find<DocumentView>();
    if (document == nullptr) return;
    // A cancelled print dialog prints nothing.
    if (!printing_->ChoosePrinter()) return;
    // This message has no timeout and is replaced by the result below.
    window_.ShowMessage(tr("Printing..."));
    const bool printed = printing_->Print(*document, FactsOf(*window_.application(), *document));
    window_.ShowMessage(printed ? tr("Printed.") : tr("The page could not be printed."), 5000);
}

void ViewingFeature::PrintPreview() {
    auto* document = window_.views()->Find<DocumentView>();
    if (document == nullptr) return;
    // Preview uses the current printer settings without opening the print dialog.
    printing_->Preview(*document, FactsOf(*window_.application(), *document));
}

}  // namespace quillop::viewing

/*
 * Maps help topic numbers to local HTML pages with a section anchor, preferring a page translated
 * into the current language when the help has one. HelpPage builds the URL, OpenHelp hands it to
 * the desktop, and InstallHelp connects a dialog's Help buttons and the F1 key to OpenHelp.
 */
#include "help/help_topics.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QShortcut>
#include <functional>

#include "language/languages.h"

namespace quillop::help {

using language::CurrentLanguage;

namespace {

// The installed help is looked for in share/quillop/help relative to the executable's folder and
// is used only when its index.html exists; otherwise the compile-time QUILLOP_HELP_DIR is used.
QString HelpFolder() {
    const QString installed = QApplication::applicationDirPath() + QStringLiteral("/../share/quillop/help");
    if (QFileInfo::exists(installed + QStringLiteral("/index.html"))) return installed;
    return QStringLiteral(QUILLOP_HELP_DIR);
}

struct Place {
    int topic;
    const char* page;
    const char* section;
};
// Topics without an entry here, such as kSummary and kFeatures, fall back to index.html in
// HelpPage.
constexpr Place kPlaces[] = {
    {kOptionsParameters, "options.html", "parameters"},
    {kOptionsRefreshment, "options.html", "refreshment"},
    {kOptionsCapture, "options.html", "capture"},
    {kDomains, "options.html", "domains"},
    {kPreferencesConnection, "preferences.html", "connection"},
    {kPreferencesHighlighting, "preferences.html", "highlighting"},
    {kPreferencesServer, "preferences.html", "server"},
    {kPreferencesMiscellaneous, "preferences.html", "miscellaneous"},
    {kPreferencesAdvanced, "preferences.html", "advanced"},
    {kProxy, "preferences.html", "proxy"},
    {kSearch, "tools.html", "search"},
    {kBlackList, "tools.html", "blacklist"},
    {kRecycleBin, "tools.html", "recyclebin"},
    {kPacking, "tools.html", "packing"},
    {kRebuildStructure, "tools.html", "structure"},
    {kExchange, "tools.html", "exchange"},
    {kHtmlExport, "tools.html", "htmlexport"},
    {kImport, "tools.html", "import"},
};

// The page in the language in use when the help has it (in a folder named
// by the language's code), else in English.
QString PageFile(const char* page) {
    // With language "fr", fr/options.html under the help folder is used when it exists, otherwise
    // options.html at the top of the folder.
    const QString folder = HelpFolder();
    const QString language = QString::fromStdString(CurrentLanguage());
    // English pages live at the top of the folder, so no subfolder is tried for "en".
    if (language != QLatin1String("en")) {
        const QString translated = folder + QLatin1Char('/') + language + QLatin1Char('/') + QLatin1String(page);
        if (QFileInfo::exists(translated)) return translated;
    }
    return folder + QLatin1Char('/') + QLatin1String(page);
}

}  // namespace

QUrl HelpPage(int topic) {
    for (const Place& p : kPlaces) {
        if (p.topic != topic) continue;
        QUrl url = QUrl::fromLocalFile(PageFile(p.page));
        // The section becomes the URL fragment, which points at the anchor inside the page.
        url.setFragment(QLatin1String(p.section));
        return url;
    }
    return QUrl::fromLocalFile(PageFile("index.html"));
}

void OpenHelp(int topic) { QDesktopServices::openUrl(HelpPage(topic)); }

void InstallHelp(QDialog* dialog, const std::function<int()>& topic_of) {
    // topic_of is called at each request, not at install time, so a dialog can answer a different
    // topic depending on its current state.
    auto open = [topic_of] { OpenHelp(topic_of()); };
    // Only button boxes that already exist are connected, so this must run after the dialog's
    // buttons are built.
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        QObject::connect(box, &QDialogButtonBox::helpRequested, dialog, open);
    }
    // The shortcut is a child of the dialog, which owns it; HelpContents is the platform's help
    // key, typically F1.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, dialog);
    QObject::connect(f1, &QShortcut::activated, dialog, open);
}

}  // namespace quillop::help

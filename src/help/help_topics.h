// The program's help: each help topic number stands for a page of the help
// folder and a section of it. The help folder is the one installed beside
// the program, else the one of the source tree it was built from.
#pragma once

#include <QUrl>
#include <functional>

class QDialog;
class QTabWidget;

namespace quillop::help {

enum Topic : int {
    kSummary = 0,
    kOptionsCapture = 1020,
    kOptionsParameters = 1021,
    kOptionsRefreshment = 1022,
    kDomains = 1036,
    kPreferencesConnection = 1006,
    kPreferencesMiscellaneous = 1037,
    kPreferencesServer = 1038,
    kPreferencesHighlighting = 1039,
    kPreferencesAdvanced = 1040,
    kProxy = 1042,
    kBlackList = 1026,
    kFeatures = 1043,
    kPacking = 1012,
    kRebuildStructure = 1035,
    kSearch = 1044,
    kRecycleBin = 1045,
    kExchange = 1046,
    kHtmlExport = 1047,
    kImport = 1048,
};

// The page of `topic` (the summary for a topic without a page of its own),
// in the language in use when the help has it.
QUrl HelpPage(int topic);
// Opens it in the desktop's browser.
void OpenHelp(int topic);
// "Help" and F1 in `dialog` open the topic `topic_of` answers then.
void InstallHelp(QDialog* dialog, const std::function<int()>& topic_of);

}  // namespace quillop::help

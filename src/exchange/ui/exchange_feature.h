// Exchange in the desktop program: "Backup and restore..." (archives in
// and out), "Export..." (a site as HTML), and the imports of a browser's
// favourites and of an older program's agents.
#pragma once

#include <QString>

#include "ui/feature.h"

namespace quillop::ui {
class MainWindow;
}

namespace quillop::exchange {

class ExchangeFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit ExchangeFeature(ui::MainWindow& window);

    void Open() override;

    // The favourites of a bookmarks file or of a folder of ".url" files,
    // under the command target.
    void ImportFavoritesFrom(const QString& source);

signals:
    // An archive was taken in: the lists it carries (the black list) may
    // have been replaced.
    void ListsReplaced();

private:
    void BackupRestore();
    void ExportHtml();
    void ImportOlderAgents();
    void ImportFavorites();

    ui::MainWindow& window_;
};

}  // namespace quillop::exchange

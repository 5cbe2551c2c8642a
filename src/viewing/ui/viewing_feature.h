// The reading side of the desktop program: the page engine's profile over
// the store (its stored-document schemes and the captures' cookies), the
// views of the view area (document, image, home, content, information,
// attached files) following the tree, highlighting, printing the document
// view's page, and the documents printed by themselves when they change.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "ui/feature.h"

class QWebEngineProfile;

namespace quillop::ui {
class MainWindow;
}

namespace quillop::viewing {

class AutoPrinter;
class CookieBridge;
class Printing;
class StoredSchemeHandler;

class ViewingFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit ViewingFeature(ui::MainWindow& window);
    ~ViewingFeature() override;

    void Open() override;
    void Started() override;
    void Drop() override;
    void Retranslate() override;

    // Shows `recno` (of MAIN) in the document view, an image in the image
    // view; `word`, when given, is marked in the page.
    void ShowDocument(uint32_t recno, const QString& word = QString());
    // The page engine's profile (null before the windows come up).
    QWebEngineProfile* profile() const { return profile_; }

private:
    // Closes every view of this feature, keeping what is being edited.
    void DropViews();
    void OnCurrentChanged(uint32_t now);
    void ShowHome();
    void ShowImage(uint32_t recno);
    void ShowContent();
    void ShowInformation();
    void ShowAttached();
    void ToggleHighlighting();
    void Print();
    void PrintPreview();

    ui::MainWindow& window_;
    std::unique_ptr<Printing> printing_;
    QWebEngineProfile* profile_ = nullptr;
    StoredSchemeHandler* scheme_handler_ = nullptr;
    bool home_tip_shown_ = false;  // a home page of this run showed a tip
    CookieBridge* cookies_ = nullptr;
    AutoPrinter* auto_printer_ = nullptr;
};

}  // namespace quillop::viewing

// The main window of the desktop program. For now it opens the store and
// says so; the views come with later work.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "application/application.h"
#include "application/user_interface.h"
#include "store/secrets.h"
#include "store/store.h"

namespace quillop::ui {

// The folder given by "--data DIR" among the program's arguments, or empty.
QString DataFolderFromArguments(const QStringList& arguments);

// Message boxes titled with the product name.
class MessageBoxUserInterface final : public UserInterface {
public:
    explicit MessageBoxUserInterface(QWidget* parent) : parent_(parent) {}
    void ShowInfo(const std::string& text) override;
    Answer AskUser(const std::string& text, Buttons buttons, Answer fallback) override;

private:
    QWidget* parent_;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens (and creates when missing) the store; answers an error text, or
    // an empty one on success. `data_dir` empty means the usual folder.
    // `secrets` (not owned, may be null) keeps the passwords.
    QString OpenStore(const QString& data_dir, SecretStore* secrets = nullptr);
    const std::string& data_folder() const { return data_dir_; }
    Application* application() { return app_.get(); }
    // Brings the window to the front (a second start asked for it).
    void Activate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label_;
    std::string data_dir_;
    MessageBoxUserInterface ui_;
    std::unique_ptr<Application> app_;
};

}  // namespace quillop::ui

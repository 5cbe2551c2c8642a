// "Import from Ferrix/Nettrapper...": the older program's agent files of a
// chosen folder, those already imported apart; the checked ones become
// agents of the store, their files under the destination folder, with the
// progress window.
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillop::application {
class Application;
class UserInterface;
}  // namespace quillop::application

namespace quillop::exchange {

class ImportAgentsDialog : public QDialog {
    Q_OBJECT
public:
    ImportAgentsDialog(application::Application& app, application::UserInterface& ui, QWidget* parent = nullptr);

    QLineEdit* folder() const { return folder_; }
    QLineEdit* destination() const { return destination_; }
    QListWidget* to_import() const { return to_import_; }
    QListWidget* imported() const { return imported_; }
    QPushButton* import_button() const { return import_; }
    // The agents made by the last import.
    const QStringList& made() const { return made_; }

    // Imports the checked agents, then closes.
    void accept() override;

private:
    void List();

    application::Application& app_;
    application::UserInterface& ui_;
    QLineEdit *folder_ = nullptr, *destination_ = nullptr;
    QListWidget *to_import_ = nullptr, *imported_ = nullptr;
    QPushButton* import_ = nullptr;
    QStringList made_;
    bool importing_ = false;  // the agents are being imported
};

}  // namespace quillop::exchange

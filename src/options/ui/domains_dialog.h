// The Domains dialog: the lists of what links to follow contain and what
// links to exclude contain, over DomainLists.
#pragma once

#include <QDialog>

#include "options/domains.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillop::options {

class DomainsDialog : public QDialog {
    Q_OBJECT
public:
    // `lists` is loaded (and merged) already; it outlives the dialog.
    DomainsDialog(DomainLists& lists, QWidget* parent = nullptr);

private:
    struct Group {
        QLineEdit* entry = nullptr;
        QListWidget* list = nullptr;
        QPushButton *add = nullptr, *replace = nullptr, *remove = nullptr;
        QLabel* empty = nullptr;
    };
    QWidget* MakeGroup(bool include, Group& g);
    void Refresh(bool include);

    DomainLists& lists_;
    Group include_, exclude_;
};

}  // namespace quillop::options

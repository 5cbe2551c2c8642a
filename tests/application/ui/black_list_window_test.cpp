// The black list from the desktop: the window's check boxes follow the
// entries (grey under a shorter active one), entries are deleted after the
// question, and an entry added from the tree keeps its addresses out of
// the next capture.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "application/downloads.h"
#include "application/ui/black_list_window.h"
#include "ui/element_tree_view.h"
#include "capture/http_server.h"
#include "store/black_list.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "ui_test_util.h"

namespace quillop::application {
namespace {

using quillop::testing::WhenModal;
using store::TableId;
using store::TElement;
using BlackListWindowTest = quillop::testing::MainWindowTest;

QTreeWidgetItem* ItemFor(QTreeWidget* list, const QString& address) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == address) return list->topLevelItem(i);
    }
    return nullptr;
}

TEST_F(BlackListWindowTest, CheckBoxesFollowTheEntriesAndDeletingAsksFirst) {
    ASSERT_TRUE(st().black_list().Add("http://site.test").ok());
    ASSERT_TRUE(st().black_list().Add("http://site.test/deeper").ok());
    window_.command(QStringLiteral("MenuBlackList"))->trigger();
    auto* w = window_.findChild<BlackListWindow*>();
    ASSERT_NE(w, nullptr);
    QTreeWidget* list = w->list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(w->listed()->text(), "2 addresses listed");
    EXPECT_EQ(ItemFor(list, "http://site.test")->checkState(0), Qt::Checked);
    EXPECT_EQ(ItemFor(list, "http://site.test/deeper")->checkState(0), Qt::PartiallyChecked);
    // The shorter one switched off: the longer one is active again.
    ItemFor(list, "http://site.test")->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QTreeWidgetItem* deeper = ItemFor(list, "http://site.test/deeper");
        return deeper != nullptr && deeper->checkState(0) == Qt::Checked;
    }));
    EXPECT_FALSE(st().black_list().Contains("http://site.test/other"));
    EXPECT_TRUE(st().black_list().Contains("http://SITE.test/deeper/page"));
    // Edited in place; a text too short to be an address changes nothing.
    ItemFor(list, "http://site.test/deeper")->setText(0, QStringLiteral("h"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ItemFor(list, "http://site.test/deeper") != nullptr; }));
    EXPECT_FALSE(st().black_list().Contains("http://anything.test/"));
    ItemFor(list, "http://site.test/deeper")->setText(0, QStringLiteral("http://site.test/elsewhere"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ItemFor(list, "http://site.test/elsewhere") != nullptr; }));
    EXPECT_TRUE(st().black_list().Contains("http://site.test/elsewhere/x"));
    // Deleting asks; No keeps the entry.
    ItemFor(list, "http://site.test/elsewhere")->setSelected(true);
    w->DeleteSelected();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    answers_.AnswerWith(Answer::kYes);
    ItemFor(list, "http://site.test/elsewhere")->setSelected(true);
    w->DeleteSelected();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_FALSE(st().black_list().Contains("http://site.test/elsewhere/x"));
}

TEST_F(BlackListWindowTest, AnEntryAddedFromTheTreeKeepsItsAddressesOutOfTheNextCapture) {
    quillop::testing::HttpServer server([](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        if (r.path == "/start.html") {
            reply.body = "<html><body><a href=\"blocked/b.html\">b</a> <a href=\"free/c.html\">c</a></body></html>";
        } else {
            reply.body = "<html><body>" + r.path + "</body></html>";
        }
        return reply;
    });
    store::NewAddress a;
    a.url = server.base() + "/start.html";
    a.parent = agent();
    a.depth = 1;
    a.active = false;  // no capture before the entry is there
    const uint32_t start = *store::AddAddress(st(), a);
    window_.tree()->SelectRecord(start);
    WhenModal<AddToBlackListDialog>([&](AddToBlackListDialog* d) {
        EXPECT_TRUE(d->site()->isChecked());
        EXPECT_EQ(d->documents()->text(), "1 corresponding document");
        EXPECT_FALSE(d->delete_box()->isEnabled());
        d->edit()->setText(QString::fromStdString(server.base() + "/blocked"));
        EXPECT_EQ(d->documents()->text(), "No corresponding documents");
        d->ok()->click();
    });
    window_.command(QStringLiteral("MenuAddToBlackList"))->trigger();
    ASSERT_TRUE(st().black_list().Contains(server.base() + "/blocked/b.html"));

    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(start));
    e.SetActive(true);
    st().main().Commit();
    window_.command(QStringLiteral("MenuDemarrer"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.FindURL(server.base() + "/free/c.html") && e.GetDateDownLoaded() > 0; },
                                30000));
    EXPECT_FALSE(e.FindURL(server.base() + "/blocked/b.html"));
    for (const auto& r : server.requests()) EXPECT_NE(r.path, "/blocked/b.html");
}

TEST_F(BlackListWindowTest, AddressesOfDifferentSitesAreRefused) {
    for (const char* url : {"http://one.test/a/x.html", "http://two.test/b"}) {
        store::NewAddress a;
        a.url = url;
        a.parent = agent();
        ASSERT_TRUE(store::AddAddress(st(), a).ok());
    }
    AddToBlackListDialog shared(st(), {"http://one.test/a/x.html", "http://one.test/a/y.html"});
    EXPECT_TRUE(shared.usable());
    EXPECT_TRUE(shared.selection()->isChecked());
    EXPECT_FALSE(shared.site()->isEnabled());
    EXPECT_EQ(shared.edit()->text(), "http://one.test/a/");
    EXPECT_EQ(shared.documents()->text(), "1 corresponding document");
    AddToBlackListDialog apart(st(), {"http://one.test/a", "http://two.test/b"});
    EXPECT_FALSE(apart.usable());
}

}  // namespace
}  // namespace quillop::application

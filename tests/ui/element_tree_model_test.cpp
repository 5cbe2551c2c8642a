#include "ui/element_tree_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QUrl>

#include "application/element_actions.h"
#include "ui/element_tree_view.h"
#include "base/clock.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "application_fixture.h"
#include "test_util.h"
#include "store/element_tree.h"

namespace quillop::ui {

using application::ElementActions;
using application::ExtraColumn;
using store::ChangeMode;
namespace {

using store::TableId;
using store::TElement;

class TreeModelTest : public quillop::testing::ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        model_ = std::make_unique<ElementTreeModel>(app_);
        model_->now = [this] { return clock_.Now(); };
        tester_ = std::make_unique<QAbstractItemModelTester>(
            model_.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override {
        tester_.reset();
        model_.reset();
        ApplicationTest::TearDown();
    }
    uint32_t Address(uint32_t parent, const std::string& url) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent;
        return *store::AddAddress(st(), a);
    }
    uint32_t Folder(uint32_t parent, const std::string& name) {
        return *store::AddFolder(st(), parent, name);
    }
    // The names of the rows under `parent`, loading them first.
    QStringList Names(const QModelIndex& parent) {
        if (model_->canFetchMore(parent)) model_->fetchMore(parent);
        QStringList out;
        for (int r = 0; r < model_->rowCount(parent); ++r) {
            out << model_->index(r, 0, parent).data().toString();
        }
        return out;
    }
    QModelIndex Row(uint32_t recno) { return model_->Reveal(recno); }

    std::unique_ptr<ElementTreeModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(TreeModelTest, FollowsTheStoreThroughTheHub) {
    const QModelIndex root = model_->index(0, 0);
    EXPECT_EQ(root.data().toString(), "Welcome");
    EXPECT_EQ(Names(root), QStringList{"Pages and sites"});
    const QModelIndex agent = Row(agent_);
    ASSERT_TRUE(agent.isValid());
    const uint32_t folder = Folder(agent_, "Zeta folder");
    const uint32_t page = Address(agent_, "http://a.example/");
    // Loaded after they were made: folders first.
    EXPECT_EQ(Names(agent).size(), 2);
    EXPECT_EQ(Names(agent).first(), "Zeta folder");

    // Made while the rows are loaded.
    const uint32_t inner = Address(folder, "http://b.example/");
    EXPECT_TRUE(model_->hasChildren(Row(folder)));
    EXPECT_EQ(Names(Row(folder)).size(), 1);
    const uint32_t second = Address(folder, "http://c.example/");
    EXPECT_TRUE(model_->IndexOf(second).isValid());

    // Moved, changed, deleted.
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(page));
    ASSERT_TRUE(MoveTo(e, folder).ok());
    EXPECT_EQ(model_->parent(model_->IndexOf(page)), Row(folder));
    EXPECT_EQ(model_->rowCount(agent), 1);
    e.SetRecNo(page);
    e.SetName("Renamed page");
    st().main().Commit();
    app_.hub().Notify(TableId::kMain, page, ChangeMode::kChanged);
    EXPECT_EQ(model_->IndexOf(page).data().toString(), "Renamed page");
    // Deleted with its contents (the question is answered Yes).
    ElementActions actions(app_);
    ASSERT_TRUE(actions.Delete({static_cast<int32_t>(folder)}).ok());
    EXPECT_FALSE(model_->IndexOf(folder).isValid());
    EXPECT_FALSE(model_->IndexOf(inner).isValid());
    EXPECT_EQ(model_->rowCount(agent), 0);
}

TEST_F(TreeModelTest, AFolderWhoseChildrenWentLosesItsExpandButton) {
    tester_.reset();  // it would load every row at once
    const uint32_t folder = Folder(agent_, "Empty");
    const uint32_t page = Address(folder, "http://a.example/");
    // Marked deleted behind the tree's back: the folder keeps its ChildsPath.
    st().main().Go(page);
    st().main().Delete();
    st().main().Commit();
    // A model that reads the store afresh, as at start-up.
    model_ = std::make_unique<ElementTreeModel>(app_);
    const QModelIndex at = Row(folder);
    EXPECT_TRUE(model_->hasChildren(at));
    model_->fetchMore(at);
    EXPECT_FALSE(model_->hasChildren(at));
    TElement e(st(), TableId::kMain);
    e.SetRecNo(folder);
    EXPECT_EQ(e.GetChildsPath(), "");
}

TEST_F(TreeModelTest, SortingKeepsFoldersOnTopBothWays) {
    Address(agent_, "http://a.example/");
    Folder(agent_, "M folder");
    Address(agent_, "http://z.example/");
    Folder(agent_, "B folder");
    const QModelIndex agent = Row(agent_);
    Names(agent);
    model_->sort(ElementTreeModel::kName, Qt::DescendingOrder);
    QStringList names = Names(agent);
    EXPECT_EQ(names.mid(0, 2), (QStringList{"M folder", "B folder"}));
    EXPECT_EQ(names.mid(2), (QStringList{"z.example", "a.example"}));
    model_->sort(ElementTreeModel::kAddress, Qt::DescendingOrder);
    EXPECT_EQ(Names(agent).mid(2), (QStringList{"z.example", "a.example"}));
    model_->sort(ElementTreeModel::kName, Qt::AscendingOrder);
    EXPECT_EQ(Names(agent).mid(0, 2), (QStringList{"B folder", "M folder"}));
    // A new row goes to its sorted place.
    Folder(agent_, "C folder");
    EXPECT_EQ(Names(agent).mid(0, 3), (QStringList{"B folder", "C folder", "M folder"}));
}

TEST_F(TreeModelTest, TheViewStartsInTheStoresOrderAndAMovedRowStaysSelected) {
    const uint32_t b = Folder(agent_, "B folder");
    Folder(agent_, "A folder");
    const uint32_t page = Address(agent_, "http://a.example/");
    Address(b, "http://b.example/");
    // A model that reads the store afresh, as at start-up.
    tester_.reset();
    model_ = std::make_unique<ElementTreeModel>(app_);
    ElementTreeView view;
    view.setModel(model_.get());
    view.show();
    ASSERT_TRUE(view.SelectRecord(page));
    const QModelIndex agent = Row(agent_);
    EXPECT_EQ(Names(agent), (QStringList{"A folder", "B folder", "a.example"}));
    // Moved into a folder whose rows are loaded: the same row, still the
    // current and selected one.
    Names(Row(b));
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(page));
    ASSERT_TRUE(MoveTo(e, b).ok());
    EXPECT_EQ(view.CurrentRecord(), page);
    EXPECT_EQ(view.SelectedRecords(), std::vector<int32_t>{static_cast<int32_t>(page)});
    EXPECT_EQ(model_->parent(model_->IndexOf(page)), Row(b));
}

TEST_F(TreeModelTest, ColumnsShowTheElementWithoutItsPassword) {
    const uint32_t page = Address(agent_, "http://user:secret@a.example/x");
    TElement e(st(), TableId::kMain);
    e.SetRecNo(page);
    e.SetNextVerify(clock_.Now() - 6000);
    st().main().Commit();
    const QModelIndex at = Row(page);
    const QString address = at.siblingAtColumn(ElementTreeModel::kAddress).data().toString();
    EXPECT_FALSE(address.contains("secret"));
    EXPECT_FALSE(at.siblingAtColumn(ElementTreeModel::kAddress).data(Qt::ToolTipRole).toString().contains("secret"));
    QMimeData* mime = model_->mimeData({at});
    EXPECT_FALSE(mime->text().contains("secret"));
    delete mime;
    EXPECT_EQ(at.siblingAtColumn(ElementTreeModel::kNextCheck).data().toString(), "As soon as possible");
    // Over the name: the name, then the element's summary.
    EXPECT_EQ(at.data(Qt::ToolTipRole).toString(), "x\nVerify as soon as possible");
    e.SetRecNo(page);
    e.SetNextVerify(clock_.Now() + 6000);
    st().main().Commit();
    app_.hub().Notify(TableId::kMain, page, ChangeMode::kChanged);
    EXPECT_EQ(at.siblingAtColumn(ElementTreeModel::kNextCheck).data().toString(), "Manual");

    // Column 1 shows the chosen extra text in every row.
    e.SetRecNo(page);
    e.SetUserNotes("first\nsecond");
    st().main().Commit();
    EXPECT_EQ(at.siblingAtColumn(ElementTreeModel::kExtra).data().toString(), "");  // its type, none yet
    model_->SetExtraColumn(ExtraColumn::kNotes);
    EXPECT_EQ(model_->IndexOf(page, ElementTreeModel::kExtra).data().toString(), QString::fromUtf8("first ¶ second"));
    EXPECT_EQ(model_->headerData(ElementTreeModel::kExtra, Qt::Horizontal, Qt::DisplayRole).toString(), "Notes");
    EXPECT_TRUE(model_->IndexOf(page).data(Qt::ToolTipRole).toString().endsWith("first\nsecond"));
}

TEST_F(TreeModelTest, DropsMoveElementsOrAddAddresses) {
    const uint32_t a = Folder(agent_, "A");
    const uint32_t b = Folder(a, "B");
    const QModelIndex agent = Row(agent_);
    Names(agent);
    // Onto its own descendant, or an agent dragged: refused.
    QMimeData* drag = model_->mimeData({Row(a)});
    EXPECT_FALSE(model_->canDropMimeData(drag, Qt::MoveAction, -1, 0, Row(b)));
    EXPECT_FALSE(model_->canDropMimeData(drag, Qt::MoveAction, -1, 0, agent));  // its parent
    QMimeData* agent_drag = model_->mimeData({agent});
    EXPECT_FALSE(model_->canDropMimeData(agent_drag, Qt::MoveAction, -1, 0, Row(b)));
    delete agent_drag;
    QMimeData* inner = model_->mimeData({Row(b)});
    EXPECT_TRUE(model_->canDropMimeData(inner, Qt::MoveAction, -1, 0, agent));
    model_->dropMimeData(inner, Qt::MoveAction, -1, 0, agent);
    EXPECT_EQ(model_->parent(model_->IndexOf(b)), agent);
    delete inner;
    delete drag;

    // Dragged from another store (another program's window): the records
    // mean nothing here, the addresses do.
    const uint32_t page = Address(agent_, "http://elsewhere.example/p");
    QMimeData* other = model_->mimeData({Row(page)});
    QByteArray payload = other->data(kElementsMimeType);
    other->setData(kElementsMimeType, "/another/store/\n" + payload.mid(payload.indexOf('\n') + 1));
    other->setUrls({QUrl("http://fresh.example/")});
    std::vector<uint32_t> from_other;
    auto got = QObject::connect(model_.get(), &ElementTreeModel::AddressesDropped,
                                [&](const std::vector<uint32_t>& r) { from_other = r; });
    model_->dropMimeData(other, Qt::CopyAction, -1, 0, Row(b));
    QObject::disconnect(got);
    delete other;
    ASSERT_EQ(from_other.size(), 1u);
    EXPECT_EQ(model_->parent(model_->IndexOf(page)), agent);  // not moved

    // From another program: http/https/ftp/file addresses, a link file.
    quillop::testing::WriteFile(dir_ / "site.desktop",
                                "[Desktop Entry]\nType=Link\nName=Site\nURL=https://site.example/\n");
    QMimeData outside;
    outside.setUrls({QUrl("http://new.example/page"), QUrl("javascript:alert(1)"),
                     QUrl::fromLocalFile(QString::fromStdString(dir_ / "site.desktop"))});
    std::vector<uint32_t> made;
    QObject::connect(model_.get(), &ElementTreeModel::AddressesDropped,
                     [&](const std::vector<uint32_t>& r) { made = r; });
    ASSERT_TRUE(model_->canDropMimeData(&outside, Qt::CopyAction, -1, 0, Row(a)));
    model_->dropMimeData(&outside, Qt::CopyAction, -1, 0, Row(a));
    ASSERT_EQ(made.size(), 2u);
    TElement e(st(), TableId::kMain);
    e.SetRecNo(made[0]);
    EXPECT_EQ(e.GetURL(), "http://new.example/page");
    e.SetRecNo(made[1]);
    EXPECT_EQ(e.GetURL(), "https://site.example/");
    EXPECT_EQ(e.GetName(), "site");
    EXPECT_TRUE(model_->IndexOf(made[1]).isValid() || !model_->IndexOf(a).isValid() ||
                model_->canFetchMore(Row(a)));
}

TEST_F(TreeModelTest, RenamingInPlace) {
    const uint32_t folder = Folder(agent_, "Old");
    const QModelIndex at = Row(folder);
    EXPECT_TRUE(model_->flags(at) & Qt::ItemIsEditable);
    EXPECT_FALSE(model_->flags(model_->index(0, 0)) & Qt::ItemIsEditable);  // the root
    EXPECT_FALSE(model_->setData(at, "  "));
    EXPECT_TRUE(model_->setData(at, "New name"));
    TElement e(st(), TableId::kMain);
    e.SetRecNo(folder);
    EXPECT_EQ(e.GetName(), "New name");
    // An agent is not renamed while downloads run, nor to a path.
    QString refused;
    QObject::connect(model_.get(), &ElementTreeModel::RenameRefused,
                     [&](const QString& why) { refused = why; });
    model_->downloads_running = [] { return true; };
    EXPECT_FALSE(model_->setData(Row(agent_), "Other"));
    EXPECT_TRUE(refused.startsWith("An agent name can't change"));
    model_->downloads_running = [] { return false; };
    for (const char* bad : {"..", "a/b", "../up"}) {
        model_->setData(Row(agent_), bad);
        e.SetRecNo(agent_);
        EXPECT_FALSE(QString::fromStdString(e.GetName()).contains('/')) << bad;
        EXPECT_NE(e.GetName(), "..") << bad;
    }
    EXPECT_TRUE(model_->setData(Row(agent_), "Watched"));
    EXPECT_NE(st().agents().ByName("Watched"), nullptr);
}

}  // namespace
}  // namespace quillop::ui

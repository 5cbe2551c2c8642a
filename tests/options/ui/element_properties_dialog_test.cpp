// The options dialog of elements, offscreen, driven through its widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "application_fixture.h"
#include "ui/confirm_dialog.h"
#include "options/ui/domains_dialog.h"
#include "options/ui/element_properties_dialog.h"
#include <QLineEdit>
#include <QListWidget>
#include "options/ui/preferences_dialog.h"
#include "options/ui/proxy_dialog.h"
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"

namespace quillop::options {

using store::kHttpProxyPassKey;
using store::kSettingsFileName;

using store::IniFile;
using store::LinkRules;
namespace {

using store::TableId;
using store::TElement;
using ui::Confirm;
using ui::ConfirmationWanted;
using ui::ConfirmDialog;

using PropertiesDialogTest = quillop::testing::ApplicationTest;

// Three pages are merged into one model, and the dialog shows where they disagree. Only the box
// the user changes is written to all three; an untouched mixed box leaves each page as it was.
TEST_F(PropertiesDialogTest, GroupedEditingWritesOnlyWhatWasTouched) {
    const uint32_t a = Page("http://a.test/"), b = Page("http://b.test/"), c = Page("http://c.test/");
    // Page b alone is made inactive so that the merged Active box has mixed values. The commit
    // comes before the model loads, so the model reads the new value.
    At(b).SetActive(false);
    st().main().Commit();
    ElementProperties model(st(), clock_.Now());
    model.Load(TableId::kMain, a);
    model.Merge(TableId::kMain, b);
    model.Merge(TableId::kMain, c);
    ElementPropertiesDialog dialog(model, true);
    auto* active = dialog.findChild<QCheckBox*>("CheckBoxActive");
    auto* images = dialog.findChild<QCheckBox*>("CheckBoxImages");
    ASSERT_NE(active, nullptr);
    ASSERT_NE(images, nullptr);
    // PartiallyChecked is how the dialog shows that a is active while b is not.
    EXPECT_EQ(active->checkState(), Qt::PartiallyChecked);
    images->setCheckState(Qt::Unchecked);
    // Accept reads the widgets back into the model; StoreAll then writes the model to each listed
    // record.
    dialog.Accept();
    // The test expects a count of 3 for the three records listed.
    EXPECT_EQ(dialog.StoreAll({{TableId::kMain, a}, {TableId::kMain, b}, {TableId::kMain, c}}), 3u);
    // a keeps true and b keeps false because Active was left partially checked.
    EXPECT_TRUE(At(a).GetActive());
    EXPECT_FALSE(At(b).GetActive());
    for (uint32_t r : {a, b, c}) EXPECT_FALSE(At(r).GetDownLoadImages());
}

// Typed lines become one alarm expression: must-have lines get "+" and must-miss lines get "-". A
// line with a space is quoted, and "> 0" is appended in the two-character count format. Accept
// reports that Manual mode was lifted, so the frequency stored is "A" rather than the "B" that
// Manual stores in the frequency test below.
TEST_F(PropertiesDialogTest, AConditionTypedInTheListsIsStoredAndTheManualModeLifted) {
    const uint32_t r = Page("http://shop.test/");
    ElementProperties model(st(), clock_.Now());
    model.Load(TableId::kMain, r);
    ElementPropertiesDialog dialog(model, true);
    dialog.findChild<QRadioButton*>("RadioManual")->setChecked(true);
    // The trailing newline adds no empty word: the stored expression holds only +price from this
    // memo.
    dialog.findChild<QPlainTextEdit*>("MemoMustHave")->setPlainText("price\n");
    dialog.findChild<QPlainTextEdit*>("MemoMustMiss")->setPlainText("sold out");
    const OkCheck check = dialog.Accept();
    EXPECT_TRUE(check.conditional_alarm_fixed);
    dialog.StoreAll({{TableId::kMain, r}});
    EXPECT_EQ(At(r).GetAlarmSearch(), "+price -\"sold out\"> 0");
    EXPECT_EQ(At(r).GetFrequency(), "A");
}

// "Alarm if updated:" ticked alone is an alarm next time; typing an
// expression ticks it.
TEST_F(PropertiesDialogTest, AnAlarmTickedAloneIsStored) {
    // Page r ticks the alarm by clicking its box; page q ticks it by typing an expression.
    const uint32_t r = Page("http://alarm.test/"), q = Page("http://words.test/");
    for (uint32_t recno : {r, q}) {
        ElementProperties model(st(), clock_.Now());
        model.Load(TableId::kMain, recno);
        ElementPropertiesDialog dialog(model, true);
        auto* box = dialog.findChild<QCheckBox*>("CheckBoxAlarm");
        auto* next = dialog.findChild<QRadioButton*>("RadioNextTime");
        ASSERT_TRUE(box && next);
        EXPECT_FALSE(box->isChecked());
        // The "next time" choice stays disabled until the alarm box is ticked.
        EXPECT_FALSE(next->isEnabled());
        if (recno == r) {
            box->click();
        } else {
            dialog.findChild<QPlainTextEdit*>("MemoMustHave")->setPlainText("price");
        }
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(next->isChecked());
        EXPECT_TRUE(next->isEnabled());
        dialog.Accept();
        dialog.StoreAll({{TableId::kMain, recno}});
        // The "next time" choice is stored as the one-shot flag, not as the always flag.
        EXPECT_TRUE(At(recno).GetStatus(store::flag::kAlarmOnce)) << recno;
        EXPECT_FALSE(At(recno).GetStatus(store::flag::kAlarmAlways)) << recno;
    }
    // Unticked again: no alarm.
    ElementProperties model(st(), clock_.Now());
    // Page r is reloaded with its alarm now stored, so this click unticks the box.
    model.Load(TableId::kMain, r);
    ElementPropertiesDialog dialog(model, true);
    dialog.findChild<QCheckBox*>("CheckBoxAlarm")->click();
    dialog.Accept();
    dialog.StoreAll({{TableId::kMain, r}});
    EXPECT_FALSE(At(r).GetStatus(store::flag::kAlarmOnce));
}

// A new frequency gives the next date it implies, not the one shown at
// opening.
TEST_F(PropertiesDialogTest, ChangingTheFrequencyComputesTheNextDateAgain) {
    // Times are in days: now - 1 is a day ago, and now + 2 is two days ahead.
    const double now = clock_.Now();
    const uint32_t later = Page("http://later.test/"), due = Page("http://due.test/");
    for (uint32_t r : {later, due}) {
        // Both checked a day ago.
        TElement e = At(r);
        e.SetComplete(true);
        e.SetStatusNumber(200);
        e.SetLastVerified(now - 1);
        // The later page is not due for two days; the due page was due half a day ago.
        e.SetNextVerify(r == later ? now + 2 : now - 0.5);
        st().main().Commit();
    }
    // The later page gets its own frequency string before the dialog opens.
    At(later).SetFrequence("d02d02");
    st().main().Commit();
    // These preconditions make the two cases differ: one date in the future, one already past.
    ASSERT_NEAR(At(later).GetNextVerify(), now + 2, 1e-6);
    ASSERT_LE(At(due).GetNextVerify(), now);
    for (uint32_t r : {later, due}) {
        ElementProperties model(st(), now);
        model.Load(TableId::kMain, r);
        ElementPropertiesDialog dialog(model, true);
        // Clicking Manual selects "next: not now" for both pages, whether their date was ahead or
        // past.
        dialog.findChild<QRadioButton*>("RadioManual")->click();
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("RadioNextNotNow")->isChecked()) << r;
        dialog.Accept();
        dialog.StoreAll({{TableId::kMain, r}});
        EXPECT_EQ(At(r).GetFrequency(), "B");
        // Not checked again, neither at the old date nor at once.
        EXPECT_GT(At(r).GetNextVerify(), now + 5000) << r;
    }
    // A page never captured yet is captured once, manual or not.
    const uint32_t fresh = Page("http://fresh.test/");
    {
        // This page was never marked complete, so Manual still leaves it due now.
        ElementProperties model(st(), now);
        model.Load(TableId::kMain, fresh);
        ElementPropertiesDialog dialog(model, true);
        dialog.findChild<QRadioButton*>("RadioManual")->click();
        dialog.Accept();
        dialog.StoreAll({{TableId::kMain, fresh}});
        EXPECT_LE(At(fresh).GetNextVerify(), now);
    }
    // Back to a period of an hour: due within the hour.
    ElementProperties model(st(), now);
    model.Load(TableId::kMain, later);
    ElementPropertiesDialog dialog(model, true);
    // Switching from Manual back to Periodic recomputes the date from the new period.
    dialog.findChild<QRadioButton*>("RadioPeriodic")->click();
    dialog.Accept();
    dialog.StoreAll({{TableId::kMain, later}});
    EXPECT_LT(At(later).GetNextVerify(), now + 5000);
}

// Options that mean nothing for an element are not offered for it.
TEST_F(PropertiesDialogTest, TheOptionsShownFitTheElement) {
    // An ftp address with PDF content, a plain http page, and the fixture's agent record each show
    // a different set of boxes.
    const uint32_t ftp = Page("ftp://files.test/pub/a.pdf"), page = Page("http://page.test/");
    At(ftp).SetContentType("application/pdf");
    st().main().Commit();
    // Each flag says whether its box should be visible; images and popups share the downloads
    // flag.
    struct Case {
        uint32_t recno;
        bool downloads, cookies, print, ignore_small;
    } cases[] = {
        {ftp, false, false, true, false},
        {page, true, true, true, true},
        {agent_, true, true, false, true},
    };
    for (const Case& c : cases) {
        ElementProperties model(st(), clock_.Now());
        model.Load(TableId::kMain, c.recno);
        ElementPropertiesDialog dialog(model, true);
        // isHidden is used rather than isVisible: the dialog is never shown, so isVisible would be
        // false for every widget.
        EXPECT_EQ(!dialog.findChild<QCheckBox*>("CheckBoxImages")->isHidden(), c.downloads) << c.recno;
        EXPECT_EQ(!dialog.findChild<QCheckBox*>("CheckBoxPopups")->isHidden(), c.downloads) << c.recno;
        EXPECT_EQ(!dialog.findChild<QCheckBox*>("CheckBoxCookies")->isHidden(), c.cookies) << c.recno;
        EXPECT_EQ(!dialog.findChild<QCheckBox*>("CheckBoxAutoPrint")->isHidden(), c.print) << c.recno;
        EXPECT_EQ(!dialog.findChild<QCheckBox*>("CheckBoxIgnoreSmall")->isHidden(), c.ignore_small) << c.recno;
    }
    // The capture page: depth 0 disables the domains and types; the depth
    // box is for "Customized" only; the domain choices show their domains.
    ElementProperties model(st(), clock_.Now());
    model.Load(TableId::kMain, page);
    ElementPropertiesDialog dialog(model, true);
    auto* depth = dialog.findChild<QSpinBox*>("EditDepth");
    auto* include = dialog.findChild<QLineEdit*>("EditInclude");
    auto* folder = dialog.findChild<QRadioButton*>("RadioStayFolder");
    ASSERT_TRUE(depth && include && folder);
    // At link depth 0 the whole group holding the domain choices is disabled, not just each radio.
    EXPECT_FALSE(folder->parentWidget()->isEnabled());
    EXPECT_FALSE(depth->isEnabled());
    // Choosing RadioLinks enables the group, selects "stay in folder" by default and fills the
    // include field with that folder.
    dialog.findChild<QRadioButton*>("RadioLinks")->click();
    EXPECT_TRUE(folder->parentWidget()->isEnabled());
    EXPECT_FALSE(depth->isEnabled());
    EXPECT_TRUE(folder->isChecked());
    EXPECT_FALSE(include->text().isEmpty());
    // "All links" needs no domain and clears the field; "stay on site" fills it with the page's
    // host.
    dialog.findChild<QRadioButton*>("RadioAllLinks")->click();
    EXPECT_TRUE(include->text().isEmpty());
    dialog.findChild<QRadioButton*>("RadioStaySite")->click();
    EXPECT_NE(include->text().indexOf("page.test"), -1) << include->text().toStdString();
    dialog.findChild<QRadioButton*>("RadioCustomized")->click();
    EXPECT_TRUE(depth->isEnabled());
}

// The listen port is checked as the user leaves its box.
TEST_F(PropertiesDialogTest, ATakenListenPortIsCorrectedAtOnce) {
    // Listening on port 0 lets the system pick a free port, which this server then holds while the
    // test runs.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    PreferencesDialog dialog(st());
    QStringList told;
    // The tell hook collects messages in a list instead of showing a box offscreen.
    dialog.tell = [&](const QString& text) { told << text; };
    dialog.port()->setValue(taken.serverPort());
    // editingFinished is emitted by hand because no focus change happens offscreen.
    emit dialog.port()->editingFinished();
    // A taken port is replaced by the next number, and one message names the taken port.
    EXPECT_EQ(dialog.port()->value(), taken.serverPort() + 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_NE(told.front().indexOf(QString::number(taken.serverPort())), -1);
    // The internet proxy's port cannot be the server's too.
    st().options().UseProxy = true;
    st().options().HttpProxy = "proxy.test";
    st().options().HttpProxyPort = "3128";
    dialog.port()->setValue(3128);
    emit dialog.port()->editingFinished();
    EXPECT_EQ(dialog.port()->value(), 0);
    EXPECT_EQ(told.size(), 2);
}

TEST_F(PropertiesDialogTest, PreferencesAreWrittenBackAndSaved) {
    // The options start with modem and 20 downloads. Choosing cable is expected to show 5
    // simultaneous downloads, and ButtonDefault resets the characters box from 300 to 20. Apply
    // writes the widgets back into the options and saves the settings file, read back here with a
    // default of 0.
    st().options().ExpertMode = true;
    st().options().ConnectByModem = true;
    st().options().NbMaxDownLoads = 20;
    PreferencesDialog dialog(st());
    dialog.findChild<QRadioButton*>("RadioCable")->setChecked(true);
    EXPECT_EQ(dialog.findChild<QSpinBox*>("EditSimultaneous")->value(), 5);
    dialog.findChild<QSpinBox*>("EditCharacters")->setValue(300);
    dialog.findChild<QPushButton*>("ButtonDefault")->click();
    EXPECT_EQ(dialog.findChild<QSpinBox*>("EditCharacters")->value(), 20);
    dialog.findChild<QSpinBox*>("EditReadTime")->setValue(7);
    ASSERT_TRUE(dialog.Apply());
    EXPECT_FALSE(st().options().ConnectByModem);
    EXPECT_EQ(st().options().NbMaxDownLoads, 5);
    EXPECT_EQ(st().options().ReadTime, 7);
    IniFile saved;
    saved.Load(st().fs(), st().data_dir() + kSettingsFileName);
    EXPECT_EQ(saved.GetInt("General", "ReadTime", 0), 7);
}

// A depth of 2 and an exclude mask of *.pdf are stored through a parse and build round trip of the
// link rules. Each file-type box adds its preset masks to the masks field or removes them, and
// masks typed by hand tick the matching box.
TEST_F(PropertiesDialogTest, FileTypeBoxesAddAndRemoveTheirMasks) {
    const uint32_t r = Page("http://types.test/");
    TElement e = At(r);
    e.SetDownLoadLinksDepth(2);
    LinkRules rules = e.ParseLinkRules();
    rules.exclude_masks = "*.pdf";
    e.SetDownLoadLinks(TElement::BuildLinkRules(rules));
    st().main().Commit();
    ElementProperties model(st(), clock_.Now());
    model.Load(TableId::kMain, r);
    ElementPropertiesDialog dialog(model, true);
    auto* images = dialog.findChild<QCheckBox*>("CheckBoxTypeImages");
    auto* masks = dialog.findChild<QLineEdit*>("EditMasks");
    ASSERT_TRUE(images && masks);
    // The images box starts unticked because *.pdf holds no image mask.
    EXPECT_FALSE(images->isChecked());
    images->click();
    EXPECT_NE(masks->text().indexOf("*.png"), -1);
    images->click();
    // Unticking removes only the masks the box added, so the hand-set *.pdf stays.
    EXPECT_EQ(masks->text().trimmed(), "*.pdf");
    // Typed by hand, a preset checks its box.
    masks->setText("*.pdf *.exe");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("CheckBoxTypePrograms")->isChecked());
    // This click adds the image masks again, so the stored list holds all three kinds.
    images->click();
    dialog.Accept();
    dialog.StoreAll({{TableId::kMain, r}});
    const std::string stored = At(r).ParseLinkRules().exclude_masks;
    EXPECT_NE(stored.find("*.pdf"), std::string::npos) << stored;
    EXPECT_NE(stored.find("*.png"), std::string::npos) << stored;
    EXPECT_NE(stored.find("*.exe"), std::string::npos) << stored;
}

// The FTP proxy fields follow the HTTP ones and are disabled. The password is kept in the password
// store under kHttpProxyPassKey, and the settings text is checked to hold no trace of it after
// both save paths.
TEST_F(PropertiesDialogTest, TheProxyDialogFillsFtpFromHttpAndKeepsPasswordsInTheKeyring) {
    ProxyDialog dialog(st());
    auto* address = dialog.findChild<QLineEdit*>("EditAddressHttp");
    auto* password = dialog.findChild<QLineEdit*>("EditPasswordHttp");
    ASSERT_TRUE(address && password);
    address->setText("proxy.lan");
    // textEdited is emitted by hand: Qt emits it only for user edits, not for setText.
    emit address->textEdited("proxy.lan");
    password->setText("secret");
    emit password->textEdited("secret");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("EditAddressFtp")->text(), "proxy.lan");
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("EditAddressFtp")->isEnabled());
    dialog.Apply();
    EXPECT_EQ(st().options().HttpProxy, "proxy.lan");
    EXPECT_EQ(st().options().FtpProxy, "proxy.lan");
    EXPECT_EQ(st().passwords().Get(kHttpProxyPassKey), "secret");
    st().SaveSettings();
    SauveOptions(st().settings_file(), st().options(), clock_.Now());
    EXPECT_EQ(st().settings_file().Text().find("secret"), std::string::npos);
}

// Ticking "don't show" takes effect by the time the dialog is destroyed at the end of its block.
// The choice is also saved under Confirmations with a default of true, and Confirm then answers
// Yes without a parent or a dialog.
TEST_F(PropertiesDialogTest, AMessageSwitchedOffIsNotShownAgain) {
    EXPECT_TRUE(ConfirmationWanted(st(), "OnApplyToContent"));
    {
        ConfirmDialog dialog(st(), "OnApplyToContent", "Apply?", false);
        dialog.dont_show()->setChecked(true);
    }
    EXPECT_FALSE(ConfirmationWanted(st(), "OnApplyToContent"));
    IniFile saved;
    saved.Load(st().fs(), st().data_dir() + kSettingsFileName);
    EXPECT_FALSE(saved.GetBool("Confirmations", "OnApplyToContent", true));
    // Not shown: the answer is Yes at once.
    EXPECT_TRUE(Confirm(st(), "OnApplyToContent", "Apply?", true, nullptr));
}

// The include list starts with b.test. The Add button stays disabled while the entry is empty, and
// the list is kept in alphabetical order, so a.test comes first after adding it. Deleting the
// selected item 1 removes b.test.
TEST(DomainsDialog, EntriesAreAddedAndDeletedThroughTheButtons) {
    DomainLists lists;
    lists.Load("b.test", "");
    DomainsDialog dialog(lists);
    auto* entry = dialog.findChild<QLineEdit*>("EditInclude");
    auto* add = dialog.findChild<QPushButton*>("ButtonAddInclude");
    auto* list = dialog.findChild<QListWidget*>("ListInclude");
    ASSERT_TRUE(entry && add && list);
    EXPECT_FALSE(add->isEnabled());
    entry->setText("a.test");
    ASSERT_TRUE(add->isEnabled());
    add->click();
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(lists.Text(true), "a.test;b.test");
    list->item(1)->setSelected(true);
    dialog.findChild<QPushButton*>("ButtonDeleteInclude")->click();
    EXPECT_EQ(lists.Text(true), "a.test");
}

}  // namespace
}  // namespace quillop::options

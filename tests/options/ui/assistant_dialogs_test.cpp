// The assistants and the connection dialogs, offscreen, driven through
// their widgets: from the main window's commands to the store and the
// settings they write.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "options/ui/options_feature.h"
#include "viewing/ui/info_view.h"
#include "viewing/ui/browser.h"
#include "ui/element_tree_view.h"
#include "store/element_commands.h"
#include "app/desktop_window.h"
#include "help/help_topics.h"
#include "language/languages.h"
#include "ui/address_box.h"
#include "ui/element_tree_view.h"
#include "options/ui/agent_assistant_dialog.h"
#include "options/ui/connection_dialogs.h"
#include "options/ui/element_properties_dialog.h"
#include "options/ui/frequency_editor.h"
#include "options/ui/preferences_dialog.h"
#include "options/ui/site_assistant_dialog.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "store/link_rules.h"
#include "test_util.h"
#include "serving/capture_proxies.h"
#include "serving/proxy_server.h"
#include "ui_test_util.h"

namespace quillop::options {

using store::InSiteMask;

using language::UseLanguage;
using store::IniFile;
namespace {

using quillop::testing::WhenModal;
using store::TableId;
using store::TElement;

using AssistantDialogsTest = quillop::testing::MainWindowTest;

TEST_F(AssistantDialogsTest, TheAddressBoxStartsTheSiteAssistantWhichCapturesTheSite) {
    bool seen = false;
    WhenModal<SiteAssistantDialog>([&](SiteAssistantDialog* d) {
        seen = true;
        EXPECT_EQ(d->address()->text(), "fresh.test/start/");
        d->next()->click();
        EXPECT_EQ(d->page(), 1);
        d->next()->click();
        d->depth(SiteDepth::kWholeSite)->setChecked(true);
        d->careful()->setChecked(true);
        d->finish()->click();
    });
    QLineEdit* edit = window_.address_box()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "fresh.test/start/");
    QTest::keyClick(edit, Qt::Key_Return);
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.FindURL("http://fresh.test/start/"); }));
    EXPECT_TRUE(seen);
    EXPECT_EQ(e.GetLinkDepth(), 99);
    EXPECT_EQ(e.ParseLinkRules().include_domains, InSiteMask("http://fresh.test/start/"));
    EXPECT_FALSE(e.GetStatus(store::flag::kScripts));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.tree()->CurrentRecord() == e.RecNo(); }));
}

TEST_F(AssistantDialogsTest, TheFirstPageRefusesAMissingOrKnownAddress) {
    store::NewAddress a;
    a.url = "http://known.test/";
    ASSERT_TRUE(store::AddAddress(st(), a).ok());
    SiteAssistant model(st(), agent());
    // A known address in the clipboard is not offered.
    SiteAssistantDialog dialog(st(), model, false, QString(), QStringLiteral("http://known.test/"));
    EXPECT_TRUE(dialog.address()->text().isEmpty());
    EXPECT_FALSE(dialog.details()->isVisibleTo(&dialog));
    dialog.address()->setText(QStringLiteral("http://"));
    dialog.next()->click();
    EXPECT_EQ(dialog.page(), 0);
    EXPECT_EQ(dialog.refusal(), "You have not supplied any address");
    dialog.address()->setText(QStringLiteral("known.test/"));
    dialog.next()->click();
    EXPECT_EQ(dialog.page(), 0);
    EXPECT_EQ(dialog.refusal(), "This address already exists");
    // The box that stops the assistant at start-up writes its key at once.
    dialog.show_at_start()->click();
    EXPECT_FALSE(st().settings_file().GetBool("Confirmations", "StartWithAssistant", true));
    // "Periodic:" opens the counts at one hour, then each hour.
    dialog.address()->setText(QStringLiteral("new.test"));
    dialog.next()->click();
    ASSERT_EQ(dialog.page(), 1);
    dialog.frequency()->periodic()->click();
    EXPECT_EQ(dialog.frequency()->Get().Code(), "h 1h 1");
    dialog.previous()->click();
    EXPECT_EQ(dialog.page(), 0);
}

TEST_F(AssistantDialogsTest, DetailsCancelledLeavesNoNewElement) {
    st().options().ExpertMode = true;
    WhenModal<SiteAssistantDialog>([](SiteAssistantDialog* d) {
        d->address()->setText(QStringLiteral("http://detail.test/"));
        d->next()->click();
        d->next()->click();
        ASSERT_TRUE(d->details()->isVisible());
        WhenModal<ElementPropertiesDialog>([](ElementPropertiesDialog* p) { p->reject(); });
        d->details()->click();
    });
    const uint32_t records = st().main().RecCount();
    window_.command("MenuNouveauSite")->trigger();
    // Made, then left deleted: it is not in the store.
    EXPECT_EQ(st().main().RecCount(), records + 1);
    TElement e(st(), TableId::kMain);
    EXPECT_FALSE(e.FindURL("http://detail.test/"));

    // Confirmed, the options dialog brings it in.
    WhenModal<SiteAssistantDialog>([](SiteAssistantDialog* d) {
        d->address()->setText(QStringLiteral("http://kept.test/"));
        d->next()->click();
        d->next()->click();
        WhenModal<ElementPropertiesDialog>([](ElementPropertiesDialog* p) {
            p->findChild<QLineEdit*>("EditName")->setText(QStringLiteral("Kept"));
            p->accept();
        });
        d->details()->click();
    });
    window_.command("MenuNouveauSite")->trigger();
    ASSERT_TRUE(e.FindURL("http://kept.test/"));
    EXPECT_FALSE(st().main().Deleted());
    EXPECT_EQ(e.GetName(), "Kept");
}

TEST_F(AssistantDialogsTest, NewAddressOpensTheOptionsDialogOnTheNewElement) {
    WhenModal<ElementPropertiesDialog>([](ElementPropertiesDialog* p) {
        EXPECT_EQ(p->windowTitle(), "New address");
        p->findChild<QLineEdit*>("EditURL")->setText(QStringLiteral("http://typed.test/page.html"));
        p->findChild<QSpinBox*>("EditVersions")->setValue(7);
        p->accept();
    });
    window_.command(QStringLiteral("MenuNouvelleAdresse"))->trigger();
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.FindURL("http://typed.test/page.html"));
    EXPECT_FALSE(st().main().Deleted());
    EXPECT_FALSE(e.GetName().empty());
    EXPECT_EQ(e.GetVersions(), 7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.tree()->CurrentRecord() == e.RecNo(); }));

    // Cancelled, or confirmed without an address, nothing is added.
    const size_t children = store::ChildrenOf(st(), agent()).size();
    WhenModal<ElementPropertiesDialog>([](ElementPropertiesDialog* p) { p->reject(); });
    window_.command(QStringLiteral("MenuNouvelleAdresse"))->trigger();
    WhenModal<ElementPropertiesDialog>([](ElementPropertiesDialog* p) {
        p->findChild<QLineEdit*>("EditURL")->clear();
        p->accept();
    });
    window_.command(QStringLiteral("MenuNouvelleAdresse"))->trigger();
    EXPECT_EQ(store::ChildrenOf(st(), agent()).size(), children);
    ASSERT_FALSE(answers_.messages.empty());
    EXPECT_EQ(answers_.messages.back(), "You have not supplied any address");
}

// "Apply to contents" on a new address reaches its own contents (none),
// never those of the selected folder it went into.
TEST_F(AssistantDialogsTest, ApplyingANewAddressToItsContentsLeavesTheSelectionAlone) {
    const uint32_t folder = *store::AddFolder(st(), agent(), "Kept");
    store::NewAddress a;
    a.url = "http://inside.test/";
    a.parent = folder;
    a.versions = 2;
    const uint32_t inside = *store::AddAddress(st(), a);
    window_.tree()->SelectRecord(folder);
    WhenModal<ElementPropertiesDialog>([](ElementPropertiesDialog* p) {
        p->findChild<QLineEdit*>("EditURL")->setText(QStringLiteral("http://new.test/"));
        p->findChild<QSpinBox*>("EditVersions")->setValue(9);
        p->findChild<QCheckBox*>("CheckBoxApplyContents")->setChecked(true);
        p->accept();
    });
    window_.command(QStringLiteral("MenuNouvelleAdresse"))->trigger();
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.FindURL("http://new.test/"));
    EXPECT_EQ(e.GetVersions(), 9);
    ASSERT_TRUE(e.SetRecNo(inside));
    EXPECT_EQ(e.GetVersions(), 2);
    EXPECT_EQ(e.GetURL(), "http://inside.test/");
}

TEST_F(AssistantDialogsTest, TheAgentAssistantCreatesANamedAgentInItsFolder) {
    const std::string full = dir_ / "full";
    std::filesystem::create_directories(full + "/something");
    WhenModal<AgentAssistantDialog>([&](AgentAssistantDialog* d) {
        EXPECT_EQ(d->name()->text(), "Agent 1");
        d->name()->clear();
        QTest::keyClicks(d->name(), "con");
        d->name()->setFocus();
        d->folder()->setFocus();
        EXPECT_EQ(d->name()->text(), "con~");
        d->name()->setText(QString::fromStdString(st().agents().entries().front().name));
        d->next()->click();
        EXPECT_EQ(d->page(), 0);
        EXPECT_EQ(d->refusal(), "An agent with this name already exists");
        d->name()->setText(QStringLiteral("Research"));
        d->next()->click();
        ASSERT_EQ(d->page(), 1);
        EXPECT_EQ(d->folder()->text().toStdString(), st().data_dir() + "Agents/Research");
        d->folder()->setText(QString::fromStdString(full));
        d->next()->click();
        EXPECT_EQ(d->page(), 1);
        EXPECT_TRUE(d->refusal().startsWith("This directory already exists and is not empty."));
        // Chosen in the folder chooser, a folder with files gets the
        // agent's own folder below it.
        d->choose_folder = [&](const QString&) { return QString::fromStdString(full); };
        d->browse()->click();
        EXPECT_EQ(d->folder()->text().toStdString(), full + "/Research");
        d->next()->click();
        ASSERT_EQ(d->page(), 2);
        d->frequency()->manual()->click();
        d->finish()->click();
    });
    window_.command(QStringLiteral("MenuNouvelAgent"))->trigger();
    const store::AgentEntry* made = st().agents().ByName("Research");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->files_dir, full + "/Research/Files/");
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(window_.tree()->CurrentRecord()));
    EXPECT_EQ(e.GetName(), "Research");
    EXPECT_EQ(e.GetFrequency(), "B");
}

TEST_F(AssistantDialogsTest, TheConnectionAssistantWritesItsChoiceAndCancelKeepsTheSettings) {
    WhenModal<ConnectionAssistantDialog>([](ConnectionAssistantDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Configuration - Stage 1 of 2");
        EXPECT_TRUE(d->network()->isChecked());
        d->modem()->setChecked(true);
        d->next()->click();
        EXPECT_EQ(d->windowTitle(), "Configuration - Stage 2 of 2");
        d->no_proxy()->setChecked(true);
        EXPECT_FALSE(d->configure()->isVisible());
        d->finish()->click();
    });
    window_.feature<OptionsFeature>()->ConnectionAssistant();
    EXPECT_TRUE(st().options().ConnectByModem);
    EXPECT_EQ(st().options().NbMaxDownLoads, 20);
    EXPECT_FALSE(st().options().UseProxy);
    // Saved at once.
    IniFile ini;
    ini.Load(st().fs(), st().data_dir() + "Quillop.ini");
    EXPECT_EQ(ini.GetInt("General", "NbMaxDownLoads", 0), 20);

    WhenModal<ConnectionAssistantDialog>([](ConnectionAssistantDialog* d) {
        d->network()->setChecked(true);
        d->next()->click();
        d->use_proxy()->setChecked(true);
        d->cancel()->click();
    });
    window_.feature<OptionsFeature>()->ConnectionAssistant();
    EXPECT_TRUE(st().options().ConnectByModem);
    EXPECT_EQ(st().options().NbMaxDownLoads, 20);

    // "Choose connection..." says there is no dial-up to choose.
    WhenModal<ChooseConnectionDialog>([](ChooseConnectionDialog* d) {
        EXPECT_EQ(d->entries()->count(), 0);
        EXPECT_TRUE(d->findChild<QLabel*>("LabelNoDialUp")->text().contains("no dial-up layer"));
        d->accept();
    });
    window_.command(QStringLiteral("MenuConnexion"))->trigger();
}

TEST_F(AssistantDialogsTest, ANewServerPortInThePreferencesTakesEffectAtOnce) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();
    WhenModal<PreferencesDialog>([&](PreferencesDialog* d) {
        d->findChild<QSpinBox*>("EditPort")->setValue(port);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window_.command(QStringLiteral("MenuPreferences"))->trigger();
    EXPECT_EQ(st().options().ListenPort, port);
    serving::ProxyServer* external = window_.application()->proxies().external();
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(external->port(), port);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    EXPECT_TRUE(client.waitForConnected(5000));
}

// Each help topic of the dialogs opens a page of the help folder at a
// section that is there, in each language's own pages.
TEST(HelpTopics, EveryTopicLeadsToASectionOfTheHelp) {
    for (const char* language : {"en", "fr", "pl", "sv"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(UseLanguage({}, language));
        for (int topic : {help::kOptionsParameters, help::kOptionsRefreshment, help::kOptionsCapture, help::kDomains,
                          help::kPreferencesConnection, help::kPreferencesHighlighting, help::kPreferencesServer,
                          help::kPreferencesMiscellaneous, help::kPreferencesAdvanced, help::kProxy, help::kSearch,
                          help::kBlackList, help::kRecycleBin, help::kPacking, help::kRebuildStructure,
                          help::kExchange, help::kHtmlExport, help::kImport, help::kSummary}) {
            const QUrl url = help::HelpPage(topic);
            QFile page(url.toLocalFile());
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << topic << " " << url.toString().toStdString();
            const QByteArray html = page.readAll();
            EXPECT_TRUE(html.contains(QByteArray("<html lang=\"") + language + "\"")) << topic;
            if (url.hasFragment()) {
                EXPECT_TRUE(html.contains("id=\"" + url.fragment().toUtf8() + "\"")) << topic;
            }
        }
    }
    // A language without help pages of its own opens the English ones.
    quillop::testing::TempDir data;
    std::filesystem::create_directories(data / "Languages");
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/i18n/quillop_fr.qm"), QString::fromStdString(data / "Languages/de.qm")));
    ASSERT_TRUE(UseLanguage(data.path(), "de"));
    for (int topic : {help::kSummary, help::kProxy, help::kImport}) {
        EXPECT_EQ(QFileInfo(help::HelpPage(topic).toLocalFile()).dir().dirName(), QStringLiteral("help")) << topic;
    }
    UseLanguage({}, "en");
}

TEST_F(AssistantDialogsTest, TheInformationViewOpensTheOptionsOfItsElement) {
    store::NewAddress a;
    a.url = "http://info.test/page.html";
    const uint32_t page = *store::AddAddress(st(), a);
    ASSERT_TRUE(window_.tree()->SelectRecord(page));
    window_.command("MenuVueInfos")->trigger();
    auto* info = window_.findChild<viewing::InfoView*>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return info->ready(); }, 30000));
    for (const char* link : {"wAdvanced", "wGrouped"}) {
        SCOPED_TRACE(link);
        bool opened = false;
        WhenModal<QDialog>([&](QDialog* d) {
            opened = true;
            d->reject();
        });
        info->browser()->RunScript(QStringLiteral("document.querySelector('a[href=\"/%1\"]').click()").arg(link),
                                   nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 10000));
    }
}

}  // namespace
}  // namespace quillop::options

/*
 * Describes the main window's menu bar as plain data: a tree of MenuSpec entries, one top-level
 * entry per menu in bar order, each holding its command names in display order. MenuLayout builds
 * the tree once and hands out a reference to it; nothing here creates widgets or looks the
 * commands up. An entry is a command name, optionally a caption, and optionally a nested list that
 * makes it a submenu ("Mark as", the looks, the tool bars).
 */
#include "ui/menu_layout.h"

#include <QtGlobal>

namespace quillop::ui {

// Returns the same static tree on every call, so the reference stays valid for the rest of the
// program and callers must not expect changes between calls.
const std::vector<MenuSpec>& MenuLayout() {
    // Built once, on the first call. Captions are wrapped in QT_TRANSLATE_NOOP, which only marks
    // them for extraction into the "Commands" translation context; they stay untranslated here and
    // must be translated under that same context wherever they are shown. Entries named "-" sit
    // between groups of related commands.
    static const std::vector<MenuSpec> layout = {
        {"MenuFile", QT_TRANSLATE_NOOP("Commands", "&File"),
         {{"MenuNouveauSite"}, {"MenuNouvelleAdresse"}, {"PopupNouveauRepertoire"}, {"MenuNouvelAgent"},
          {"MenuOuvrirAgent"}, {"MenuOuvrirTousAgents"}, {"MenuFermerAgent"}, {"MenuFermerTousAgents"},
          {"MenuReconstruire"}, {"-"},
          {"PopupSauverSous"}, {"MenuExport"}, {"MenuDefilement"}, {"-"},
          {"MenuMiseEnPage"}, {"MenuApercu"}, {"MenuImprimer"}, {"-"},
          {"MenuImportFavoris"}, {"MenuImportFerrix"}, {"-"},
          {"MenuPreferences"}, {"MenuConnexion"}, {"MenuCompactage"}, {"MenuSauvegarde"}, {"MenuExpertMode"},
          {"MenuLanguage", QT_TRANSLATE_NOOP("Commands", "Language")}, {"-"},
          {"MenuQuitter"}}},
        {"MenuEdit", QT_TRANSLATE_NOOP("Commands", "&Edit"),
         {{"MenuSelectAll"}, {"PopupCopierURL"}, {"MenuCopier"}, {"MenuAddToBlackList"}, {"PopupMenuRenommer"},
          {"PopupSupprimer"}, {"PopupActivate"}, {"PopupRafraichir"},
          {"MenuMarkAs", QT_TRANSLATE_NOOP("Commands", "Mark as"), {{"PopupLu"}, {"PopupNonLu"}}},
          {"MenuEditerNotes"}, {"PopupProprietes"}, {"PopupProprietesGroupees"}, {"MenuRecherche"}}},
        {"MenuConnection", QT_TRANSLATE_NOOP("Commands", "&Connection"),
         {{"MenuDemarrer"}, {"MenuStop"}, {"MenuRaccrocher"}, {"-"},
          {"MenuDownloadOnOpening"}, {"MenuStayReady"}, {"MenuHangUpWhenFinished"}}},
        {"MenuView", QT_TRANSLATE_NOOP("Commands", "&View"),
         {{"MenuDownloads"}, {"MenuAlarms"}, {"MenuBlackList"}, {"MenuCorbeille"}, {"-"},
          {"MenuVueDocument"}, {"MenuVueContenu"}, {"MenuVueAttaches"}, {"MenuVueInfos"}, {"MenuVersions"},
          {"MenuSurlignage"},
          {"MenuLook", QT_TRANSLATE_NOOP("Commands", "Change Quillop's look"),
           {{"MenuLook0"}, {"MenuLook1"}, {"MenuLook2"}, {"MenuLook3"}, {"MenuLook4"}, {"MenuLook5"}}},
          {"MenuToolBars", QT_TRANSLATE_NOOP("Commands", "Tool bars"),
           {{"MenuToolBarRight"}, {"MenuToolBarUnder"}, {"MenuToolBarNoText"}, {"MenuToolBarGestion"},
            {"MenuToolBarResize"}}},
          {"MenuCacherArborescence"}, {"PopupVoirDansBrowserExterne"}, {"PopupVoirSource"}, {"MenuDevelopper"},
          {"MenuEnvelopper"}, {"MenuProchaineAdresseNonLue"}, {"MenuProchaineAdresseJamaisLue"}}},
        {"MenuWindow", QT_TRANSLATE_NOOP("Commands", "&Window"),
         {{"MenuFenetreCascade"}, {"MenuFenetreMosaiqueHor"}, {"MenuFenetreMosaiqueVer"}}},
        {"MenuHelp", QT_TRANSLATE_NOOP("Commands", "&Help"),
         {{"MenuAideSommaire"}, {"MenuAideIndex"}, {"MenuAideRecherche"}, {"MenuAbout"}}},
    };
    // Most entries give only a name. Only the menus, the submenus and "Language" carry their own
    // caption.
    return layout;
}

}  // namespace quillop::ui

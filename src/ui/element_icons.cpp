/*
 * Turns a NodeData's icon kind, content type and overlay into a QIcon. Kind icons come from the
 * desktop theme, with a Qt standard icon as the fallback, and type icons come from the MIME
 * database's icon names, falling back to the generic document icon. An overlay is painted over the
 * lower-right quarter of a 16-pixel pixmap, and each result is cached by kind and overlay, plus
 * the content type for type icons.
 */
#include "ui/element_icons.h"

#include <QApplication>
#include <QHash>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyle>

namespace quillop::ui {

using application::NodeData;

namespace {

// The pixel size at which overlays are painted; an icon with an overlay exists only at this size.
constexpr int kSize = 16;

QIcon Themed(const char* name, QStyle::StandardPixmap fallback) {
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    // The style's icon stands in when the theme has no icon of that name.
    if (icon.isNull()) icon = QApplication::style()->standardIcon(fallback);
    return icon;
}

QIcon KindIcon(int icon) {
    switch (icon) {
        case NodeData::kRootIcon: return Themed("go-home", QStyle::SP_DirHomeIcon);
        case NodeData::kAgentIcon: return Themed("folder-remote", QStyle::SP_DriveNetIcon);
        case NodeData::kFolderIcon: return Themed("folder", QStyle::SP_DirIcon);
        case NodeData::kWaitingIcon: return Themed("document-open-recent", QStyle::SP_FileIcon);
        case NodeData::kErrorIcon: return Themed("dialog-error", QStyle::SP_MessageBoxCritical);
        case NodeData::kExecutableIcon: return Themed("application-x-executable", QStyle::SP_FileIcon);
        case NodeData::kFtpFolderIcon: return Themed("folder-remote", QStyle::SP_DirLinkIcon);
        case NodeData::kFrameIcon: return Themed("text-html", QStyle::SP_FileDialogDetailedView);
        // Any other value, -1 included, gives the generic document icon.
        default: return Themed("text-x-generic", QStyle::SP_FileIcon);
    }
}

// The icon of a content type, by the MIME database's own icon names.
QIcon TypeIcon(const std::string& content_type) {
    // The database is built once and shared by every call.
    static QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(QString::fromStdString(content_type));
    // A type name that the database does not know gives an invalid type and the generic icon.
    if (!type.isValid()) return KindIcon(-1);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
    return icon.isNull() ? KindIcon(-1) : icon;
}

QIcon OverlayIcon(int overlay) {
    switch (overlay) {
        case NodeData::kNotesOverlay: return Themed("emblem-documents", QStyle::SP_FileDialogInfoView);
        case NodeData::kFailedOverlay: return Themed("emblem-important", QStyle::SP_MessageBoxWarning);
        case NodeData::kInactiveOverlay: return Themed("emblem-unreadable", QStyle::SP_BrowserStop);
        case NodeData::kConditionOverlay: return Themed("emblem-favorite", QStyle::SP_DialogHelpButton);
        // kNoOverlay and unknown values give a null icon.
        default: return {};
    }
}

}  // namespace

QIcon ElementIcon(const NodeData& node) {
    // The cache only grows: each distinct key stays for the life of the program.
    static QHash<QString, QIcon> cache;
    const bool by_type = node.icon == NodeData::kTypeIcon;
    // The content type goes into the key only for type icons, since every other kind looks the
    // same whatever the type is.
    const QString cache_key = QString::number(node.icon) + '|' + QString::number(node.overlay) +
                              (by_type ? '|' + QString::fromStdString(node.content_type) : QString());
    auto it = cache.constFind(cache_key);
    if (it != cache.constEnd()) return *it;
    QIcon base = by_type ? TypeIcon(node.content_type) : KindIcon(node.icon);
    QIcon result = base;
    if (node.overlay != NodeData::kNoOverlay) {
        QPixmap pixmap = base.pixmap(kSize, kSize);
        QPainter painter(&pixmap);
        // The overlay fills the lower-right quarter, an 8-by-8 square at (8, 8).
        OverlayIcon(node.overlay).paint(&painter, QRect(kSize / 2, kSize / 2, kSize / 2, kSize / 2));
        painter.end();
        result = QIcon(pixmap);
    }
    cache.insert(cache_key, result);
    return result;
}

}  // namespace quillop::ui

/*
 * Builds a temporary QMenu that mirrors a TMenuItem tree and shows it at a point, then maps the
 * chosen QAction back to its item. Fill recurses into submenus and records each leaf action in a
 * hash. Icons are cut from the image list's strip.
 */
#include "platform/qt/QtPopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "platform/core/kernel/Application.h"
#include "platform/qt/QtCanvas.h"

namespace {

QIcon IconOf(TImageList* images, int index) {
    TRect r;
    // With no image list, or an index that SourceRect rejects, the icon is empty and the entry
    // shows text only.
    if (!images || !images->SourceRect(index, r)) return {};
    const QPixmap& strip = PixmapOf(*images->Bitmap());
    return QIcon(strip.copy(r.Left, r.Top, r.Width(), r.Height()));
}

void Fill(QMenu& qmenu, TMenuItem& parent, TImageList* images, QHash<QAction*, TMenuItem*>& map) {
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        // Hidden items and separators never enter the map, so they can never be chosen.
        if (!item->Visible()) continue;
        if (item->IsLine()) {
            qmenu.addSeparator();
            continue;
        }
        QString text = QString::fromStdString(item->Caption());
        if (item->ShortCutValue()) text += "\t" + QString::fromStdString(ShortCutToText(item->ShortCutValue()));
        if (item->Count() > 0) {
            QMenu* sub = qmenu.addMenu(IconOf(images, item->ImageIndex()), text);
            Fill(*sub, *item, images, map);
            continue;
        }
        QAction* action = qmenu.addAction(IconOf(images, item->ImageIndex()), text);
        action->setEnabled(item->Enabled());
        // Only checked items are made checkable, so an unchecked item shows no check mark.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        map.insert(action, item);
    }
}

}  // namespace

void QtPopupMenu(TPopupMenu& menu, int x, int y) {
    QMenu qmenu;
    qmenu.setObjectName(QString::fromStdString(menu.Name()));
    QHash<QAction*, TMenuItem*> map;
    Fill(qmenu, *menu.Items(), menu.Images(), map);
    // exec blocks until the menu closes; a dismissed menu returns null, and map.value(nullptr)
    // yields null, so nothing runs.
    QAction* chosen = qmenu.exec(QPoint(x, y));
    if (TMenuItem* item = map.value(chosen)) Application->Guard([item] { item->Click(); });
}

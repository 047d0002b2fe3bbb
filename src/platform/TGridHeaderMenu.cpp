/*
 * Builds the context menu of a TGridView's header for one column, as a child of the view, in up to
 * four blocks: sort actions, group actions, best fit with filter clearing, and a checkable column
 * chooser. Each block appears only when the view allows it, and the column blocks only when
 * columnIndex names a column. Every action calls back into the view through lambdas that capture
 * it by reference.
 */
#include "TGridHeaderMenu.h"

#include "TGridColumn.h"
#include "TGridFilterProxy.h"
#include "TGridView.h"

#include <QMenu>

// columnAt gives null for -1 or an index past the columns, so a press outside any section gets
// only filter clearing and the column chooser.
QMenu* TGridHeaderMenu::create(TGridView& v, int columnIndex) {
    auto* menu = new QMenu(&v);
    menu->setObjectName(QStringLiteral("gridHeaderMenu"));
    TGridColumn* c = v.columnAt(columnIndex);
    if (c && v.sortingAllowed() && c->isSortable()) {
        const QString name = c->name();
        menu->addAction(QStringLiteral("Artan Sırala"), &v, [&v, name] { v.sortBy(name, Qt::AscendingOrder); });
        menu->addAction(QStringLiteral("Azalan Sırala"), &v, [&v, name] { v.sortBy(name, Qt::DescendingOrder); });
        QAction* none = menu->addAction(QStringLiteral("Sıralamayı Kaldır"), &v, [&v] { v.removeSort(); });
        // Enabled only while some column is sorted; sortColumn() is -1 otherwise.
        none->setEnabled(v.proxy()->sortColumn() >= 0);
        menu->addSeparator();
    }
    if (c && v.groupingAllowed()) {
        const QString name = c->name();
        menu->addAction(QStringLiteral("Bu Sütuna Göre Grupla"), &v, [&v, name] { v.setGroupColumn(name); });
        // Ungrouping and expanding or collapsing all groups are offered only while a group column
        // is set.
        if (v.proxy()->groupColumn() >= 0) {
            menu->addAction(QStringLiteral("Gruplamayı Kaldır"), &v, [&v] { v.setGroupColumn(QString()); });
            menu->addAction(QStringLiteral("Tümünü Aç"), &v, [&v] { v.expandAll(); });
            menu->addAction(QStringLiteral("Tümünü Kapat"), &v, [&v] { v.collapseAll(); });
        }
        menu->addSeparator();
    }
    if (c) {
        menu->addAction(QStringLiteral("En Uygun Genişlik"), &v, [&v, c] { v.bestFit(c); });
        menu->addAction(QStringLiteral("Tüm Sütunlar En Uygun Genişlik"), &v, [&v] { v.bestFit(); });
    }
    if (v.isFiltered())
        menu->addAction(QStringLiteral("Filtreyi Temizle"), &v, [&v] { v.clearFilter(); });
    if (v.columnChooser()) {
        bool any = false;
        for (TGridColumn* col : v.gridColumns()) {
            // Columns that are not offered never appear. The section heading is added just before
            // the first offered column, so a grid with none adds no empty section.
            if (!col->isOffered())
                continue;
            if (!any) {
                menu->addSection(QStringLiteral("Sütunlar"));
                any = true;
            }
            QAction* a = menu->addAction(col->headerText());
            a->setObjectName(QStringLiteral("columnChooser_") + col->name());
            a->setCheckable(true);
            a->setChecked(col->isVisible());
            QObject::connect(a, &QAction::toggled, &v, [&v, col](bool on) {
                // The last visible column stays: a grid without columns cannot be got back.
                if (!on && v.visibleColumns().size() <= 1)
                    return;
                col->setVisible(on);
                emit v.columnVisibilityChanged(col);
            });
        }
    }
    return menu;
}

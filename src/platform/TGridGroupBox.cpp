/*
 * Keeps the strip's label and remove button in step with the grid's grouping. The constructor
 * builds the row, wires the button to clear the grouping and `groupColumnChanged` to `refresh`,
 * then calls `refresh` once so the first state is right before any signal arrives.
 */
#include "TGridGroupBox.h"

#include "TGridColumn.h"
#include "TGridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TGridGroupBox::TGridGroupBox(TGridView* grid, QWidget* parent)
    : QWidget(parent), grid_(grid), label_(new QLabel(this)), remove_(new QToolButton(this)) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("TGridGroupBox { background: #e9eef6; border-bottom: 1px solid #ccd5e3; }"));
    setFixedHeight(30);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    remove_->setText(QStringLiteral("×"));
    remove_->setToolTip(QStringLiteral("Gruplamayı Kaldır"));
    row->addWidget(label_);
    row->addWidget(remove_);
    row->addStretch(1);
    // The connection uses `grid_` as its context, so Qt drops it if the grid goes away first; an
    // empty column name is passed to the grid.
    connect(remove_, &QToolButton::clicked, grid_, [this] { grid_->setGroupColumn(QString()); });
    connect(grid_, &TGridView::groupColumnChanged, this, &TGridGroupBox::refresh);
    refresh();
}

QString TGridGroupBox::text() const { return label_->text(); }

// The group column is looked up by name. When no column comes back, because nothing is grouped or
// the name matches none, the strip shows the hint and hides the remove button.
void TGridGroupBox::refresh() {
    const TGridColumn* c = grid_->column(grid_->groupColumnName());
    if (c) {
        label_->setText(QStringLiteral("Gruplama: %1").arg(c->headerText()));
        remove_->show();
    } else {
        label_->setText(QStringLiteral("Gruplamak için sütun başlığının menüsünden \"Bu Sütuna Göre Grupla\"yı seçin"));
        remove_->hide();
    }
}

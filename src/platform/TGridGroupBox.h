#pragma once
#include <QWidget>

class QLabel;
class QToolButton;
class TGridView;

// The strip above a grid that shows by which column the rows are grouped: the column's caption
// with a button that removes the grouping, or the hint that a column's header menu groups by it.
class TGridGroupBox : public QWidget {
    Q_OBJECT
public:
    TGridGroupBox(TGridView* grid, QWidget* parent);

    QString text() const;

private:
    void refresh();

    TGridView* grid_;
    QLabel* label_;
    QToolButton* remove_;
};

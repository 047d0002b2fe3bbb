#pragma once
class QRect;
class TGridView;

// Paints the group header rows of a grouped grid over the rows the table view drew: the expand
// mark, "<column>: <value>" and the row count.
class TGridGroupRowPainter {
public:
    static constexpr int kExpander = 22; // width of a group row's expand mark; a click in it toggles

    static void paint(TGridView& v, const QRect& exposed);
};

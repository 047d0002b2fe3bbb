#pragma once
class QMenu;
class TGridView;

// The context menu of a grid's header for a column (-1: outside any): sorting, grouping, best fit,
// clearing the filter and the column chooser, as the grid allows them. The caller owns the menu.
class TGridHeaderMenu {
public:
    static QMenu* create(TGridView& v, int columnIndex);
};

/*
 * Handles the grid's incremental search. key decides which keys belong to the search and grows,
 * shortens or drops the text. find scans the proxy's rows from the focused one, wrapping, and
 * moves the view's focus with moving_ set, so the view's currentChanged keeps the text.
 */
#include "TGridIncrementalSearch.h"

#include "TGridFilterProxy.h"
#include "TGridView.h"
#include "TurkishText.h"

#include <QKeyEvent>

bool TGridIncrementalSearch::key(QKeyEvent* event, int focusedRow) {
    if (event->key() == Qt::Key_Backspace && !text_.isEmpty()) {
        text_.chop(1);
        view_.viewport()->update();
        return true;
    }
    if (event->key() == Qt::Key_Escape && !text_.isEmpty()) {
        text_.clear();
        view_.viewport()->update();
        return true;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    // Ctrl, Alt and Meta combinations and non-printable keys go back to the view for shortcuts and
    // navigation.
    if (mods || typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    const TGridColumn* c = view_.focusedColumn();
    if (c && c->incrementalSearch() &&
        (c->kind() == TGridColumn::Kind::Text || c->kind() == TGridColumn::Kind::Icon || c->valueProvider())) {
        const QString candidate = text_ + typed;
        // A character that matches no row is swallowed: the text keeps its old value.
        if (find(candidate, focusedRow))
            text_ = candidate;
        view_.viewport()->update();
    }
    // Any printable key is taken, even in a column without search, so it never reaches the table's
    // own key handling.
    return true;
}

bool TGridIncrementalSearch::find(const QString& text, int fromRow) {
    const TGridFilterProxy* proxy = view_.proxy();
    const int column = view_.currentIndex().isValid() ? view_.currentIndex().column() : -1;
    const int rows = proxy->rowCount();
    if (column < 0 || rows == 0)
        return false;
    const QString folded = TurkishText::fold(text);
    const int start = qMax(0, fromRow);
    for (int i = 0; i < rows; ++i) {
        // Example: with 10 rows and fromRow 7 the scan visits 7, 8, 9, 0 … 6. The focused row is
        // tried first, so a row that still matches keeps the focus.
        const int row = (start + i) % rows;
        const int record = proxy->recordAt(row);
        // Rows without a record are skipped.
        if (record < 0)
            continue;
        if (TurkishText::startsWithFolded(proxy->text(record, column), folded)) {
            moving_ = true;
            view_.setFocusedRow(row, column);
            view_.scrollTo(view_.currentIndex());
            moving_ = false;
            return true;
        }
    }
    return false;
}

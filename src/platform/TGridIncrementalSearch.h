#pragma once
#include <QString>

class QKeyEvent;
class TGridView;

// The incremental search of a grid: printable keys typed into a text or icon column extend the
// search text and move the focus to the next row (from the focused one, wrapping) whose cell starts
// with it, compared with Turkish letters folded; Backspace shortens it, Escape drops it. The text
// is dropped when the focus moves by other means or the rows change.
class TGridIncrementalSearch {
public:
    explicit TGridIncrementalSearch(TGridView& view) : view_(view) {}

    const QString& text() const { return text_; }
    void clear() { text_.clear(); }
    // True while the search itself moves the focus (the move must not clear the text).
    bool moving() const { return moving_; }

    // Handles a key of the search; true when the key was taken.
    bool key(QKeyEvent* event, int focusedRow);

private:
    bool find(const QString& text, int fromRow);

    TGridView& view_;
    QString text_;
    bool moving_ = false;
};

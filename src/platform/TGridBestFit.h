#pragma once
class TGridColumn;
class TGridView;

// The width that fits a column of a grid: its caption (with the filter button), its footer text
// and its cells, measuring at most sampleRows rows (the first ones, then rows spread over the rest).
class TGridBestFit {
public:
    static int width(const TGridView& v, const TGridColumn* column, int sampleRows);
};

#pragma once
#include <QTabWidget>

class TCokSatirliSekmeCubugu;

// A page control whose tabs are never hidden: when the window is too narrow for them they wrap into
// more rows (TCokSatirliSekmeCubugu) and the pages move down, instead of scrolling behind arrows.
// Otherwise a QTabWidget as any other.
class TSekmeDenetimi : public QTabWidget {
    Q_OBJECT
public:
    explicit TSekmeDenetimi(QWidget* ebeveyn = nullptr);

    TCokSatirliSekmeCubugu* SekmeCubugu() const { return cubuk_; }

private:
    TCokSatirliSekmeCubugu* cubuk_;
};

#include "TSekmeDenetimi.h"

#include "TCokSatirliSekmeCubugu.h"

TSekmeDenetimi::TSekmeDenetimi(QWidget* ebeveyn) : QTabWidget(ebeveyn), cubuk_(new TCokSatirliSekmeCubugu(this)) {
    // Named and set up like the bar QTabWidget makes for itself, so that style sheets still find it
    // and the page frame, not the bar, draws the line under the tabs.
    cubuk_->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    cubuk_->setDrawBase(false);
    setTabBar(cubuk_);
}

#pragma once
#include "SekmeSayfasi.h"

#include <QImage>

#include <vector>

class TClientDataSet;
class TGridView;

// The "Duyurular" page (sTabSheetduyuru): the distributor's announcements as large pictures, one
// 405-pixel row each. The list is fetched anew every time the page is shown; a double-click jumps to
// the campaign list, the new-stock list or a prepared stock search.
class TDuyurularSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    TDuyurularSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn);

    // sTabSheetduyuruShow: starts the load; a show while one runs starts nothing (the running load
    // fills the page).
    void sTabSheetduyuruShow();
    // Acts on the focused announcement.
    void cxGridduyuruBandedDuyuruDblClick();

    TGridView* Gorunum() const { return cxGridduyuru_; }
    TClientDataSet& Tablo() const { return *duyuru_; }
    // The picture of a row (null for an announcement without one).
    const QImage& Resim(int kayit) const;

protected:
    void Gosterildi() override { sTabSheetduyuruShow(); }

private:
    TClientDataSet* duyuru_;
    TGridView* cxGridduyuru_ = nullptr;
    std::vector<QImage> resimler_;
    bool duyuruYukleniyor_ = false;
};

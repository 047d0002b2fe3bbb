#pragma once
#include "SekmeSayfasi.h"

#include <functional>

class TClientDataSet;
class TGridView;

// The "Dosyalar" page (tabdosyalar): the documents the distributor publishes, loaded once, each
// with an icon for its kind, a download button and a progress bar. A download runs one at a time
// and saves the document on the user's desktop under the name the server gives, then opens it.
//
// The download itself runs on a worker: the bytes are read from the network as they arrive and the
// row's progress follows them on the interface thread, which stays free (no nested event loop).
// While it runs, the download flag keeps the buttons and a first load of the list from starting.
class TDosyalarSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    TDosyalarSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn);

    // tabdosyalarShow: loads the list unless a download runs or the list is already loaded.
    void tabdosyalarShow();
    // The button of the "İndir" column on a record: asks, then downloads.
    void cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick(int kayit);
    // Downloads the document; returns at once (the download goes on in the background).
    void BelgeyiIndir(int sirano);

    bool IndirmeYapiliyor() const { return _indirmeyapiliyormu; }
    TGridView* Gorunum() const { return cxgriddosyalar_; }
    TClientDataSet& Tablo() const { return *dosyatable_; }

    // Test and benchmark hook: told the end of every download (the saved path, empty when nothing
    // was saved).
    void IndirmeBittiBildirimiAyarla(std::function<void(const QString& yol)> bildirim) {
        bittiBildirimi_ = std::move(bildirim);
    }

protected:
    void Gosterildi() override { tabdosyalarShow(); }

private:
    void ileriYaz(int sirano, int yuzde);

    TClientDataSet* dosyatable_;
    TGridView* cxgriddosyalar_ = nullptr;
    bool _indirmeyapiliyormu = false;
    std::function<void(const QString&)> bittiBildirimi_;
};

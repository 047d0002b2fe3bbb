#pragma once
#include "Sayfa.h"

#include <QWidget>

#include <functional>

class AnaPencereArayuzu;
class TClientDataSet;
class TGridView;
class TServerMethods1Client;
class TTableData;
struct MusteriTipiKurallari;

// Base of the content of a tab page of the main window, and the tab loading pattern written once.
//
// A page is one class: it builds its widgets in its constructor, owns its client tables, answers
// Gosterildi() (and Gizlendi()) and, to load its table in the background, calls Yukle() with what is
// its own: the grid, the table, the remote fetch and its extra steps. The kit does the rest in the
// written order: busy indicator, grid disabled, detached and in update; on a worker a clone of the
// main connection, BaglantiKontrol without its message, the fetch, the connection closed; back on
// the interface thread the fetched table swapped into the page's table with the money format, the
// grid attached and enabled, the extra steps, the "<n>=<title>" caption, the indicator hidden and,
// when anything failed, the connection message. At most one load of a page runs at a time.
class SekmeSayfasi : public QWidget {
    Q_OBJECT
public:
    SekmeSayfasi(Sayfa sayfa, AnaPencereArayuzu& ana, QWidget* ebeveyn);

    Sayfa SayfaNo() const { return sayfa_; }

    // Called once after the login: applies the customer type's column rules to every grid view of
    // the page (IzgaraKiti::MusteriKurallariniUygula); pages with more to adapt override it.
    virtual void MusteriTipineUyarla(const MusteriTipiKurallari& kurallar);

    // A background load of this page is running.
    bool Yukleniyor() const { return yukleniyor_; }

    struct Yukleme {
        TGridView* izgara = nullptr;
        TClientDataSet* tablo = nullptr;
        // On the worker: fetches the table. It captures only values taken on the interface thread.
        std::function<TTableData(TServerMethods1Client& vekil)> getir;
        bool okuyucu = false;      // reader-to-table copy (keeps prescribed columns) instead of a packet
        bool izgarayiKapat = true; // the grid is disabled while the load runs
        bool sayiYaz = true;       // "<record count>=<title>" after a successful load
        // The page's extra steps in the continuation, before the caption; `basarili` tells how the
        // load went.
        std::function<void(bool basarili)> sonra;
    };
    // Starts the load; false (nothing started) while one of this page is running.
    bool Yukle(Yukleme yukleme);

protected:
    // The page was shown as the current tab (not a window restored from minimized).
    virtual void Gosterildi() {}
    // The page was hidden because another tab became current.
    virtual void Gizlendi() {}

    void showEvent(QShowEvent* olay) override;
    void hideEvent(QHideEvent* olay) override;

    AnaPencereArayuzu& ana_;

private:
    Sayfa sayfa_;
    bool yukleniyor_ = false;
};

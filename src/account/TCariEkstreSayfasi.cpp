/*
 * The account statement tab shows a grid bound to its own EKSTRE table. On showing, it loads the
 * signed-in account's statement from CariEkstreVer through Yukle, and after the load, yuklemeBitti
 * runs the running-balance pass. Double-clicking a row or choosing H1 from the context menu opens
 * the focused movement. HareketTuru of TURADI decides between the invoice dialog and the
 * collection dialog. The footer sums BORC and ALACAK.
 */
#include "TCariEkstreSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "EHata.h"
#include "EkstreKurallari.h"
#include "IzgaraKiti.h"
#include "MesajSor.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "Tayrinti_fatura.h"
#include "Tayrinti_tahsilat.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr Qt::Alignment kSag = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kOrta = Qt::AlignCenter;
constexpr auto M = HucreTuru::Metin;

// Built once and shared. CARINO and IDNO are hidden, but IDNO stays in the table because H1Click
// reads it.
const std::vector<SutunTanimi>& ekstreSutunlari() {
    static const std::vector<SutunTanimi> s{
        // name (view name + field), field, caption, weight, shown, offered, kind, wrap, alignment
        {nullptr, "CARINO", "", 1, false, false},
        {nullptr, "TARIH", "Tarih", 2, true},
        {nullptr, "TURADI", "Tür Adı", 3, true},
        {nullptr, "EVRAK", "Evrak No", 2, true},
        {nullptr, "BORC", "Borç", 2, true, true, M, false, kSag},
        {nullptr, "ALACAK", "Alacak", 2, true, true, M, false, kSag},
        {nullptr, "KUR", "Kur", 1, true},
        {nullptr, "BAKIYE", "Bakiye", 2, true, true, M, false, kSag},
        {nullptr, "D", "", 1, true, true, M, false, kOrta},
        {nullptr, "IDNO", "", 1, false, false},
        {nullptr, "ACIKLAMA", "Açıklama", 5, true},
    };
    return s;
}
} // namespace

TCariEkstreSayfasi::TCariEkstreSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(Sayfa::sccariekstre, ana, ebeveyn), EKSTRE_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("cariekstresayfasi"));
    EKSTRE_->setObjectName(QStringLiteral("EKSTRE"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    cxGrid5_ = new TGridView(this);
    cxGrid5_->setObjectName(QStringLiteral("cxGrid5"));
    // The footer summary names below use this view name as their prefix.
    IzgaraKiti::GorunumAdiAyarla(cxGrid5_, QStringLiteral("cxGridDBTableView4"));
    IzgaraKiti::TemelGorunum(cxGrid5_);
    cxGrid5_->setDataSet(EKSTRE_);
    IzgaraKiti::SutunlariEkle(cxGrid5_, ekstreSutunlari());
    // The rows stay in the order the balance was accumulated in.
    cxGrid5_->setSortingAllowed(false);
    cxGrid5_->addFooterSummary(
        {TGridSummary::Kind::Sum, QStringLiteral("cxGridDBTableView4BORC"), QStringLiteral("BORC"), {}});
    cxGrid5_->addFooterSummary(
        {TGridSummary::Kind::Sum, QStringLiteral("cxGridDBTableView4ALACAK"), QStringLiteral("ALACAK"), {}});
    // Column widths are refitted to the grid on every resize.
    connect(cxGrid5_, &TGridView::gridResized, this, [this] { IzgaraKiti::EkranaGoreSutunAyarla(cxGrid5_); });
    yerlesim->addWidget(cxGrid5_);

    popekstre_ = new QMenu(this);
    popekstre_->setObjectName(QStringLiteral("popekstre"));
    QAction* H1 = popekstre_->addAction(QStringLiteral("Hareket İncele"));
    H1->setObjectName(QStringLiteral("H1"));
    connect(H1, &QAction::triggered, this, &TCariEkstreSayfasi::H1Click);
    cxGrid5_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid5_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popekstre_->popup(cxGrid5_->viewport()->mapToGlobal(p)); });
    // cxGridDBTableView4DblClick
    connect(cxGrid5_, &TGridView::recordDoubleClicked, this, [this](int) { H1Click(); });
}

void TCariEkstreSayfasi::Gosterildi() {
    // A showing during a running load is ignored: the load under way fills the table.
    Yukleme y;
    y.izgara = cxGrid5_;
    y.tablo = EKSTRE_;
    y.okuyucu = true;
    y.sayiYaz = false;
    const int carino = ana_.sbilgi().CARINO(); // CariEkstreYukle reads it; taken here, on this thread
    // carino is captured by value, so the request does not reach back into this page.
    y.getir = [carino](TServerMethods1Client& vekil) { return std::move(vekil.CariEkstreVer(carino).Veri()); };
    // Also after a failed load, over whatever rows the table holds.
    y.sonra = [this](bool) { yuklemeBitti(); };
    Yukle(std::move(y));
}

// Any other failure inside the pass cancels the open edit and rewinds the table. The rows before
// the failing one keep their new balances.
void TCariEkstreSayfasi::yuklemeBitti() {
    try {
        EkstreBakiyeHesapla(*EKSTRE_);
    } catch (const EHata& e) {
        // A statement without its balance columns is shown as it came, with the reason.
        MesajSor(e.text(), TMsgDlgType::mtError, mbOKOnly, TMsgDlgBtn::mbOK);
    } catch (const std::exception& e) {
        MesajSor(QStringLiteral("Cari ekstre bakiyesi hesaplanamadı: %1").arg(QString::fromUtf8(e.what())),
                 TMsgDlgType::mtError, mbOKOnly, TMsgDlgBtn::mbOK);
    }
}

void TCariEkstreSayfasi::H1Click() {
    const int kayit = cxGrid5_->focusedRecord();
    // Catches "no focused row" (-1) and an empty table.
    if (kayit < 0 || kayit >= EKSTRE_->RecordCount())
        return;
    // Moves the table to the focused row, so the two FieldByName reads take its values.
    EKSTRE_->SetRecNo(kayit);
    const QString turadi = EKSTRE_->FieldByName(QStringLiteral("TURADI")).AsString();
    const int idno = EKSTRE_->FieldByName(QStringLiteral("IDNO")).AsInteger();
    // For example, "Tahsilat" gives 1 and opens the collection dialog, and "Satış Faturası"
    // contains "Fatura", gives 2 and opens the invoice dialog; any other kind opens nothing.
    switch (HareketTuru(turadi)) {
    case 2: FaturaAyrintisiGoster(idno); break;
    case 1: TahsilatAyrintisiGoster(idno); break;
    default: break;
    }
}

void TCariEkstreSayfasi::FaturaAyrintisiGoster(int idno) {
    Tayrinti_fatura dlg(ana_.Pencere());
    const int carino = ana_.sbilgi().CARINO();
    // Both loads run before the check, even if the first one fails.
    const bool satirlar = dlg.FaturaSatirlariYukle(ana_.bagc(), carino, idno);
    const bool alt = dlg.FaturaAltYukle(ana_.bagc(), idno);
    // A table that stayed unloaded (the connection message has been shown) leaves the dialog unshown.
    if (!satirlar || !alt)
        return;
    dlg.EnIyile();
    dlg.exec();
}

void TCariEkstreSayfasi::TahsilatAyrintisiGoster(int idno) {
    Tayrinti_tahsilat dlg(ana_.Pencere());
    const int sirano = dlg.TahsilatYukle(ana_.bagc(), idno);
    dlg.EnIyile();
    // The dialog's belgeyaz control is shown only when the load returned a positive sirano.
    dlg.belgeyaz->setVisible(sirano > 0);
    // The connection and sirano are handed over after loading, before the modal run.
    dlg.con = &ana_.bagc();
    dlg.sirano = sirano;
    dlg.exec();
}

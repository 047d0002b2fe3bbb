/*
 * Shows the published document list in a grid and downloads one document at a time onto the
 * desktop. tabdosyalarShow loads the list through Yukle, then sets each row's TUR kind and zeroes
 * its ILERI progress. The İndir button leads through a confirmation to BelgeyiIndir. That method
 * runs the download on a worker with a cloned connection and posts progress back to the interface
 * thread through ileriYaz. The completion clears _indirmeyapiliyormu, reports an error or opens
 * the saved file, and finally tells bittiBildirimi_.
 */
#include "TDosyalarSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "ArkaPlandaCalistir.h"
#include "BelgeAkimiIndir.h"
#include "BelgeKaydet.h"
#include "DesktopServices.h"
#include "DosyaTuruBul.h"
#include "EHata.h"
#include "HataTuru.h"
#include "IzgaraKiti.h"
#include "Masaustu.h"
#include "MesajSor.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "UzakCagri.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace {
// Built once. The constructor looks three of these columns up by their view names, so a renamed
// entry here breaks those lookups.
const std::vector<SutunTanimi>& sutunlar() {
    static const std::vector<SutunTanimi> s{
        {"cxGridDBTableViewdosyalarid", "SIRANO", "", 1, false, false},
        {"cxGridDBTableViewdosyalartur", "TUR", "Tür", 1, true, true, HucreTuru::Ozel, false, Qt::AlignCenter},
        {"cxGridDBTableViewdosyalarfoo2", "ACIKLAMA", "Dosya Açıklama", 6, true, true, HucreTuru::Metin, true,
         Qt::AlignLeft | Qt::AlignVCenter},
        {"cxGridDBTableViewdosyalarBUTTON", "", "İndir", 1, true},
        {"cxGridDBTableViewdosyalarDOSYAYOL", "DOSYAYOL", "", 1, false, false},
        {"cxGridDBTableViewdosyalarYURU", "ILERI", "İleri", 3, true},
    };
    return s;
}

// The picture of the download button: an arrow into a tray.
QIcon indirSimgesi() {
    // Drawn in code, so the button needs no image resource.
    QPixmap p(28, 28);
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(QPen(QColor(26, 64, 112), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    r.drawLine(QPointF(14, 3), QPointF(14, 17));
    r.drawPolyline(QPolygonF({QPointF(8, 11), QPointF(14, 17), QPointF(20, 11)}));
    r.drawPolyline(QPolygonF({QPointF(4, 18), QPointF(4, 24), QPointF(24, 24), QPointF(24, 18)}));
    return QIcon(p);
}

// What a download ended with: the path written (empty when nothing was saved).
using IndirmeSonucu = QString;
} // namespace

TDosyalarSayfasi::TDosyalarSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(Sayfa::tabdosyalar, ana, ebeveyn), dosyatable_(new TClientDataSet(this)) {
    // dosyatable_ is parented to the page, so it is deleted with the page.
    dosyatable_->setObjectName(QStringLiteral("dosyatable"));
    cxgriddosyalar_ = new TGridView(this);
    cxgriddosyalar_->setObjectName(QStringLiteral("cxgriddosyalar"));
    IzgaraKiti::GorunumAdiAyarla(cxgriddosyalar_, QStringLiteral("cxGridDBTableViewdosyalar"));
    IzgaraKiti::TemelGorunum(cxgriddosyalar_);
    cxgriddosyalar_->setDataSet(dosyatable_);
    IzgaraKiti::SutunlariEkle(cxgriddosyalar_, sutunlar());
    cxgriddosyalar_->setRowHeight(58);
    cxgriddosyalar_->setHeaderHeight(40);
    cxgriddosyalar_->setFilterButtons(false);
    cxgriddosyalar_->setGroupingAllowed(false);
    cxgriddosyalar_->setFooterVisible(false);

    // imagedosyalist: the icon whose index is the kind; a kind without one shows the first.
    TGridColumn* tur = cxgriddosyalar_->column(QStringLiteral("cxGridDBTableViewdosyalartur"));
    // The kind, button and progress columns are found by the view names given in sutunlar().
    tur->setKind(TGridColumn::Kind::Icon);
    tur->setIconSize(QSize(32, 32));
    // Registers icons for the values 0 to 6, the same range DosyaTuruBul returns, so a row's TUR
    // value picks its icon.
    for (int i = 0; i < kDosyaTuruSayisi; ++i)
        tur->addIcon(i, DosyaTuruSimgesi(i));
    tur->setWidth(70);
    TGridColumn* dugme = cxgriddosyalar_->column(QStringLiteral("cxGridDBTableViewdosyalarBUTTON"));
    dugme->setKind(TGridColumn::Kind::Button);
    dugme->setButtonIcon(indirSimgesi());
    dugme->setWidth(90);
    TGridColumn* ileri = cxgriddosyalar_->column(QStringLiteral("cxGridDBTableViewdosyalarYURU"));
    ileri->setKind(TGridColumn::Kind::Progress);
    ileri->setProgressRange(0, 100);
    // The grid passes the button's record index; the column argument is not needed because the
    // page has one button column.
    connect(cxgriddosyalar_, &TGridView::buttonClicked, this,
            [this](int kayit, TGridColumn*) { cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick(kayit); });
    // Column widths are recomputed from their weights whenever the grid changes size, and again
    // after each load.
    connect(cxgriddosyalar_, &TGridView::gridResized, this, [this] { cxgriddosyalar_->applyWeightedWidths(); });

    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxgriddosyalar_);
}

void TDosyalarSayfasi::tabdosyalarShow() {
    // Loaded once; never while a download runs.
    if (_indirmeyapiliyormu || dosyatable_->Active())
        return;
    Yukleme y;
    y.izgara = cxgriddosyalar_;
    y.tablo = dosyatable_;
    y.okuyucu = true;
    // getir asks the server proxy for the list and hands its data to Yukle, which fills
    // dosyatable_.
    y.getir = [](TServerMethods1Client& vekil) { return std::move(vekil.DosyaListesi2().Veri()); };
    // sonra is told whether the load worked; after a failed load the rows stay as Yukle left them.
    y.sonra = [this](bool basarili) {
        if (!basarili)
            return;
        const int turAlani = dosyatable_->FieldIndex(QStringLiteral("TUR"));
        const int ileriAlani = dosyatable_->FieldIndex(QStringLiteral("ILERI"));
        const int yolAlani = dosyatable_->FieldIndex(QStringLiteral("DOSYAYOL"));
        // A list without its kind and progress columns shows the first icon and no progress.
        if (turAlani < 0 || ileriAlani < 0)
            return;
        // DisableControls and EnableControls bracket the walk, so the grid does not redraw for
        // every edited row.
        dosyatable_->DisableControls();
        dosyatable_->First();
        while (!dosyatable_->Eof()) {
            dosyatable_->Edit();
            // A list without DOSYAYOL gives each row an empty path and so kind 0.
            const QString yol = yolAlani < 0 ? QString() : dosyatable_->Fields(yolAlani).AsString();
            // Example: a DOSYAYOL of "kilavuz.pdf" stores 4 in TUR, which shows the PDF icon.
            dosyatable_->Fields(turAlani).SetAsInteger(DosyaTuruBul(yol));
            // Every row starts at 0, so no bar shows a value from before the load.
            dosyatable_->Fields(ileriAlani).SetAsInteger(0);
            dosyatable_->Post();
            dosyatable_->Next();
        }
        // The walk ended past the last row; this puts the cursor back on the first.
        dosyatable_->First();
        dosyatable_->EnableControls();
        cxgriddosyalar_->applyWeightedWidths();
    };
    Yukle(std::move(y));
}

void TDosyalarSayfasi::cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick(int kayit) {
    // Presses during a download are ignored, so only one download runs.
    if (_indirmeyapiliyormu)
        return;
    // The pressed button's row becomes the focused one, as a click on it does.
    if (kayit >= 0)
        cxgriddosyalar_->setFocusedRecord(kayit);
    // When kayit is below 0, the row already focused is used.
    const int odak = cxgriddosyalar_->focusedRecord();
    // Stops when nothing is focused, the table is not loaded, or the focus lies past the data.
    if (odak < 0 || !dosyatable_->Active() || odak >= dosyatable_->RecordCount())
        return;
    const TTableData& veri = dosyatable_->Data();
    const int siraAlani = dosyatable_->FieldIndex(QStringLiteral("SIRANO"));
    const int aciklamaAlani = dosyatable_->FieldIndex(QStringLiteral("ACIKLAMA"));
    // Without SIRANO there is no number to ask the server for, so nothing happens.
    if (siraAlani < 0)
        return;
    const int sirano = veri.AsInteger(odak, siraAlani);
    const QString aciklama = aciklamaAlani < 0 ? QString() : veri.AsString(odak, aciklamaAlani);
    // The question shows the description on its own line. Only Yes goes on, and Yes is also the
    // default button.
    if (MesajSor(QStringLiteral("Belge: ") + aciklama + QStringLiteral("\r\n") +
                     QStringLiteral("İndirmek İstiyor musunuz ?"),
                 TMsgDlgType::mtConfirmation, mbYesNo, TMsgDlgBtn::mbYes) != TMsgDlgBtn::mbYes)
        return;
    BelgeyiIndir(sirano);
}

// Called on the interface thread from the worker's queued calls. It does nothing once the table is
// closed or no row has this SIRANO.
void TDosyalarSayfasi::ileriYaz(int sirano, int yuzde) {
    if (!dosyatable_->Active() || dosyatable_->FieldIndex(QStringLiteral("ILERI")) < 0)
        return;
    // Locate moves the cursor to the matching row, which Edit and Post then change.
    if (!dosyatable_->Locate(QStringLiteral("SIRANO"), sirano))
        return;
    dosyatable_->Edit();
    dosyatable_->FieldByName(QStringLiteral("ILERI")).SetAsInteger(yuzde);
    dosyatable_->Post();
}

void TDosyalarSayfasi::BelgeyiIndir(int sirano) {
    // Set before anything else, so the button handler and tabdosyalarShow refuse to start while
    // this download runs. Only the completion clears it.
    _indirmeyapiliyormu = true;
    // The worker uses its own connection; the shared_ptr captured by the lambda keeps it alive for
    // as long as the worker needs it.
    std::shared_ptr<TSQLConnection> klon(ana_.bagc().Clone());
    // Resets the row's bar to 0 before the first real value arrives.
    ileriYaz(sirano, 0);
    // The desktop folder is asked here, on the interface thread; its absence is reported only when
    // there is a document to save.
    std::optional<QString> masaustu;
    QString masaustuHatasi;
    try {
        masaustu = MasaustuKlasoru();
    } catch (const EHata& e) {
        masaustuHatasi = e.text();
    }
    // The queued progress calls check this guard, so they are dropped if the page is destroyed
    // while the download still runs.
    QPointer<TDosyalarSayfasi> sayfa(this);
    ArkaPlandaCalistir<IndirmeSonucu>(
        this,
        [klon, sirano, masaustu, masaustuHatasi, sayfa]() -> IndirmeSonucu {
            // Holds the last percentage posted. A notification with the same percentage is
            // skipped, except one for the full length, so the row is not edited for every chunk.
            int sonYuzde = 0;
            IndirilenBelge belge;
            UzakCagir(*klon, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client&) {
                belge = BelgeAkimiIndir(*klon, sirano, [&](std::int64_t uzunluk, std::int64_t size) {
                    // Example: with a size of 20000, 8192 bytes give 40, 16384 give 81 and 20000
                    // give 100. clamp keeps the value inside the bar's 0 to 100.
                    const int yuzde = static_cast<int>(std::clamp<std::int64_t>(uzunluk * 100 / size, 0, 100));
                    if (yuzde == sonYuzde && uzunluk != size)
                        return;
                    sonYuzde = yuzde;
                    // Queued behind each other and before the completion, so the row shows them in order.
                    QMetaObject::invokeMethod(
                        qApp,
                        [sayfa, sirano, yuzde] {
                            if (sayfa)
                                sayfa->ileriYaz(sirano, yuzde);
                        },
                        Qt::QueuedConnection);
                });
            });
            // Empty, shorter or longer than announced: nothing saved, nothing said.
            if (belge.size == 0 || belge.veri.size() != belge.size)
                return {};
            // A missing desktop folder becomes an error only here, with the text MasaustuKlasoru
            // threw, and reaches the completion as a failure.
            if (!masaustu)
                throw EHata(masaustuHatasi);
            // The saved path becomes the result, which the completion then opens.
            return BelgeyiKaydet(*masaustu, belge.adi, belge.veri);
        },
        [this](ArkaPlanSonucu<IndirmeSonucu>& sonuc) {
            // Cleared on every outcome, so a failed download does not block later ones.
            _indirmeyapiliyormu = false;
            QString yol;
            if (!sonuc.Basarili()) {
                QString metin;
                try {
                    // The stored error is thrown again so its own type can be named, giving a
                    // message of the form "Hata: <kind>: <text>".
                    sonuc.HatayiYinele();
                } catch (const std::exception& e) {
                    metin = QStringLiteral("Hata: ") + HataTuruAdi(e) + QStringLiteral(": ") + HataMetni(e);
                } catch (...) {
                    // An error that is no std::exception has no kind to name, so only its stored
                    // text is shown.
                    metin = QStringLiteral("Hata: ") + sonuc.HataMetni();
                }
                MesajSor(metin, TMsgDlgType::mtError, mbOKOnly, TMsgDlgBtn::mbOK);
            } else if (!sonuc.Deger().isEmpty()) {
                // An empty result means nothing was saved, and then nothing is said or opened.
                yol = sonuc.Deger();
                QApplication::beep();
                DesktopServices::openFile(yol);
            }
            // The hook hears every end: the path when a file was saved, and an empty text after an
            // error or an unsaved document.
            if (bittiBildirimi_)
                bittiBildirimi_(yol);
        });
}

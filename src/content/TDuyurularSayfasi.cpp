/*
 * Shows the announcements as one column of pictures and turns a double-click into a page switch or
 * a search. sTabSheetduyuruShow fetches the announcements on a worker and decodes their pictures
 * there. On completion it fills the duyuru dataset with numbered rows of title and search text,
 * while resimler_ keeps the pictures in the same order. The picture column's painter reads
 * resimler_ by record index through Resim, so the dataset and resimler_ must always be replaced
 * together.
 */
#include "TDuyurularSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "ArkaPlandaCalistir.h"
#include "BaglantiMesaji.h"
#include "EHata.h"
#include "MesajSor.h"
#include "TAcilisEkranlariki.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TTableData.h"
#include "UzakCagri.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

namespace {
// These are the height of each announcement row and the width of its picture column; pictures
// larger than that cell are shrunk into it.
constexpr int kSatirYuksekligi = 405;
constexpr int kResimGenisligi = 605;

struct Duyuru {
    QImage resim;
    QString baslik;
    QString arama;
};

// What the worker brings back: the announcements decoded so far, and whether everything went.
struct DuyuruListesi {
    std::vector<Duyuru> duyurular;
    // Cleared when a picture cannot be decoded; the rows read before it are still shown.
    bool basarili = true;
};

// The picture of one announcement, any common format recognised from its bytes. Throws when the
// text is not hexadecimal or the bytes are no picture.
QImage resimCoz(const QString& hex) {
    // An empty text means the announcement has no picture. Its row is kept and paints nothing, and
    // this is not an error.
    if (hex.isEmpty())
        return {};
    const QByteArray baytlar = HexCoz(hex);
    // fromData recognises the format from the bytes, so no type has to be stored alongside them.
    QImage resim = QImage::fromData(baytlar);
    if (resim.isNull())
        throw EHata(QStringLiteral("Duyuru resmi okunamadı."));
    return resim;
}
} // namespace

TDuyurularSayfasi::TDuyurularSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(Sayfa::sTabSheetduyuru, ana, ebeveyn), duyuru_(new TClientDataSet(this)) {
    duyuru_->setObjectName(QStringLiteral("duyuru"));
    duyuru_->AddFieldDef(QStringLiteral("SIRANO"), TFieldType::Integer);
    duyuru_->AddFieldDef(QStringLiteral("BASLIK"), TFieldType::String, 200);
    duyuru_->AddFieldDef(QStringLiteral("ARAMA"), TFieldType::String, 200);
    // The empty dataset exists from the start, so the grid has its fields before the first load.
    duyuru_->CreateDataSet();

    cxGridduyuru_ = new TGridView(this);
    cxGridduyuru_->setObjectName(QStringLiteral("cxGridduyuru"));
    cxGridduyuru_->setDataSet(duyuru_);
    // An unbound picture list: nothing to sort, filter, group, search or rearrange.
    cxGridduyuru_->setSortingAllowed(false);
    cxGridduyuru_->setFilterButtons(false);
    cxGridduyuru_->setColumnChooser(false);
    cxGridduyuru_->setGroupingAllowed(false);
    cxGridduyuru_->setIncrementalSearchEnabled(false);
    cxGridduyuru_->setFooterVisible(false);
    cxGridduyuru_->setIndicatorWidth(0);
    cxGridduyuru_->horizontalHeader()->hide();
    cxGridduyuru_->horizontalHeader()->setSectionsMovable(false);
    cxGridduyuru_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    cxGridduyuru_->setRowHeight(kSatirYuksekligi);
    cxGridduyuru_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    cxGridduyuru_->verticalScrollBar()->setSingleStep(20);
    cxGridduyuru_->setFocusPolicy(Qt::StrongFocus);
    // The selection is painted in the base colour, so a focused row does not look highlighted.
    cxGridduyuru_->setSelectionColor(palette().color(QPalette::Base));

    TGridColumn* resim = cxGridduyuru_->addColumn(QStringLiteral("cxGridduyuruBandedDuyuruduyuru"), QString());
    resim->setKind(TGridColumn::Kind::Custom);
    resim->setWidth(kResimGenisligi);
    resim->setSortable(false);
    resim->setFilterable(false);
    resim->setOffered(false);
    // Each cell draws the picture of its own record; a record without a picture stays blank.
    resim->setPainter([this](QPainter& p, const QRect& r, int kayit, const TGridCellState&) {
        const QImage& img = Resim(kayit);
        if (img.isNull())
            return;
        // Only pictures larger than the cell are scaled, keeping their proportions; for example,
        // 1210 × 810 in a 605 × 405 cell becomes 605 × 405. Smaller pictures keep their size.
        const QImage olcekli = img.width() > r.width() || img.height() > r.height()
                                   ? img.scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   : img;
        // Centred in the cell: a 300 × 200 picture in a 605 × 405 cell is drawn 152 pixels from
        // the left and 102 from the top.
        p.drawImage(QPoint(r.left() + (r.width() - olcekli.width()) / 2, r.top() + (r.height() - olcekli.height()) / 2),
                    olcekli);
    });
    // BASLIK and ARAMA are bound but hidden, so their values live in the records for the
    // double-click handler without being shown.
    for (const auto& [ad, alan] :
         {std::pair{"cxGridduyuruBandedDuyurubaslik", "BASLIK"}, std::pair{"cxGridduyuruBandedDuyuruarama", "ARAMA"}}) {
        TGridColumn* s = cxGridduyuru_->addColumn(QString::fromLatin1(ad), QString::fromLatin1(alan));
        s->setVisible(false);
        s->setOffered(false);
    }
    connect(cxGridduyuru_, &TGridView::recordDoubleClicked, this, [this](int) { cxGridduyuruBandedDuyuruDblClick(); });

    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxGridduyuru_);
}

const QImage& TDuyurularSayfasi::Resim(int kayit) const {
    // A static empty image lets an out-of-range record still get a reference that stays valid.
    static const QImage bos;
    if (kayit < 0 || kayit >= static_cast<int>(resimler_.size()))
        return bos;
    return resimler_[static_cast<std::size_t>(kayit)];
}

void TDuyurularSayfasi::sTabSheetduyuruShow() {
    // Unlike the file list, this reloads on every show; the flag only keeps two loads from
    // overlapping.
    if (duyuruYukleniyor_)
        return;
    duyuruYukleniyor_ = true;
    TMesgulGostergesi* gifduyuru = ana_.MesgulGostergesi(Sayfa::sTabSheetduyuru);
    if (gifduyuru)
        gifduyuru->Baslat();
    // The grid stays disabled and inside an update until the completion, which ends both on every
    // outcome.
    cxGridduyuru_->setEnabled(false);
    cxGridduyuru_->beginUpdate();

    std::shared_ptr<TSQLConnection> klon(ana_.bagc().Clone());
    // DuyurularGetir: the pictures are decoded here too, so the interface thread only fills rows.
    ArkaPlandaCalistir<DuyuruListesi>(
        this,
        [klon]() -> DuyuruListesi {
            DuyuruListesi liste;
            // acildi tells whether the remote call went through; a false value marks the whole
            // load as failed.
            const bool acildi = UzakCagir(*klon, BaglantiAcilisi::Mesajsiz, [&](TServerMethods1Client& vekil) {
                TAcilisEkranlariki* hepsi = vekil.AcilisEkranlarVer2();
                // A null reply gives an empty list, which still counts as success when the call
                // went through.
                if (!hepsi)
                    return;
                for (const auto& e : hepsi->Ekranlar()) {
                    // Null entries are skipped without marking a failure.
                    if (!e)
                        continue;
                    Duyuru d;
                    try {
                        d.resim = resimCoz(e->Resim());
                    } catch (const std::exception&) {
                        // The rows before the bad picture stay; the load counts as failed.
                        liste.basarili = false;
                        // Returning leaves the lambda, so the loop stops at the bad picture.
                        return;
                    }
                    d.baslik = e->Baslik();
                    d.arama = e->Arama();
                    liste.duyurular.push_back(std::move(d));
                }
            });
            liste.basarili = liste.basarili && acildi;
            return liste;
        },
        [this, gifduyuru](ArkaPlanSonucu<DuyuruListesi>& sonuc) {
            // If the worker threw, the old rows and pictures stay in place and only the message
            // appears.
            bool basarili = sonuc.Basarili();
            if (basarili) {
                DuyuruListesi& liste = sonuc.Deger();
                TTableData veri;
                veri.AddField(QStringLiteral("SIRANO"), TFieldType::Integer);
                veri.AddField(QStringLiteral("BASLIK"), TFieldType::String, 200);
                veri.AddField(QStringLiteral("ARAMA"), TFieldType::String, 200);
                std::vector<QImage> resimler;
                int sira = 0;
                for (Duyuru& d : liste.duyurular) {
                    // Records are numbered from 1 in SIRANO, and each picture goes in at the same
                    // index as its record.
                    veri.AppendRecord({++sira, d.baslik, d.arama});
                    resimler.push_back(std::move(d.resim));
                }
                // Pictures are replaced before SetData, so any repaint caused by the new data
                // finds the matching pictures.
                resimler_ = std::move(resimler);
                duyuru_->SetData(std::move(veri));
                // Rows decoded before a bad picture are shown, but the message still appears.
                basarili = liste.basarili;
            }
            cxGridduyuru_->endUpdate();
            cxGridduyuru_->setEnabled(true);
            duyuruYukleniyor_ = false;
            if (gifduyuru)
                gifduyuru->Durdur();
            // The message comes only after the grid is enabled again and the indicator has
            // stopped.
            if (!basarili)
                MesajSor(kBaglantiMesaji, TMsgDlgType::mtError, mbOKOnly, TMsgDlgBtn::mbOK);
        });
}

void TDuyurularSayfasi::cxGridduyuruBandedDuyuruDblClick() {
    const int kayit = cxGridduyuru_->focusedRecord();
    // Stops when nothing is focused or the focus lies past the data.
    if (kayit < 0 || kayit >= duyuru_->RecordCount())
        return;
    const QString arama = duyuru_->Data().AsString(kayit, duyuru_->FieldIndex(QStringLiteral("ARAMA")));
    // An announcement with a blank search text does nothing when double-clicked.
    if (arama.trimmed().isEmpty())
        return;
    // Exact markers: a marker with blanks around it is a search text like any other.
    if (arama == QStringLiteral("#KAMPANYA#")) {
        ana_.SayfaGoster(Sayfa::skampanyali);
    } else if (arama == QStringLiteral("#YENİ#")) {
        ana_.SayfaGoster(Sayfa::syeniler);
    } else {
        // The text is put into the search box and the search is started, as if the user had typed
        // it.
        ana_.araedit()->setText(arama);
        ana_.AraBas();
    }
}

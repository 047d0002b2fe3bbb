/*
 * Shows one collection's items in a grid bound to `TAH`. TahsilatYukle fetches the rows and the
 * virtual-POS number in one remote call, and EnIyile formats the money fields. belgeyazClick
 * fetches the receipt PDF for `sirano` over `con` into the path MakbuzYolu gives. Both of those
 * members are set from outside the dialog, and while `con` is null the button does nothing.
 */
#include "Tayrinti_tahsilat.h"

#include "AdliDenetim.h"
#include "AkimBelgesi.h"
#include "DesktopServices.h"
#include "IzgaraKiti.h"
#include "Klasorler.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TServerMethods1Client.h"
#include "TSonucAkimi.h"
#include "TabloYardimcilari.h"
#include "UzakCagri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {
// One grid column: its field name, whether it starts visible, and whether the column chooser
// offers it.
struct TahsilatSutunu {
    const char* alan; // UTF-8: the headers show the field names
    bool gorunur;
    bool sunulur;
};
constexpr TahsilatSutunu kSutunlar[] = {
    {"Tarih", true, true},    {"Türü", true, true},          {"Cins", true, true},  {"EvrakNo", false, true},
    {"Vade", true, true},     {"Tutar", true, true},         {"Kur", false, false}, {"KurTL", false, false},
    {"Açıklama", true, true}, {"Döviz Tutar", false, false}, {"Ref", false, true},  {"Saat", false, true},
};
} // namespace

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget* sahip) : QDialog(sahip) {
    setObjectName(QStringLiteral("ayrinti_tahsilat"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntı"));
    resize(1000, 420);
    TAH = new TClientDataSet(this);
    TAH->setObjectName(QStringLiteral("TAH"));

    auto* dikey = new QVBoxLayout(this);
    cxGrid2 = Adli<TGridView>(this, "cxGrid2");
    IzgaraKiti::GorunumAdiAyarla(cxGrid2, QStringLiteral("cxGridDBTableView1"));
    IzgaraKiti::AcikGorunum(cxGrid2);
    cxGrid2->setDataSet(TAH);
    // No captions of their own: each header shows its field's name.
    for (const TahsilatSutunu& s : kSutunlar) {
        const QString alan = QString::fromUtf8(s.alan);
        TGridColumn* c = cxGrid2->addColumn(QStringLiteral("cxGridDBTableView1") + alan, alan);
        c->setVisible(s.gorunur);
        c->setOffered(s.sunulur);
        c->setHeaderAlignment(Qt::AlignCenter);
        // Only the amount column is right-aligned.
        if (alan == QStringLiteral("Tutar"))
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    cxGrid2->setColumnAutoWidth(true);
    dikey->addWidget(cxGrid2, 1);

    auto* alt = new QHBoxLayout;
    belgeyaz = Adli<QPushButton>(this, "belgeyaz", QStringLiteral("PDF Al"));
    // "PDF Al" starts hidden.
    belgeyaz->setVisible(false);
    alt->addWidget(belgeyaz);
    alt->addStretch(1);
    auto* tuslar = new QVBoxLayout;
    Kapat = Adli<QPushButton>(this, "Kapat", QStringLiteral("Kapat"));
    Button2 = Adli<QPushButton>(this, "Button2", QStringLiteral("Excel Kaydet"));
    for (QPushButton* b : {belgeyaz, Kapat, Button2}) {
        b->setAutoDefault(false);
        b->setMinimumSize(130, 40);
    }
    tuslar->addWidget(Kapat);
    tuslar->addWidget(Button2);
    alt->addLayout(tuslar);
    dikey->addLayout(alt);

    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_tahsilat::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_tahsilat::Button2Click);
    connect(belgeyaz, &QPushButton::clicked, this, &Tayrinti_tahsilat::belgeyazClick);
}

int Tayrinti_tahsilat::TahsilatYukle(TSQLConnection& baglanti, int idno) {
    int numara = 0;
    UzakCagir(baglanti, BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
        // Both server calls finish before TAH is touched, so a failure in SanalposSiranoVer leaves
        // the table untouched and numara at 0.
        TTableData veri = std::move(vekil.Tahsilat(idno).Veri());
        numara = vekil.SanalposSiranoVer(idno);
        TAH->DisableControls();
        try {
            TAH->CopyFromReader(std::move(veri));
        } catch (...) {
            TAH->EnableControls();
            throw;
        }
        TAH->EnableControls();
    });
    // Stays 0 whenever the remote call does not complete.
    return numara;
}

void Tayrinti_tahsilat::EnIyile() { AlanBicimle(*TAH); }

void Tayrinti_tahsilat::KapatClick() { close(); }

void Tayrinti_tahsilat::Button2Click() { IzgaraKiti::ExcelKaydet(*cxGrid2, this); }

QString Tayrinti_tahsilat::MakbuzYolu() const {
    const QString klasor = BelgelerKlasoru();
    if (klasor.isEmpty())
        return {};
    // Example: sirano 42 gives sanalposodeme42.pdf inside the Documents folder; an empty folder
    // gives an empty path.
    return QDir(klasor).filePath(QStringLiteral("sanalposodeme%1.pdf").arg(sirano));
}

void Tayrinti_tahsilat::belgeyazClick() {
    // Without a Documents folder there is nowhere to put the receipt.
    if (!con)
        return;
    // The lambda reads sirano at the moment AkimBelgesiAl runs it, and passes `boy` by reference
    // through to SAnalPosPdfVer.
    AkimBelgesiAl(*con, MakbuzYolu(), [this](TServerMethods1Client& vekil, std::int64_t& boy) {
        return vekil.SAnalPosPdfVer(sirano, boy);
    });
}

/*
 * Customer selection dialog with four parts: a row of status buttons showing counts, a search box,
 * a customer grid with a detail panel, and a context menu of reports. SepetSayisiYaz and
 * TusSonuclari fill the counts; they, and every listing, need bag and bilgim set first. Every
 * listing (by search text, by status number, or all) goes through listele, which fills CARILER_,
 * formats it and focuses the first row. Focusing a row fills the "Cari Bilgileri" labels from that
 * row. CariSec copies the row's number, code and name into bilgim and accepts. The menu reports
 * ask for dates through Ttarihsec, then fetch a PDF through RaporAl.
 */
#include "Tseccari.h"

#include "AdliDenetim.h"
#include "AkimBelgesi.h"
#include "BuyukHarfDogrulayici.h"
#include "CaprazIslemler.h"
#include "DateTimeCodec.h"
#include "DugmeSeridi.h"
#include "FormatFloat.h"
#include "GenelHata.h"
#include "IslemKaydi.h"
#include "IzgaraKiti.h"
#include "Klasorler.h"
#include "ParaBicimi.h"
#include "SurecBitir.h"
#include "TClientDataSet.h"
#include "TDBXReader.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"
#include "TabloYardimcilari.h"
#include "Ttarihsec.h"
#include "UzakCagri.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The customer columns: no captions (the headers show the field names); the marked ones shown.
const std::vector<SutunTanimi>& sutunlar() {
    // Built once, on the first call. The array order is the column order. Hidden fields still get
    // columns, and satirDegeri reads values by field name, not by column.
    static const std::vector<SutunTanimi> s = [] {
        const std::pair<const char*, bool> alanlar[] = {{"CARINO", false},
                                                        {"CARIKOD", true},
                                                        {"CARIADI", true},
                                                        {"SATICISI", true},
                                                        {"TLBAKIYE", true},
                                                        {"DURUM", true},
                                                        {"OZELKOD", false},
                                                        {"KOD1", false},
                                                        {"KOD2", false},
                                                        {"KOD3", false},
                                                        {"KOD4", false},
                                                        {"KOD5", false},
                                                        {"TEL1", false},
                                                        {"TEL2", false},
                                                        {"ILCE", false},
                                                        {"IL", false},
                                                        {"GSM", false},
                                                        {"SEPET", true},
                                                        {"YETKILI", false},
                                                        {"INDIRIM", false},
                                                        {"VADE", false},
                                                        {"VADEKONTROLGUN", false},
                                                        {"VADEKONTROLAY", false},
                                                        {"VERGIDAIRESI", false},
                                                        {"VERGINO", false},
                                                        {"ADRES1", false},
                                                        {"ADRES2", false},
                                                        {"ANAGRUP", false},
                                                        {"ALTGRUP", false},
                                                        {"FAX1", false},
                                                        {"FAX2", false},
                                                        {"EMAIL", false},
                                                        {"ALINDI", true},
                                                        {"ONAYLANDI", true},
                                                        {"GORULDU", true},
                                                        {"HAZIRLANDI", true},
                                                        {"PARCALIHAZIRLANDI", true}};
        std::vector<SutunTanimi> v;
        for (const auto& [alan, gorunur] : alanlar)
            v.push_back({nullptr, alan, "", 1, gorunur});
        return v;
    }();
    return s;
}

// One status button: its object name, tooltip, icon resource name, and the list number sent to
// CariSepetVer.
struct DurumDugmesi {
    const char* ad;
    const char* ipucu;
    const char* simge;
    int liste; // 0: every account (CariAra with an empty text)
};
// SepetSayisiYaz and TusSonuclari look these object names up with Dugme and use the result without
// a null check. Renaming an entry here therefore breaks those counts.
const DurumDugmesi kDugmeler[] = {
    {"sBitBtn2", "Tüm Carileri Listeler", "cari", 0},
    {"sepettus", "Sipariş sepetinde \r\nstok olan carileri listeler.", "sekme_sepet", 1},
    {"alinditus", "Yeni Alınan \r\nSiparişleri Listeler", "sekme_onceki", 2},
    {"onaylanditus", "Onaylanan Siparişler", "durum1", 3},
    {"goruldutus", "Görülen Siparişler", "buyutec", 4},
    {"parcalihazirlandi", "Eksik Hazırlanan siparişler", "durum5", 5},
    {"hazirlanditus", "Hazırlanan Siparişler", "durum4", 6},
    {"sevktus", "Sevk Edilen Siparişler", "durum3", 7},
};

// Value label rows of "Cari Bilgileri": caption and the labels beside it.
struct Ayrinti {
    const char* baslik;
    std::vector<const char*> etiketler;
};
// Each lowercase label name, uppercased, is also read as a field name. "carikod" reads CARIKOD,
// while "telefon1" finds no TELEFON1 field and gets empty text. Labels like that are then set
// explicitly in cxGrid1DBTableView1FocusedRecordChanged.
const Ayrinti kAyrintilar[] = {
    {"CariKod:", {"carikod"}},
    {"Cari Adı:", {"cariadi"}},
    {"Yetkili:", {"yetkili"}},
    {"Özel Kod:", {"ozelkod"}},
    {"Ana Grup:", {"anagrup"}},
    {"Alt Grup:", {"altgrup"}},
    {"Adres:", {"adres1", "adres2", "ilce"}},
    {"Vergi D.:", {"vergi"}},
    {"Telefon:", {"telefon1", "telefon2"}},
    {"Fax:", {"fax1", "fax2"}},
    {"Gsm:", {"gsm"}},
    {"E-mail:", {"email"}},
    {"İndirim %:", {"indirim"}},
    {"Vade (Gün):", {"vade"}},
    {"Bakiye:", {"bakiye"}},
};

} // namespace

Tseccari::Tseccari(QWidget* sahip) : QDialog(sahip), CARILER_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("seccari"));
    setWindowTitle(QStringLiteral("Cari Seçimi"));
    CARILER_->setObjectName(QStringLiteral("CARILER"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->addWidget(dugmePaneliKur());

    // The event filter lets Return or Enter in this box run the search, instead of reaching the
    // dialog.
    NEdit1_ = Adli<QLineEdit>(this, "NEdit1");
    NEdit1_->setValidator(new BuyukHarfDogrulayici(NEdit1_));
    NEdit1_->setPlaceholderText(QStringLiteral("Cari kodu veya adı"));
    NEdit1_->installEventFilter(this);
    dikey->addWidget(NEdit1_);

    auto* Splitter1 = Adli<QSplitter>(this, "Splitter1", Qt::Horizontal);
    cxGrid1_ = Adli<TGridView>(Splitter1, "cxGrid1");
    IzgaraKiti::GorunumAdiAyarla(cxGrid1_, QStringLiteral("cxGrid1DBTableView1"));
    IzgaraKiti::AcikGorunum(cxGrid1_);
    cxGrid1_->setDataSet(CARILER_);
    IzgaraKiti::SutunlariEkle(cxGrid1_, sutunlar());
    // Counting CARIKOD in the footer shows how many customers are listed.
    cxGrid1_->addFooterSummary({TGridSummary::Kind::Count, QStringLiteral("cxGrid1DBTableView1CARIKOD"), {}, {}});
    Splitter1->addWidget(cxGrid1_);
    Splitter1->addWidget(ayrintiPaneliKur());
    // Extra width goes to the grid; the detail panel starts at about 320 pixels.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setSizes({900, 320});
    dikey->addWidget(Splitter1, 1);
    // Moving the focus refreshes the detail panel. A double-click selects the customer, the same
    // as "Seç".
    connect(cxGrid1_, &TGridView::focusedRecordChanged, this, &Tseccari::cxGrid1DBTableView1FocusedRecordChanged);
    connect(cxGrid1_, &TGridView::recordDoubleClicked, this, [this](int) { CariSec(); });
    menuKur();

    auto* Button1 = Adli<QPushButton>(this, "Button1", QStringLiteral("Seç"));
    auto* Button2 = Adli<QPushButton>(this, "Button2", QStringLiteral("Vazgeç"));
    dikey->addWidget(DugmeSeridi(this, Button1, Button2));
    connect(Button1, &QPushButton::clicked, this, [this] { CariSec(); });
    // "Vazgeç" ends the whole program, in both uses.
    connect(Button2, &QPushButton::clicked, this, [] { SurecBitir(); });
    NEdit1_->setFocus();
}

QWidget* Tseccari::dugmePaneliKur() {
    auto* panel = Adli<QWidget>(this, "Panel1");
    auto* yatay = new QHBoxLayout(panel);
    yatay->setContentsMargins(0, 0, 0, 0);
    for (const DurumDugmesi& d : kDugmeler) {
        auto* b = Adli<QPushButton>(panel, d.ad);
        b->setToolTip(QString::fromUtf8(d.ipucu));
        b->setIcon(QIcon(QStringLiteral(":/simgeler/%1.svg").arg(QLatin1StringView(d.simge))));
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(110, 56);
        // Without autoDefault these buttons cannot become the dialog's default button, so Enter
        // never presses one.
        b->setAutoDefault(false);
        // Large red bold counts.
        b->setStyleSheet(QStringLiteral("QPushButton { color: #d00000; font-weight: bold; font-size: 22px; }"));
        yatay->addWidget(b);
        // The list number is copied per button, so each lambda keeps its own value after the loop.
        const int liste = d.liste;
        connect(b, &QPushButton::clicked, this, [this, liste] {
            GenelHataIle([&] {
                // List 0 clears the search text first, so CariAraListele searches with an empty
                // text and lists every account.
                if (liste == 0) {
                    NEdit1_->clear();
                    CariAraListele();
                    aramaKutusunaDon();
                    return;
                }
                DurumaGoreListele(liste);
                // Only the basket list sends focus back to the search box; the other status lists
                // leave focus where it was.
                if (liste == 1)
                    aramaKutusunaDon();
            });
        });
    }
    yatay->addStretch(1);
    return panel;
}

// Each caption sits on the row of its first value label, and each value label takes its own row.
// "Adres:" therefore covers rows 6 to 8, and "Bakiye:" lands on row 18, leaving satir at 19.
QWidget* Tseccari::ayrintiPaneliKur() {
    auto* Panel3 = Adli<QWidget>(this, "Panel3");
    auto* d = new QVBoxLayout(Panel3);
    d->setContentsMargins(0, 0, 0, 0);
    GroupBox1_ = Adli<QGroupBox>(Panel3, "GroupBox1", QStringLiteral("Cari Bilgileri"));
    auto* izgara = new QGridLayout(GroupBox1_);
    int satir = 0;
    for (const Ayrinti& a : kAyrintilar) {
        auto* b = new QLabel(QString::fromUtf8(a.baslik), GroupBox1_);
        b->setAlignment(Qt::AlignRight | Qt::AlignTop);
        izgara->addWidget(b, satir, 0);
        for (const char* ad : a.etiketler) {
            QLabel* l = Adli<QLabel>(GroupBox1_, ad);
            // Plain text stops server values from being read as rich text.
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            if (QLatin1StringView(ad) == QLatin1StringView("bakiye")) {
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
            }
            izgara->addWidget(l, satir++, 1);
        }
    }
    izgara->setColumnStretch(1, 1);
    // The empty row after the last label takes the spare height, keeping the labels at the top.
    izgara->setRowStretch(satir, 1);
    d->addWidget(GroupBox1_);
    // The panel stays hidden until a record is focused.
    GroupBox1_->hide();
    return Panel3;
}

void Tseccari::menuKur() {
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto ekle = [this](const QString& baslik, const char* ad, void (Tseccari::*islem)()) {
        // Each menu handler runs inside GenelHataIle, so a failed call goes to the general error
        // display rather than out of the action's signal.
        QAction* a = PopupMenu1_->addAction(baslik, this, [this, islem] { GenelHataIle([&] { (this->*islem)(); }); });
        a->setObjectName(QLatin1StringView(ad));
    };
    ekle(QStringLiteral("Cari Özeti Göster"), "C1", &Tseccari::C1Click);
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N1"));
    ekle(QStringLiteral("Bakiyelerini Göster"), "B1", &Tseccari::B1Click);
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N2"));
    ekle(QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"), "CariAlSatTablosuSatcl1",
         &Tseccari::CariAlSatTablosuSatcl1Click);
    ekle(QStringLiteral("Cari Toplu Alacak Vadeleri"), "CariTopluAlacakVadeleri1",
         &Tseccari::CariTopluAlacakVadeleri1Click);
    cxGrid1_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click first focuses the record under the cursor, so the menu acts on that record. On
    // empty space, or a row with no record, the old focus stays, and each handler checks it.
    connect(cxGrid1_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = cxGrid1_->indexAt(p);
        if (i.isValid() && cxGrid1_->recordIndex(i.row()) >= 0)
            cxGrid1_->setFocusedRecord(cxGrid1_->recordIndex(i.row()));
        PopupMenu1_->popup(cxGrid1_->viewport()->mapToGlobal(p));
    });
}

// findChild searches all descendants by object name and returns nullptr when none matches. Callers
// dereference the result directly.
QPushButton* Tseccari::Dugme(const char* ad) const { return findChild<QPushButton*>(QLatin1StringView(ad)); }
QLabel* Tseccari::Deger(const char* ad) const { return findChild<QLabel*>(QLatin1StringView(ad)); }

void Tseccari::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Only a show caused by the program resizes the dialog: it fills the available screen area
    // less 50 pixels on each side. On a 1920x1040 area at 0,0 the result is 50,50 with size
    // 1820x940.
    if (!olay->spontaneous()) {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            const QRect alan = s->availableGeometry();
            setGeometry(alan.x() + 50, alan.y() + 50, alan.width() - 100, alan.height() - 100);
        }
    }
}

bool Tseccari::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == NEdit1_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // The key is consumed (true) after the search, so the dialog does not treat Enter as
        // accept. Every other key and object goes to QDialog.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            GenelHataIle([this] {
                CariAraListele();
                aramaKutusunaDon();
            });
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void Tseccari::aramaKutusunaDon() {
    NEdit1_->selectAll();
    NEdit1_->setFocus();
}

// A count below 1 leaves the basket button with no text, whereas the other counts show 0.
void Tseccari::SepetSayisiYaz() {
    int n = 0;
    UzakCagir(*bag, BaglantiAcilisi::Dogrudan,
              [&](TServerMethods1Client& vekil) { n = vekil.SepetSayisi(bilgim->Kopya()); });
    Dugme("sepettus")->setText(n < 1 ? QString() : QString::number(n));
}

// The server's result is copied into a local object. If the call returns null, the buttons show
// that object's starting values.
void Tseccari::TusSonuclari() {
    TTusSonuclari t;
    UzakCagir(*bag, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        if (const TTusSonuclari* s = vekil.TusSonuclariVer(bilgim->Kopya()))
            t.Kopyala(*s);
    });
    Dugme("alinditus")->setText(QString::number(t.Alindi()));
    Dugme("onaylanditus")->setText(QString::number(t.Onaylandi()));
    Dugme("goruldutus")->setText(QString::number(t.Goruldu()));
    Dugme("parcalihazirlandi")->setText(QString::number(t.ParcaliHazirlandi()));
    Dugme("hazirlanditus")->setText(QString::number(t.Hazirlandi()));
    Dugme("sevktus")->setText(QString::number(t.SevkEdildi()));
}

// Only the dotless ı is replaced, e.g. "ısparta" becomes "isparta". The argument is left unchanged
// and a copy is returned.
QString Tseccari::AramaMetniDuzelt(const QString& metin) {
    QString s = metin;
    return s.replace(QChar(u'ı'), QChar(u'i'));
}

// getir must fill CARILER_. After it runs, the fields are formatted, column widths are fitted, and
// the first displayed record is focused; nothing is focused when the list is empty.
void Tseccari::listele(const std::function<void(TServerMethods1Client&)>& getir) {
    UzakCagir(*bag, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        getir(vekil);
        AlanBicimle(*CARILER_);
        cxGrid1_->bestFit();
        if (cxGrid1_->visibleRecordCount() > 0)
            cxGrid1_->setFocusedRecord(cxGrid1_->recordIndex(0));
    });
}

void Tseccari::CariAraListele() {
    // The text is trimmed after the replacement, so a search made only of spaces becomes empty and
    // lists every account.
    const QString metin = AramaMetniDuzelt(NEdit1_->text()).trimmed();
    listele([&](TServerMethods1Client& vekil) {
        TTableData veri = std::move(vekil.CariAra(bilgim->Kopya(), metin).Veri());
        CARILER_->CopyFromReader(std::move(veri));
    });
}

void Tseccari::DurumaGoreListele(int n) {
    listele([&](TServerMethods1Client& vekil) {
        TTableData veri = std::move(vekil.CariSepetVer(bilgim->Kopya(), n).Veri());
        CARILER_->CopyFromReader(std::move(veri));
    });
}

// Returns a null QVariant when nothing is focused, when the focused index is outside CARILER_, or
// when the field is unknown. The focused record index is used directly as the table row.
QVariant Tseccari::satirDegeri(const char* alan) const {
    const int kayit = cxGrid1_->focusedRecord();
    const TTableData& v = CARILER_->Data();
    const int a = v.FieldIndex(QString::fromLatin1(alan));
    if (kayit < 0 || kayit >= CARILER_->RecordCount() || a < 0)
        return {};
    return v.Value(kayit, a);
}

void Tseccari::cxGrid1DBTableView1FocusedRecordChanged(int kayit) {
    // A lost focus hides the panel instead of clearing its labels.
    if (kayit < 0) {
        GroupBox1_->hide();
        return;
    }
    const auto metin = [this](const char* alan) {
        const QVariant d = satirDegeri(alan);
        return d.isNull() ? QString() : d.toString();
    };
    for (const Ayrinti& a : kAyrintilar)
        for (const char* ad : a.etiketler)
            Deger(ad)->setText(metin(QByteArray(ad).toUpper().constData()));
    Deger("adres1")->setText(metin("ADRES1"));
    Deger("adres2")->setText(metin("ADRES2"));
    Deger("ilce")->setText(metin("ILCE") + QLatin1Char('/') + metin("IL"));
    Deger("vergi")->setText(metin("VERGIDAIRESI") + QLatin1Char('/') + metin("VERGINO"));
    Deger("telefon1")->setText(metin("TEL1"));
    Deger("telefon2")->setText(metin("TEL2"));
    // A null TLBAKIYE converts to 0 here. The formatted balance is followed by DURUM.
    Deger("bakiye")->setText(FormatFloat(QString::fromLatin1(kParaBicimi), satirDegeri("TLBAKIYE").toDouble()) +
                             QLatin1Char(' ') + metin("DURUM"));
    GroupBox1_->show();
}

// Needs a focused record with CARINO above 0. A null CARINO converts to 0, so such a row leaves
// the dialog open and bilgim unchanged.
void Tseccari::CariSec() {
    if (cxGrid1_->focusedRecord() < 0)
        return;
    const int carino = satirDegeri("CARINO").toInt();
    if (carino <= 0)
        return;
    bilgim->SetCARINO(carino);
    bilgim->Setcarikod(satirDegeri("CARIKOD").toString());
    bilgim->SetCariAdi(satirDegeri("CARIADI").toString());
    accept();
}

// In single-date mode the second picker is hidden and both outputs get the same date. On cancel it
// returns false and leaves both outputs untouched.
bool Tseccari::tarihSor(bool ikiTarih, QDate& tarih1, QDate& tarih2) {
    Ttarihsec t(this);
    if (!ikiTarih) {
        t.Label2->hide();
        t.DateTimePicker2->hide();
    }
    if (t.exec() != QDialog::Accepted)
        return false;
    tarih1 = t.DateTimePicker1->date();
    tarih2 = ikiTarih ? t.DateTimePicker2->date() : tarih1;
    return true;
}

// Report 6 for the focused customer and its SATICISI, over one date. It does nothing without a
// focused record that has a positive CARINO.
void Tseccari::C1Click() {
    if (cxGrid1_->focusedRecord() < 0)
        return;
    const int carino = satirDegeri("CARINO").toInt();
    if (carino <= 0)
        return;
    const QString satici = satirDegeri("SATICISI").toString();
    QDate t1, t2;
    if (tarihSor(false, t1, t2))
        RaporAl(6, carino, satici, t1, t2);
}

// Hands the focused row's CARINO, the connection and the record to the installed
// CariBakiyeleriGoster operation, with this dialog as parent.
void Tseccari::B1Click() {
    if (cxGrid1_->focusedRecord() < 0)
        return;
    IslemCagir(CaprazIslem::CariBakiyeleriGoster, this, *bag, *bilgim, satirDegeri("CARINO").toInt());
}

// Asks for two dates and then requests report 7.
void Tseccari::CariAlSatTablosuSatcl1Click() {
    if (cxGrid1_->focusedRecord() < 0 || satirDegeri("CARINO").toInt() <= 0)
        return;
    const QString satici = satirDegeri("SATICISI").toString();
    QDate t1, t2;
    if (tarihSor(true, t1, t2))
        RaporAl(7, bilgim->CARINO(), satici, t1, t2);
}

// Needs no focused row: it sends carino 0, and as satici the record's ADI when MusteriTipi is 1,
// otherwise ".".
void Tseccari::CariTopluAlacakVadeleri1Click() {
    const QString satici = bilgim->MusteriTipi() == 1 ? bilgim->ADI() : QStringLiteral(".");
    QDate t1, t2;
    if (tarihSor(false, t1, t2))
        RaporAl(6, 0, satici, t1, t2);
}

// The file is named rapor<raporno+carino>.pdf in the documents folder; raporno 6 with carino 125
// gives rapor131.pdf. An empty folder gives an empty path. raporno is passed twice and the
// record's Sirano is sent as idno, while the call fills boy.
void Tseccari::RaporAl(int raporno, int carino, const QString& saticiadi, const QDate& tarih1, const QDate& tarih2) {
    const QString klasor = BelgelerKlasoru();
    const QString yol =
        klasor.isEmpty() ? QString() : QDir(klasor).filePath(QStringLiteral("rapor%1.pdf").arg(raporno + carino));
    const int idno = bilgim->Sirano();
    AkimBelgesiAl(*bag, yol, [&](TServerMethods1Client& vekil, std::int64_t& boy) {
        return vekil.RaporGetir(raporno, raporno, idno, carino, saticiadi, DateTimeCodec::FromQDate(tarih1),
                                DateTimeCodec::FromQDate(tarih2), boy);
    });
}

// The "Dosyalar" page against the demo server: the list, the kinds, the question, the download
// with its progress onto the desktop, one download at a time, and every way a download can go wrong.
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "Masaustu.h"
#include "MesajKaydedici.h"
#include "SahteSunucu.h"
#include "TClientDataSet.h"
#include "TDosyalarSayfasi.h"
#include "TGridView.h"
#include "TSQLConnection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// This builds a two-row file list in the table reply form, a column header row followed by one
// value array per column. The rows have SIRANO 41 and 42, and both TUR and ILERI are 0.
QByteArray dosyaListesi() {
    const auto kolon = [](const char* ad, int tur, int sira) {
        return QByteArray("[\"") + ad + "\"," + QByteArray::number(tur) + "," + QByteArray::number(sira) +
               ",0,0,100,0,0,false,false,0,false,false]";
    };
    return "{\"result\":[{\"table\":[" + kolon("SIRANO", 6, 0) + "," + kolon("ACIKLAMA", 26, 1) + "," +
           kolon("DOSYAYOL", 26, 2) + "," + kolon("TUR", 6, 3) + "," + kolon("ILERI", 6, 4) +
           "],\"SIRANO\":[41,42],\"ACIKLAMA\":[\"Fiyat\",\"Resim\"],\"DOSYAYOL\":[\"fiyat.Xlsx\",\"resim.jpeg\"]"
           ",\"TUR\":[0,0],\"ILERI\":[0,0]}]}";
}

// This builds a document reply: the announced size, the file name pasted in unescaped as raw JSON,
// and then the bytes as decimals. For example, "ab" with size 2 and name "\"x\"" gives
// {"result":[2,"x",[97,98]]}.
QByteArray belgeYaniti(const QByteArray& veri, qint64 boy, const QByteArray& adJson) {
    QByteArray j = "{\"result\":[" + QByteArray::number(boy) + "," + adJson + ",[";
    for (qsizetype i = 0; i < veri.size(); ++i) {
        if (i)
            j += ',';
        j += QByteArray::number(static_cast<uchar>(veri[i]));
    }
    return j + "]]}";
}

// Byte i is (31*i + 7) & 0xFF, so i=0 gives 7, i=1 gives 38 and i=9 gives 30. This makes a shifted
// or reordered saved file differ from the source.
QByteArray veriUret(int boy) {
    QByteArray v(boy, Qt::Uninitialized);
    for (int i = 0; i < boy; ++i)
        v[i] = static_cast<char>((i * 31 + 7) & 0xFF);
    return v;
}

// Hidden and system entries are listed too, so a saved dotfile such as .bashrc is counted.
QStringList icerik(const QString& klasor) {
    return QDir(klasor).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
} // namespace

// The desktop folder and the file opener are reached through hooks set once in initTestCase. Those
// hooks read masaustuKancasi_ and fill acilanlar_, so each test controls them through these
// fields.
class TstDosyalar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listeBirKezYuklenir();
    void indirMasaustuneKaydederAcar();
    void ilerlemeParcalarla_data();
    void ilerlemeParcalarla();
    void ilerlemeAgdanGelirkenIlerler();
    void indirmeSirasindaIkinciIndirmeYok();
    void hayirIndirmez();
    void dusmanAdlar_data();
    void dusmanAdlar();
    void eksikFazlaAkim_data();
    void eksikFazlaAkim();
    void hataliIndirme_data();
    void hataliIndirme();
    void masaustuYok();

private:
    TDosyalarSayfasi* sayfayiAc();
    // Presses the "İndir" button of the record with the mouse.
    void indirBas(int kayit);
    // The list of the fake server instead of the demo server's, with BelgeIndir answering `govde`.
    void sahteSunucuyaGec(const QByteArray& govde);
    int kayitNo(int sirano);

    std::unique_ptr<TForm1> w_;
    TDosyalarSayfasi* sayfa_ = nullptr;
    std::unique_ptr<MesajKaydedici> mesajlar_;
    std::unique_ptr<SahteSunucu> sahte_;
    std::unique_ptr<QTemporaryDir> kok_;
    QString masaustu_;
    // This is what the desktop hook returns. It is kept apart from masaustu_ so that masaustuYok
    // can empty it while the folder stays.
    QString masaustuKancasi_;
    QStringList acilanlar_;
    QList<int> ileriler_; // every ILERI written to the downloaded row, in order
    // Only ILERI changes of the row with this SIRANO are recorded into ileriler_.
    int izlenenSirano_ = 0;
};

void TstDosyalar::initTestCase() {
    QVERIFY(Deney::Baslat());
    // The hooks capture this and read the fields on each call, so values set later by a test take
    // effect.
    MasaustuKlasoruKancasiAyarla([this] { return masaustuKancasi_; });
    DesktopServices::setFileOpener([this](const QString& yol) {
        acilanlar_ << yol;
        return true;
    });
}

void TstDosyalar::init() {
    // Each test gets a new temporary root with a Desktop folder inside it, removed in cleanup.
    kok_ = std::make_unique<QTemporaryDir>();
    masaustu_ = kok_->filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir().mkpath(masaustu_));
    masaustuKancasi_ = masaustu_;
    acilanlar_.clear();
    ileriler_.clear();
    mesajlar_ = std::make_unique<MesajKaydedici>();
    w_ = Deney::GirisliPencere();
    sayfa_ = qobject_cast<TDosyalarSayfasi*>(w_->Sayfasi(Sayfa::tabdosyalar));
    QVERIFY(sayfa_);
}

void TstDosyalar::cleanup() {
    // Any running download is given up to 60 seconds to end before the window and its page are
    // destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_ || !sayfa_->IndirmeYapiliyor(), 60000);
    w_.reset();
    sahte_.reset();
    mesajlar_.reset();
    kok_.reset();
}

TDosyalarSayfasi* TstDosyalar::sayfayiAc() {
    w_->SayfaGoster(Sayfa::tabdosyalar);
    TClientDataSet& t = sayfa_->Tablo();
    // The QTRY macros return from the enclosing function on failure, which will not compile in a
    // function returning a pointer. The void lambda gives them a function to return from.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->Yukleniyor() && t.Active(), 15000); }();
    // This is connected on every call, with the page as context. A satir below 0 is skipped.
    connect(&t, &TClientDataSet::rowChanged, sayfa_, [this, &t](int satir) {
        if (satir >= 0 && t.Data().AsInteger(satir, t.FieldIndex(QStringLiteral("SIRANO"))) == izlenenSirano_)
            ileriler_ << t.Data().AsInteger(satir, t.FieldIndex(QStringLiteral("ILERI")));
    });
    return sayfa_;
}

// This is a linear search of the loaded rows by SIRANO. It returns the record index, or -1 if no
// row matches.
int TstDosyalar::kayitNo(int sirano) {
    TClientDataSet& t = sayfa_->Tablo();
    for (int i = 0; i < t.RecordCount(); ++i)
        if (t.Data().AsInteger(i, t.FieldIndex(QStringLiteral("SIRANO"))) == sirano)
            return i;
    return -1;
}

// The record index is mapped to its row in the view, which may be ordered differently. The view is
// scrolled to the button cell, and the click lands on its centre.
void TstDosyalar::indirBas(int kayit) {
    TGridView* g = sayfa_->Gorunum();
    TGridColumn* c = g->column(QStringLiteral("cxGridDBTableViewdosyalarBUTTON"));
    const int satir = g->viewRowOf(kayit);
    g->scrollTo(g->model()->index(satir, g->indexOf(c)));
    const QPoint p = g->visualRect(g->model()->index(satir, g->indexOf(c))).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
}

// This must be called before the page is first shown. The port is switched first, so the list
// itself is loaded from the fake server.
void TstDosyalar::sahteSunucuyaGec(const QByteArray& govde) {
    sahte_ = std::make_unique<SahteSunucu>();
    sahte_->Yanit(QStringLiteral("DosyaListesi2"), dosyaListesi());
    sahte_->Yanit(QStringLiteral("BelgeIndir"), govde);
    w_->bagc().Params[QStringLiteral("Port")] = QString::number(sahte_->Port());
    sayfayiAc();
}

void TstDosyalar::listeBirKezYuklenir() {
    sayfayiAc();
    TClientDataSet& t = sayfa_->Tablo();
    const auto belgeler = Deney::Sunucu().query(QStringLiteral("SELECT SIRANO,ADI FROM belge ORDER BY SIRANO"));
    QCOMPARE(t.RecordCount(), belgeler.size());
    // The tab caption takes the form "count=Dosyalar".
    QCOMPARE(w_->SekmeBasligi(Sayfa::tabdosyalar), QStringLiteral("%1=Dosyalar").arg(belgeler.size()));
    // Every kind from the extension of DOSYAYOL; the icons are those of the kinds.
    QSet<int> turler;
    for (int i = 0; i < t.RecordCount(); ++i) {
        const QString yol = t.Data().AsString(i, t.FieldIndex(QStringLiteral("DOSYAYOL")));
        const int tur = t.Data().AsInteger(i, t.FieldIndex(QStringLiteral("TUR")));
        turler << tur;
        QCOMPARE(t.Data().AsInteger(i, t.FieldIndex(QStringLiteral("ILERI"))), 0);
    }
    QCOMPARE(turler, (QSet<int>{0, 1, 2, 3, 4, 6}));
    TGridView* g = sayfa_->Gorunum();
    QVERIFY(!g->column(QStringLiteral("cxGridDBTableViewdosyalarid"))->isVisible());
    QVERIFY(!g->column(QStringLiteral("cxGridDBTableViewdosyalarDOSYAYOL"))->isOffered());
    QCOMPARE(g->column(QStringLiteral("cxGridDBTableViewdosyalarYURU"))->kind(), TGridColumn::Kind::Progress);
    QCOMPARE(g->column(QStringLiteral("cxGridDBTableViewdosyalarBUTTON"))->caption(), QStringLiteral("İndir"));
    QCOMPARE(g->rowHeight(), 58);

    // Shown again: nothing is fetched again.
    w_->SayfaGoster(Sayfa::sstoklistesi);
    w_->SayfaGoster(Sayfa::tabdosyalar);
    QTest::qWait(200);
    // Hiding and showing the page again did not fetch the list a second time.
    QCOMPARE(Deney::Sunucu().callCount(QStringLiteral("DosyaListesi2")), 1);
}

void TstDosyalar::indirMasaustuneKaydederAcar() {
    sayfayiAc();
    const auto belge =
        Deney::Sunucu().query(QStringLiteral("SELECT SIRANO,ACIKLAMA,ADI FROM belge WHERE ADI LIKE '%.pdf' "
                                             "ORDER BY SIRANO LIMIT 1"));
    QCOMPARE(belge.size(), 1);
    izlenenSirano_ = belge[0][QStringLiteral("SIRANO")].toInt();
    const QString ad = belge[0][QStringLiteral("ADI")].toString();
    // A file of the same name is replaced.
    {
        QFile eski(QDir(masaustu_).filePath(ad));
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }
    indirBas(kayitNo(izlenenSirano_));
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 30000);
    // The only message is the confirmation question. With no answer queued, the download went
    // ahead.
    QCOMPARE(mesajlar_->Kayitlar().size(), 1);
    QCOMPARE(mesajlar_->Kayitlar()[0].metin, QStringLiteral("Belge: ") +
                                                 belge[0][QStringLiteral("ACIKLAMA")].toString() +
                                                 QStringLiteral("\r\nİndirmek İstiyor musunuz ?"));
    QCOMPARE(mesajlar_->Kayitlar()[0].tip, TMsgDlgType::mtConfirmation);
    QCOMPARE(mesajlar_->Kayitlar()[0].odak, TMsgDlgBtn::mbYes);
    const QString yol = QDir(masaustu_).filePath(ad);
    QCOMPARE(acilanlar_, QStringList{yol});
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("%PDF-"));
    // The old file of the same name was replaced, and no other file remains on the desktop.
    QCOMPARE(icerik(masaustu_), QStringList{ad});
    QCOMPARE(ileriler_.first(), 0);
    QCOMPARE(ileriler_.last(), 100);
}

void TstDosyalar::ilerlemeParcalarla_data() {
    QTest::addColumn<int>("boy");
    QTest::addColumn<QList<int>>("ileriler");
    // Progress is written after every 8192-byte read as received*100/size, truncated. For 20000
    // bytes, 8192 gives 40, 16384 gives 81 and 20000 gives 100, after the 0 written at the start.
    QTest::newRow("20000 bytes") << 20000 << QList<int>{0, 40, 81, 100};
    // The last read returns 0 bytes: the progress stays 100.
    QTest::newRow("exact multiple of 8192") << 16384 << QList<int>{0, 50, 100, 100};
    // Ten bytes arrive in one read, so progress goes from 0 straight to 100.
    QTest::newRow("under one chunk") << 10 << QList<int>{0, 100};
}

void TstDosyalar::ilerlemeParcalarla() {
    QFETCH(int, boy);
    const QByteArray veri = veriUret(boy);
    sahteSunucuyaGec(belgeYaniti(veri, boy, "\"fiyat.xlsx\""));
    izlenenSirano_ = 41;
    indirBas(kayitNo(41));
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 15000);
    QTEST(ileriler_, "ileriler");
    QFile f(QDir(masaustu_).filePath(QStringLiteral("fiyat.xlsx")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), veri);
    QCOMPARE(acilanlar_.size(), 1);
    // Kept after the download.
    QCOMPARE(sayfa_->Tablo().Data().AsInteger(kayitNo(41), sayfa_->Tablo().FieldIndex(QStringLiteral("ILERI"))), 100);
}

void TstDosyalar::ilerlemeAgdanGelirkenIlerler() {
    // The 20 MB document: the bar moves while the bytes arrive, and the window keeps running.
    sayfayiAc();
    const auto belge = Deney::Sunucu().query(QStringLiteral("SELECT SIRANO FROM belge WHERE ADI='urun_katalogu.mdb'"));
    QCOMPARE(belge.size(), 1);
    izlenenSirano_ = belge[0][QStringLiteral("SIRANO")].toInt();
    // The timer counts 10 ms ticks, and tikler records the count at each row change. More than
    // five distinct counts shows the event loop ran between progress steps.
    int tik = 0;
    QTimer saat;
    connect(&saat, &QTimer::timeout, [&] { ++tik; });
    saat.start(10);
    QList<int> tikler; // the ticks seen when each progress value arrived
    connect(&sayfa_->Tablo(), &TClientDataSet::rowChanged, this, [&] { tikler << tik; });
    indirBas(kayitNo(izlenenSirano_));
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 60000);
    QVERIFY(mesajlar_->Kayitlar().size() == 1);
    QCOMPARE(acilanlar_.size(), 1);
    // The saved file must hold all 20 000 000 bytes.
    QCOMPARE(QFileInfo(acilanlar_[0]).size(), 20 * 1000 * 1000);
    // Many distinct steps, rising, at different moments of a running event loop.
    QVERIFY2(ileriler_.size() > 20, qPrintable(QString::number(ileriler_.size())));
    QVERIFY(std::is_sorted(ileriler_.begin(), ileriler_.end()));
    QCOMPARE(ileriler_.last(), 100);
    QVERIFY2(QSet<int>(tikler.begin(), tikler.end()).size() > 5, "the progress arrived all at once");
}

void TstDosyalar::indirmeSirasindaIkinciIndirmeYok() {
    sayfayiAc();
    // The 1.5 s delay keeps the first download running while the second click and the page switch
    // happen.
    DemoFault gecikme;
    gecikme.delayMs = 1500;
    Deney::Sunucu().setFault(QStringLiteral("BelgeIndir"), gecikme);
    izlenenSirano_ = 1;
    indirBas(kayitNo(1));
    QTRY_VERIFY(sayfa_->IndirmeYapiliyor());
    // Another row's button, and the page shown again, while it runs: nothing.
    indirBas(kayitNo(2));
    w_->SayfaGoster(Sayfa::sstoklistesi);
    w_->SayfaGoster(Sayfa::tabdosyalar);
    // The second button asked nothing, so the only message is still the first question.
    QCOMPARE(mesajlar_->Kayitlar().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 30000);
    QCOMPARE(Deney::Sunucu().callCount(QStringLiteral("BelgeIndir")), 1);
    QCOMPARE(Deney::Sunucu().callCount(QStringLiteral("DosyaListesi2")), 1);
    QCOMPARE(acilanlar_.size(), 1);
    // Afterwards the buttons work again.
    mesajlar_->CevapEkle(TMsgDlgBtn::mbNo);
    indirBas(kayitNo(2));
    QCOMPARE(mesajlar_->Kayitlar().size(), 2);
}

void TstDosyalar::hayirIndirmez() {
    sayfayiAc();
    mesajlar_->CevapEkle(TMsgDlgBtn::mbNo);
    izlenenSirano_ = 1;
    // ILERI is set to 37 first to show that declining leaves it untouched. The Post also fires
    // rowChanged, so ileriler_ is cleared afterwards.
    sayfa_->Tablo().Locate(QStringLiteral("SIRANO"), 1);
    sayfa_->Tablo().Edit();
    sayfa_->Tablo().FieldByName(QStringLiteral("ILERI")).SetAsInteger(37);
    sayfa_->Tablo().Post();
    ileriler_.clear();
    indirBas(kayitNo(1));
    // The question is asked and declined within the click itself, so no waiting is needed.
    QCOMPARE(mesajlar_->Kayitlar().size(), 1);
    QVERIFY(!sayfa_->IndirmeYapiliyor());
    QTest::qWait(100);
    QCOMPARE(Deney::Sunucu().callCount(QStringLiteral("BelgeIndir")), 0);
    QCOMPARE(ileriler_, QList<int>());
    QCOMPARE(sayfa_->Tablo().Data().AsInteger(kayitNo(1), sayfa_->Tablo().FieldIndex(QStringLiteral("ILERI"))), 37);
    QVERIFY(icerik(masaustu_).isEmpty());
}

void TstDosyalar::dusmanAdlar_data() {
    QTest::addColumn<QByteArray>("adJson");
    QTest::addColumn<QString>("kaydedilen"); // empty: refused with a message
    QTest::newRow("ordinary") << QByteArray("\"Fiyat Listesi.xlsx\"") << "Fiyat Listesi.xlsx";
    // Only the last path component is kept, split on either slash. Empty names, ".", ".." and
    // names with control characters are refused.
    QTest::newRow("climbing") << QByteArray("\"../../.bashrc\"") << ".bashrc";
    QTest::newRow("absolute") << QByteArray("\"/etc/x\"") << "x";
    QTest::newRow("sub folder") << QByteArray("\"a/b.pdf\"") << "b.pdf";
    QTest::newRow("backslashes") << QByteArray("\"..\\\\..\\\\x.pdf\"") << "x.pdf";
    QTest::newRow("empty") << QByteArray("\"\"") << "";
    QTest::newRow("dot") << QByteArray("\".\"") << "";
    QTest::newRow("dot dot") << QByteArray("\"..\"") << "";
    QTest::newRow("control characters") << QByteArray("\"fiyat\\r\\n.xlsx\"") << "";
}

void TstDosyalar::dusmanAdlar() {
    QFETCH(QByteArray, adJson);
    QFETCH(QString, kaydedilen);
    sahteSunucuyaGec(belgeYaniti("belge", 5, adJson));
    indirBas(kayitNo(41));
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 15000);
    // Nothing ever lands beside the desktop.
    QCOMPARE(icerik(kok_->path()), QStringList{"Desktop"});
    if (kaydedilen.isEmpty()) {
        // The question is followed by one error message, and nothing is saved or opened.
        QCOMPARE(mesajlar_->Kayitlar().size(), 2);
        QVERIFY2(mesajlar_->Kayitlar()[1].metin.startsWith(QStringLiteral("Hata: EHata: ")),
                 qPrintable(mesajlar_->Kayitlar()[1].metin));
        QCOMPARE(mesajlar_->Kayitlar()[1].tip, TMsgDlgType::mtError);
        QVERIFY(icerik(masaustu_).isEmpty());
        QVERIFY(acilanlar_.isEmpty());
        return;
    }
    QCOMPARE(mesajlar_->Kayitlar().size(), 1);
    QCOMPARE(icerik(masaustu_), QStringList{kaydedilen});
    QCOMPARE(acilanlar_, QStringList{QDir(masaustu_).filePath(kaydedilen)});
}

void TstDosyalar::eksikFazlaAkim_data() {
    QTest::addColumn<int>("fark");
    QTest::newRow("longer than announced") << -1; // announced = sent + fark
    QTest::newRow("shorter than announced") << 1;
}

void TstDosyalar::eksikFazlaAkim() {
    QFETCH(int, fark);
    sayfayiAc();
    DemoFault f;
    // With fark -1 the announced size is one byte less than what is sent, and with 1 it is one
    // more.
    f.streamSizeDelta = fark;
    Deney::Sunucu().setFault(QStringLiteral("BelgeIndir"), f);
    izlenenSirano_ = 1;
    indirBas(kayitNo(1));
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 30000);
    // Nothing saved or opened, and nothing said.
    QCOMPARE(mesajlar_->Kayitlar().size(), 1);
    QVERIFY(icerik(masaustu_).isEmpty());
    QVERIFY(acilanlar_.isEmpty());
}

void TstDosyalar::hataliIndirme_data() {
    QTest::addColumn<int>("ariza"); // 0 dropped half way, 1 server error, 2 malformed reply
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("dropped half way") << 0 << "Hata: EConnectionError: ";
    QTest::newRow("server error") << 1 << "Hata: EServerError: Belge arşivi kilitli";
    QTest::newRow("malformed reply") << 2 << "Hata: EProtocolError: BelgeIndir: ";
}

void TstDosyalar::hataliIndirme() {
    QFETCH(int, ariza);
    QFETCH(QString, mesaj);
    sayfayiAc();
    DemoFault f;
    // Each data row switches on exactly one fault kind.
    f.dropConnection = ariza == 0;
    if (ariza == 1)
        f.errorMessage = QStringLiteral("Belge arşivi kilitli");
    f.malformedJson = ariza == 2;
    Deney::Sunucu().setFault(QStringLiteral("BelgeIndir"), f);
    izlenenSirano_ = 1;
    indirBas(kayitNo(1));
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 30000);
    QCOMPARE(mesajlar_->Kayitlar().size(), 2);
    QVERIFY2(mesajlar_->Kayitlar()[1].metin.startsWith(mesaj), qPrintable(mesajlar_->Kayitlar()[1].metin));
    QCOMPARE(mesajlar_->Kayitlar()[1].tip, TMsgDlgType::mtError);
    // No partial file, nothing opened.
    QVERIFY(icerik(masaustu_).isEmpty());
    QVERIFY(acilanlar_.isEmpty());
    // The flag is down: the next download goes.
    Deney::Sunucu().clearFaults();
    indirBas(kayitNo(1));
    QTRY_VERIFY_WITH_TIMEOUT(acilanlar_.size() == 1, 30000);
}

void TstDosyalar::masaustuYok() {
    sayfayiAc();
    // The desktop hook now returns an empty path.
    masaustuKancasi_.clear();
    indirBas(kayitNo(1));
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa_->IndirmeYapiliyor(), 30000);
    // value(1) gives an empty string when there is no second message, so the comparison fails
    // instead of indexing out of range.
    QCOMPARE(mesajlar_->Metinler().value(1), QStringLiteral("Hata: EHata: SHGetPathFromIDList failed : invalid pidl"));
    QVERIFY(acilanlar_.isEmpty());
}

QTEST_MAIN(TstDosyalar)
#include "tst_dosyalar.moc"
